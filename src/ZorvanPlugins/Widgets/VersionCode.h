#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"

namespace zorvan {

class JsonFields;
class Text;

/// The version that players see.
struct VersionCodeSettings {
    static constexpr auto ResourcesLocation = "VersionCode";

    std::string Version;

    void Fields(JsonFields& field);
};

/// Shows the version in the text on its object, as soon as the "Basic Tools" module has loaded it.
class VersionCode : public Component {
public:
    static inline std::shared_ptr<VersionCodeSettings> settings;

    std::string Version_Prefix = "v ", Version_Sufix;

    static std::string versionCode() { return settings ? settings->Version : ""; }
    static std::string LoadVersionCode_Editor() { return versionCode(); }

    Text* myText() const;
    void UpdateText();

    void OnEnable() override;
};

}  // namespace zorvan
