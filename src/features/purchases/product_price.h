// Writes the store's price of one of the purchase manager's products into the label on its object.
#pragma once

#include "engine/scene/component.h"

namespace quarn {

class ProductPrice : public Component {
public:
    /// The product's place in the manager's list.
    int index = 0;

    static void Describe(Schema<ProductPrice>& schema);

    /// The store names its prices some frames after the scene has begun, so this asks until it has one.
    void OnFrame() override;
};

}  // namespace quarn
