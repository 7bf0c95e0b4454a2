#include "core/input/input_setting_manager.h"

#include "engine/content/schema.h"
#include "engine/run_wide.h"

namespace quarn {

void InputSetting::Describe(Schema<InputSetting>& schema) {
    schema.Field("keyName", &InputSetting::keyName).Required();
    schema.Field("keyCode", &InputSetting::keyCode).Required();
}

void InputSettingManager::Describe(Schema<InputSettingManager>& schema) {
    schema.Field("settings", &InputSettingManager::settings);
}

InputSettingManager* InputSettingManager::Singleton() {
    return RunWide<Ref<InputSettingManager>>().Get();
}

void InputSettingManager::OnCreate() {
    if (Singleton()) {
        Self().Destroy();
        return;
    }
    RunWide<Ref<InputSettingManager>>() = this;
    Self().KeepAcrossScenes();
    for (const InputSetting& setting : settings)
        keysByName[setting.keyName] = setting.keyCode;
}

}  // namespace quarn
