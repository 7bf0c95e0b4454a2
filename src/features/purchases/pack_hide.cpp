/*
 * Bought offers are hidden when the shelf is enabled, and each frame the info object is shown if
 * no offer is active, so offers hidden later by other code count too.
 */
#include "features/purchases/pack_hide.h"

#include <algorithm>

#include "engine/content/schema.h"
#include "engine/platform/platform.h"

namespace quarn {

void PackHide::Describe(Schema<PackHide>& schema) {
    for (int race = 0; race < raceCount; ++race)
        schema.Field(
            StarterPackOfferField(Race(race)), [race](PackHide & self) -> auto& { return self.offers[race]; });
    schema.Field("emptyInfoObject", &PackHide::emptyInfoObject);
}

void PackHide::OnEnable() {
    for (int race = 0; race < raceCount; ++race)
        SetActive(offers[race], !Prefs().Has(StarterPackKey(Race(race))));
}

void PackHide::OnFrame() {
    // An offer that content has left empty counts as gone.
    SetActive(emptyInfoObject, std::ranges::none_of(offers, [](auto& offer) { return offer && offer->IsActive(); }));
}

}  // namespace quarn
