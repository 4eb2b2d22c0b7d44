/*
 * Loads the version from its JSON field and writes it, between prefix and suffix, into the
 * object's text once the shared settings exist.
 */
#include "ZorvanPlugins/Widgets/VersionCode.h"

#include "Engine/Json/JsonFields.h"
#include "Engine/UI/Text.h"

namespace zorvan {

void VersionCodeSettings::Fields(JsonFields& field) {
    field("Version", Version);
}

Text* VersionCode::myText() const {
    return Object().Get<Text>();
}

void VersionCode::UpdateText() {
    if (Text* text = myText()) text->SetText(Version_Prefix + versionCode() + Version_Sufix);
}

void VersionCode::OnEnable() {
    When([] { return settings != nullptr; }, [this] { UpdateText(); });
}

}  // namespace zorvan
