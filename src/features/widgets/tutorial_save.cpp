/*
 * The panel shows on start only while the key is absent; its value is not read, so writing 1 and
 * saving is enough to keep it hidden from the next start on.
 */
#include "features/widgets/tutorial_save.h"

#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "engine/scene/object.h"

namespace quarn {
namespace {

constexpr std::string_view finishedKey = "튜토리얼";

}  // namespace

void TutorialSave::Describe(Schema<TutorialSave>& schema) {
    schema.Field("panel", &TutorialSave::panel).Required();
    schema.Action("TuToEndBtn", &TutorialSave::TuToEndBtn);
}

void TutorialSave::OnStart() {
    panel->SetActive(!Prefs().Has(finishedKey));
}

void TutorialSave::TuToEndBtn() {
    Prefs().WriteInt(finishedKey, 1);
    Prefs().Save();
}

}  // namespace quarn
