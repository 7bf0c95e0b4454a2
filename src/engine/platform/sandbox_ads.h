// An advertising service without ads: its dialog lets the player choose how one ends.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/ad_service.h"

namespace quarn {

class SandboxAds : public AdService {
public:
    Ref<Object> dialog;
    /// Those that have an ad, as long as no other is showing.
    std::vector<std::string> placements;

    static void Describe(Schema<SandboxAds>& schema);

    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, OnEnd onEnd) override;

    // The dialog's three outcomes.
    void Finish() { End(AdResult::Finished); }
    void Skip() { End(AdResult::Skipped); }
    void Fail() { End(AdResult::Failed); }

private:
    void End(AdResult result);

    OnEnd waiting;
};

}  // namespace quarn
