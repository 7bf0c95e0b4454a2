/*
 * Plays the part of an ad with a dialog: `Show` keeps the callback and opens it, and each outcome
 * goes through `End`, which closes it and reports. The dialog's active state is what marks an ad
 * as showing.
 */
#include "engine/platform/sandbox_ads.h"

#include <algorithm>
#include <utility>

#include "engine/content/schema.h"
#include "engine/scene/object.h"

namespace quarn {

void SandboxAds::Describe(Schema<SandboxAds>& schema) {
    schema.Field("dialog", &SandboxAds::dialog).Required();
    schema.Field("placements", &SandboxAds::placements);
    schema.Action("Finish", &SandboxAds::Finish);
    schema.Action("Skip", &SandboxAds::Skip);
    schema.Action("Fail", &SandboxAds::Fail);
}

bool SandboxAds::IsReady(std::string_view placement) const {
    return !dialog->IsActive() && std::ranges::find(placements, placement) != placements.end();
}

void SandboxAds::Show(std::string_view placement, OnEnd onEnd) {
    if (IsReady(placement)) {
        waiting = std::move(onEnd);
        dialog->SetActive(true);
    } else if (onEnd) {
        onEnd(AdResult::Failed);
    }
}

void SandboxAds::End(AdResult result) {
    dialog->SetActive(false);
    // Emptied before the call, so the callback may `Show` the next ad and a repeated `End` reports
    // nothing.
    if (const OnEnd onEnd = std::exchange(waiting, {}))
        onEnd(result);
}

}  // namespace quarn
