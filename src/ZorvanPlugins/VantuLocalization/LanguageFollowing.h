#pragma once

#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

/// Has `widget` translate itself as soon as the tables are there, and at every change of language.
inline void FollowLanguage(auto& widget) {
    Localization::OnLanguageChange.Add(&widget, [&widget](Language language) { widget.Translate(language); });
    if (Localization::Initilized) {
        widget.Translate();
    } else {
        Localization::AfterInitialize.Add(&widget, [&widget] { widget.Translate(); });
    }
}

inline void StopFollowingLanguage(const Tracked& widget) {
    Localization::OnLanguageChange.RemoveAll(&widget);
}

}  // namespace zorvan
