#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Result.h"

namespace zorvan::platform {

/// One value of the remote configuration. Every value is a text; a reading that does not fit it gives nothing.
struct RemoteValue {
    /// `Static` is the source of the empty value of an unknown key.
    enum class Source { Static, Remote, Default };

    std::string text;
    Source source = Source::Static;

    /// "true", "yes", "on" and "1" or their opposites, in any letter case.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsDouble() const;
};

/// Values by key that can be changed after the game has shipped: the activated ones, over the app's own defaults.
class RemoteValues {
public:
    using Texts = std::map<std::string, std::string>;

    virtual ~RemoteValues() = default;

    virtual void SetDefaults(Texts defaults) = 0;
    /// Lifts the limit on how often values are fetched.
    virtual void SetDeveloperMode(bool on) = 0;
    /// Gets the newest values, unless the last fetch is younger than `cacheSeconds`. They count once activated.
    virtual void Fetch(float cacheSeconds, Completion<> done) = 0;
    /// Puts the fetched values in force, for this run and later ones.
    virtual void Activate() = 0;

    /// The keys of the activated values and of the defaults.
    virtual std::vector<std::string> Keys() const = 0;
    virtual RemoteValue Value(const std::string& key) const = 0;
};

}  // namespace zorvan::platform
