#include "screens/title/loading_tip.h"

#include "core/text/language_manager.h"
#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"

namespace quarn {

void LoadingTip::Describe(Schema<LoadingTip>& schema) {
    schema.Field("tipStr", &LoadingTip::tipStr);
    schema.Field("tipText", &LoadingTip::tipText).Required();
    schema.Check(
        [](const LoadingTip& self) -> std::string { return !self.tipStr.empty() ? "" : "'tipStr' needs a tip"; });
}

void LoadingTip::OnEnable() {
    // The loading overlay comes up at every service call, and must not draw on the game's own luck.
    Random random(Platform::Current().NewSeed());
    const std::string& tip = tipStr[random.Range(0, static_cast<int>(tipStr.size()))];
    tipText->SetValue("TIP : " + LanguageManager::GetTextOr(tip, tip));
}

}  // namespace quarn
