// Maps button names to keys on a desktop. The first one made lasts for the whole run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quarn {

struct InputSetting {
    static void Describe(Schema<InputSetting>& schema);

    std::string keyName;
    std::string keyCode;  ///< The key's name, as `Input` knows it.
};

class InputSettingManager : public Component {
public:
    static void Describe(Schema<InputSettingManager>& schema);
    static InputSettingManager* Singleton();

    std::vector<InputSetting> settings;

    const std::map<std::string, std::string>& Settings() const { return keysByName; }

    void OnCreate() override;

private:
    std::map<std::string, std::string> keysByName;
};

}  // namespace quarn
