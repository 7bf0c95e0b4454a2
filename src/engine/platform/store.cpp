#include "engine/platform/store.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/run_wide.h"
#include "engine/scene/object.h"

namespace quarn {

std::string ProductListing::PriceText() const {
    return fmt::format("{} {}", price, currency);
}

const Product* StoreController::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(Products(), id, &Product::id);
    return found == Products().end() ? nullptr : &*found;
}

void Store::Initialize(StoreListener& listener, const std::vector<ProductRequest>& products) {
    const Ref<Store> store = RunWide<Ref<Store>>();
    if (!store)
        throw StoreUnavailable("No scene has brought a store.");
    store->SetUp(listener, products);
}

void Store::OnCreate() {
    if (RunWide<Ref<Store>>()) {
        Self().Destroy();
        return;
    }
    RunWide<Ref<Store>>() = this;
    Self().KeepAcrossScenes();
}

}  // namespace quarn
