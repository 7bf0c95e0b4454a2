/*
 * Keeps a single ad service across scenes: the first registers itself, and one created while it
 * exists destroys its own object.
 */
#include "engine/platform/ad_service.h"

#include "engine/run_wide.h"
#include "engine/scene/object.h"

namespace quarn {

AdService* AdService::Current() {
    return RunWide<Ref<AdService>>().Get();
}

void AdService::OnCreate() {
    if (Current()) {
        Self().Destroy();
        return;
    }
    RunWide<Ref<AdService>>() = this;
    Self().KeepAcrossScenes();
}

}  // namespace quarn
