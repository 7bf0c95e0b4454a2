// Takes the starter packs that were bought off the shop's shelf.
#pragma once

#include "features/purchases/starter_packs.h"

namespace quarn {

class PackHide : public Component {
public:
    StarterPackOffers offers;
    /// Active while no offer is left.
    Ref<Object> emptyInfoObject;

    static void Describe(Schema<PackHide>& schema);

    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace quarn
