#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Result.h"

namespace zorvan::platform {

/// The social network's view of the app: when it is used, and what is achieved in it.
class SocialService {
public:
    static constexpr const char* AchievedLevelEvent = "achieved_level";
    static constexpr const char* LevelParameter = "level";

    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(Completion<> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> value,
                             const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace zorvan::platform
