/*
 * Reads one configuration value by key into a typed target and reports where the value came from.
 * A key that the platform's remote values know is converted from there, and that result is final
 * even if the conversion fails. Other keys are looked up in the shipped defaults, which are loaded
 * on first need. The target is a variant of pointers, so its active alternative selects both the
 * conversion and the type name in the warnings.
 */
#include <array>
#include <charconv>

#include "Engine/Assets/Assets.h"
#include "Platform/Services/Services.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager_Template.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigSettings.h"

namespace zorvan {
namespace {

using ReadTarget = RemoteConfigManager_Template::Target;

// The names must follow the order of the alternatives in Target, since the variant's index picks
// the entry. An index past the last name is taken to hold the type_info of an unsupported type,
// whose own name is returned.
std::string_view TypeName(ReadTarget target) {
    constexpr std::array Names{"bool", "int32", "int64", "double", "string", "bytes"};
    return target.index() < Names.size() ? Names[target.index()] : std::get<const std::type_info*>(target)->name();
}

/// Puts one reading of a value in place. False when the value has no such reading.
struct Conversion {
    const platform::RemoteValue& value;

    bool operator()(bool* target) const { return Put(target, value.AsBool()); }
    bool operator()(int* target) const { return Put(target, value.AsInteger()); }
    bool operator()(std::int64_t* target) const { return Put(target, value.AsInteger()); }
    bool operator()(double* target) const { return Put(target, value.AsDouble()); }
    bool operator()(const std::type_info*) const { return false; }
    /// A string or bytes.
    bool operator()(auto* target) const {
        // The text is copied as it stands, so this reading cannot be refused. The overloads for
        // exact types win over this template, which leaves it the text-like targets.
        target->assign(value.text.begin(), value.text.end());
        return true;
    }

    template <class T>
    static bool Put(T* target, const auto& reading) {
        // The target is written only if there is a reading, so a failed conversion leaves the
        // caller's variable as it was.
        if (reading) *target = static_cast<T>(*reading);
        return reading.has_value();
    }
};

/// A number beyond its type is well written, and so no format error.
bool OutOfRange(const std::string& text, ReadTarget target) {
    // from_chars tells the two failures apart: "99999999999999999999" gives result_out_of_range
    // for a 64-bit integer, while "abc" gives invalid_argument and so stays a format error.
    const auto beyond = [&text](auto number) {
        return std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range;
    };
    if (std::holds_alternative<double*>(target)) return beyond(0.0);
    const bool whole = std::holds_alternative<int*>(target) || std::holds_alternative<std::int64_t*>(target);
    return whole && beyond(std::int64_t{});
}

RCValueSource_ex Convert(const std::string& key, const platform::RemoteValue& value, ReadTarget target) {
    // The platform's source is cast straight to RCValueSource_ex, so the values of the two must
    // agree.
    if (std::visit(Conversion{value}, target)) return static_cast<RCValueSource_ex>(value.source);
    if (std::holds_alternative<const std::type_info*>(target)) {
        Trace::LogWarningFormat("RemoteConfig Error: Type {0} Unsuported", TypeName(target));
    } else if (OutOfRange(value.text, target)) {
        Trace::LogWarningFormat("RemoteConfig Error: data on {0} is not {1}", key, TypeName(target));
    } else {
        Trace::LogWarningFormat("RemoteConfig Error: Cannot convert data on {0} to {1}", key, TypeName(target));
    }
    return RCValueSource_ex::Error;
}

/// Defaults can only be read as 32-bit integers and as strings.
bool ReadShipped(const std::string& key, const RC_DefaultsValue& shipped, ReadTarget target) {
    const bool asNumber = std::holds_alternative<int*>(target);
    if (asNumber) {
        *std::get<int*>(target) = shipped.IntValue;
    } else if (std::holds_alternative<std::string*>(target)) {
        *std::get<std::string*>(target) = shipped.StringValue;
    } else {
        return false;
    }
    if (shipped.Type != (asNumber ? RC_DefaultsValueTypes::Int : RC_DefaultsValueTypes::String)) {
        Trace::LogWarningFormat(
            "RC: Accesing to Defaults for {0} You asked for {1} but defaults for this Variable are Set in {2} type",
            key, TypeName(target), asNumber ? "INT" : "STRING");
    }
    // A mismatched type only warns: an int asked of an entry marked String still gets its IntValue
    // and counts as read.
    return true;
}

}  // namespace

bool RemoteConfigManager_Template::KeyExists(const std::string& key) {
    // Each call fetches the whole key list and scans it, so the cost grows with the number of
    // keys.
    return std::ranges::count(GetAllKeys(), key) > 0;
}

std::vector<std::string> RemoteConfigManager_Template::GetAllKeys() {
    return platform::services.remoteValues->Keys();
}

platform::RemoteValue RemoteConfigManager_Template::GetValue(const std::string& key) {
    return platform::services.remoteValues->Value(key);
}

RCValueSource_ex RemoteConfigManager_Template::Read(const std::string& key, Target target) {
    if (KeyExists(key)) return Convert(key, GetValue(key), target);
    if (!mySettings) {
        Trace::LogWarningFormat(
            "RC: RC Variable {0} was called before RC Initialization -> Forcing settings Load to access defaults", key);
        // Loaded settings stay in mySettings, so later calls skip this. After a failed load it is
        // still empty, and the next lookup that gets here tries again.
        mySettings = Assets::Load<RemoteConfigSettings>(prefsPathFromResources);
    }
    if (!mySettings) {
        Trace::LogError("RC: RemoteConfigManager cannot load Defaults!");
        return RCValueSource_ex::Error;
    }
    const RC_DefaultsValue* shipped = mySettings->DefaultsDictionary.TryGetValue(key);
    // An entry asked for as a double, for example, is refused by ReadShipped and ends in the same
    // warning as a missing key.
    if (shipped && ReadShipped(key, *shipped, target)) return RCValueSource_ex::DefaultValue;
    Trace::LogWarning("RemoteConfig Error! " + key + " Cannot be found on the RemoteConfig");
    return RCValueSource_ex::Error;
}

}  // namespace zorvan
