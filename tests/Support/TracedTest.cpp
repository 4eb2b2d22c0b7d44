/*
 * Opens the cloud gate, then reads what was logged or recorded as an exception from the calls made
 * to the crash service.
 */
#include "Support/TracedTest.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Strings.h"
#include "ZorvanPlugins/CloudServices/CloudServices_Template.h"

namespace zorvan {

TracedTest::TracedTest(Options options) : EngineTest(std::move(options)) {
    CloudServices_Template::DependenciesValid = true;
}

std::vector<std::string> TracedTest::Warnings() {
    Frames();
    std::vector<std::string> lines;
    for (const Json& call : ServiceCalls("crash", "Log")) {
        // The stack follows the message on later lines, so "late\nstack" is kept as "late".
        lines.push_back(Split(call["line"].get<std::string>(), '\n').front());
    }
    return lines;
}

std::vector<std::string> TracedTest::Errors() {
    Frames();
    std::vector<std::string> messages;
    for (const Json& call : ServiceCalls("crash", "RecordException")) messages.push_back(call["message"]);
    return messages;
}

}  // namespace zorvan
