// In the shop, puts a mark in the place of a boost's buy button once the boost is bought.
#pragma once

#include "core/settings/game_manager.h"

namespace quarn {

class BoostOffer : public Component {
public:
    Boost boost = Boost::Speed;
    Ref<Object> buyObject;
    Ref<Object> ownedObject;

    static void Describe(Schema<BoostOffer>& schema);

    void OnFrame() override;
};

}  // namespace quarn
