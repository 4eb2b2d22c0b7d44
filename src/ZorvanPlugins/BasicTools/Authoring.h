#pragma once

#include <memory>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace zorvan {

/// Tells an authoring tool that a pair of numbers is a range within these limits.
struct MinMaxRangeAttribute {
    float Min = 0, Max = 0;
};

/// Tells an authoring tool that an enumeration is a set of flags.
struct EnumFlags {};

/// A retired loader: the module loader hands out settings now. One left in a scene removes itself and its like.
class SettingsObject_Loader : public Component {
public:
    template <class T>
    static void Load(std::string_view /*path*/, Callback<std::shared_ptr<T>> /*callback*/) {}

    void OnFrame() override;
};

}  // namespace zorvan
