/*
 * Passes JSON between the device's files and the services that keep their state in them.
 */
#include "Platform/Desktop/System/JsonFile.h"

#include <nlohmann/json.hpp>

#include "Platform/Device.h"
#include "Platform/Logs.h"

namespace zorvan::platform {

void ReadJsonFile(const Path& path, const std::function<void(const Json&)>& read) {
    const Result<std::string> text = device.files->Read(path);
    if (!text) return;
    try {
        const Result<Json> content = ParseJson(*text);
        // Text that does not parse arrives as a null value.
        read(content ? *content : Json());
    } catch (const Json::exception&) {
        device.log->Write(Severity::Warning, path.string() + " is damaged");
    }
}

Result<> WriteJsonFile(const Path& path, const Json& content) {
    // Invalid UTF-8 is written as replacement characters, where `dump` would otherwise throw.
    return device.files->Replace(path, content.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace zorvan::platform
