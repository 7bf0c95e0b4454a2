/*
 * Keeps the keys in a run-wide list in the order of enabling; the frontmost one consumes the
 * press, and raises its event on release.
 */
#include "core/ui_library/back_key.h"

#include "engine/content/schema.h"
#include "engine/input/input.h"
#include "engine/run_wide.h"
#include "engine/ui/canvas.h"

namespace quarn {
namespace {

struct Listening {
    std::vector<Ref<BackKey>> oldestFirst;
};

int CanvasOrder(const BackKey& key) {
    const auto* canvas = key.Self().GetAbove<Canvas>();
    return canvas ? canvas->order : 0;
}

}  // namespace

void BackKey::Describe(Schema<BackKey>& schema) {
    schema.Field("onPress", &BackKey::onPress);
}

BackKey* BackKey::Frontmost() {
    BackKey* front = nullptr;
    // `>=` lets the later key win a tie: of the orders 0, 5, 5 the third is chosen. Disabled keys
    // stay listed, so `IsRunning` has to filter them.
    for (const auto& key : RunWide<Listening>().oldestFirst)
        if (key && key->IsRunning() && (!front || CanvasOrder(*key) >= CanvasOrder(*front)))
            front = key.Get();
    return front;
}

void BackKey::OnEnable() {
    auto& keys = RunWide<Listening>().oldestFirst;
    // Removing itself first moves a key that is enabled again to the end and prevents duplicates.
    std::erase_if(keys, [this](const Ref<BackKey>& key) { return !key || key.Get() == this; });
    keys.push_back(this);
}

void BackKey::OnLateFrame() {
    Input& input = Input::Current();
    if (input.KeyWentDown("Escape") && Frontmost() == this) {
        input.ConsumeKey("Escape");
        isArmed = true;
    }
    // An armed key does not ask `Frontmost` again, so a dialog opened meanwhile cannot take its
    // release.
    if (isArmed && !input.IsKeyHeld("Escape")) {
        isArmed = false;
        onPress.Raise();
    }
}

}  // namespace quarn
