/*
 * Sets the environment and the asset folder up before a test, and reads the two logs back for it.
 * Asset changes are written as files into the test's own folder, and both log readers go through
 * one line filter.
 */
#include "Support/DataFolderTest.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Platform/Desktop/System/Environment.h"

namespace zorvan {
namespace {

std::vector<std::string> LinesOfLog(const Path& path, std::string_view part) {
    // The ".1" file is read first, so its lines precede those of the main file. An empty `part` is
    // found in every line and so filters nothing.
    std::istringstream text(ReadFile(path.string() + ".1") + ReadFile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

}  // namespace

DataFolderTest::DataFolderTest() {
    ::setenv("LC_ALL", "en_US.UTF-8", true);
    ::setenv("TZ", "UTC", true);
    std::filesystem::create_directory(AssetFolder());
}

DataFolderTest::~DataFolderTest() {
    // The folder is a member, so it still exists while this body runs.
    if (!HasFailure()) return;
    for (const std::string& line : LoggedErrors()) std::cout << "engine.log: " << line << '\n';
}

void DataFolderTest::WriteAsset(const Path& path, std::string_view bytes) {
    WriteFile(AssetFolder() / path, bytes);
}

void DataFolderTest::PatchAsset(const Path& path, std::string_view patch) {
    // A copy already in the test's folder is patched further, so successive patches add up. In a
    // merge patch a null removes a member, and an array replaces the old one whole.
    const bool replaced = std::filesystem::exists(AssetFolder() / path);
    Json json = Json::parse(ReadFile((replaced ? AssetFolder() : platform::ShippedAssetFolders().front()) / path));
    json.merge_patch(Json::parse(patch));
    WriteAsset(path, json.dump());
}

std::vector<std::string> DataFolderTest::LogLines(std::string_view part) const {
    return LinesOfLog(DataFolder() / "logs/engine.log", part);
}

std::vector<Json> DataFolderTest::ServiceCalls(std::string_view service, std::string_view call) const {
    std::vector<Json> entries;
    for (const std::string& line : LinesOfLog(DataFolder() / "logs/services.jsonl", service)) {
        Json entry = Json::parse(line);
        // The text filter also lets through lines that merely mention the service somewhere, so
        // the parsed fields decide.
        if (entry["service"] == service && (call.empty() || entry["call"] == call)) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace zorvan
