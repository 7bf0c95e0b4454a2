#include "screens/title/loading_tip.h"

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
    tipText->SetValue("TIP : " + tipStr[Platform::Current().random.Range(0, static_cast<int>(tipStr.size()))]);
}

}  // namespace quarn
