#include <functional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Content/ShippedFiles.h"
#include "Platform/Desktop/System/Environment.h"
#include "Support/ChildProcess.h"
#include "Support/GameTest.h"

namespace zorvan {
namespace {

/// One way to spoil a settings file, from its shipped text and the JSON in it.
struct Malformation {
    const char* name;
    std::function<std::string(const std::string& text, const Json& shipped)> spoil;

    friend void PrintTo(const Malformation& malformation, std::ostream* out) { *out << malformation.name; }
};

/// Each number changed as `change` says, whether it is whole or not.
Json WithNumbers(Json value, const std::function<Json(bool whole)>& change) {
    if (value.is_number()) return change(value.is_number_integer() || value.is_number_unsigned());
    if (!value.is_structured()) return value;
    for (Json& member : value) member = WithNumbers(std::move(member), change);
    return value;
}

Json WithListsDoubled(Json value) {
    if (!value.is_structured()) return value;
    for (Json& member : value) member = WithListsDoubled(std::move(member));
    if (!value.is_array()) return value;
    const Json once = value;
    value.insert(value.end(), once.begin(), once.end());
    return value;
}

/// Each member of the top holds a value of another kind.
Json WithWrongTypes(Json value) {
    for (Json& member : value) {
        member = member.is_string() ? Json(7) : member.is_structured() ? Json("none") : Json::array({member});
    }
    return value;
}

const std::vector<Malformation>& Malformations() {
    static const std::vector<Malformation> all{
        {"WrongTypes", [](auto&, const Json& shipped) { return WithWrongTypes(shipped).dump(); }},
        {"HugeNumbers",
         [](auto&, const Json& shipped) {
             return WithNumbers(shipped, [](bool whole) { return whole ? Json(2147483647) : Json(1.7e308); }).dump();
         }},
        {"LowestNumbers",
         [](auto&, const Json& shipped) {
             return WithNumbers(shipped, [](bool whole) { return whole ? Json(-2147483648LL) : Json(-1.7e308); })
                 .dump();
         }},
        {"NoMembers", [](auto&, const Json&) { return std::string("{}"); }},
        {"DoubledLists", [](auto&, const Json& shipped) { return WithListsDoubled(shipped).dump(); }},
        {"CutOff", [](const std::string& text, const Json&) { return text.substr(0, text.size() / 2); }},
    };
    return all;
}

/// A run of `drive` on one spoiled file, with its own data and asset folders.
class SpoiledRun {
public:
    SpoiledRun(const Path& folder, const Path& asset, const std::string& bytes) : folder_(folder) {
        WriteFile(folder / "assets" / asset, bytes);
        process_.emplace(std::vector<std::string>{BuiltProgram("drive"), "--data-dir", (folder / "data").string(),
                                                  "--assets", (folder / "assets").string(), "--eu", "no"},
                         ChildProcess::Errors::WithOutput);
    }

    bool IsOver() const { return outcome_.has_value(); }

    /// Commands go to every run before any answer is awaited, so that the runs go on side by side.
    void Send(const std::string& command) { process_->WriteLine(command); }

    /// Takes the answer to a step or a look, and learns from it whether the run is over.
    void Receive() {
        const std::optional<Json> answer = Answer();
        if (!answer) {
            const int status = process_->Wait();
            outcome_ = status == 2 && said_.size() == 1 ? Exited : fmt::format("ended with status {}", status);
        } else if (answer->contains("scene") && (*answer)["scene"] == "Menu") {
            Send("quit");
            outcome_ = Answer() && process_->Wait() == 0 ? Arrived : "did not quit cleanly from the menu";
        }
    }

    bool Succeeded() const { return outcome_ == Arrived || outcome_ == Exited; }

    std::string Report() const {
        std::string report = outcome_.value_or("never left the splash");
        for (const std::string& line : said_) report += "\n  said: " + line;
        for (const std::string& line : Split(ReadFile(folder_ / "data/logs/engine.log"), '\n')) {
            if (line.find("[error]") != std::string::npos) report += "\n  logged: " + line;
        }
        return report;
    }

private:
    static constexpr auto Arrived = "reached the menu", Exited = "exited with status 2 and one line";

    /// The answer of drive, with whatever else it printed kept aside.
    std::optional<Json> Answer() {
        while (const std::optional<std::string> line = process_->ReadLine()) {
            if (line->starts_with('{')) return Json::parse(*line);
            said_.push_back(*line);
        }
        return std::nullopt;
    }

    static std::vector<std::string> Split(const std::string& text, char separator) {
        std::vector<std::string> parts;
        for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
            end = std::min(text.find(separator, start), text.size());
            parts.push_back(text.substr(start, end - start));
        }
        return parts;
    }

    Path folder_;
    std::optional<ChildProcess> process_;
    std::vector<std::string> said_;
    std::optional<std::string> outcome_;
};

/// Seconds of the game's time that a start may take, a long wait after the splash included.
constexpr int LongestStart = 25;

/// As the game names them, such as "Settings/BBDD/BBDD.json".
std::vector<Path> ShippedSettings() {
    const Path assets = std::filesystem::canonical(platform::ShippedAssetFolders().front());
    std::vector<Path> relative;
    for (const Path& file : ShippedFiles("assets/Settings", ".json"))
        relative.push_back(file.lexically_relative(assets));
    std::ranges::sort(relative);
    return relative;
}

struct MalformedSettings : DataFolderTest, testing::WithParamInterface<Path> {};

INSTANTIATE_TEST_SUITE_P(, MalformedSettings, testing::ValuesIn(ShippedSettings()), [](const auto& info) {
    std::string name = info.param.string();
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

/// Every way of spoiling one file runs at once, each in a game of its own.
TEST_P(MalformedSettings, EachSpoiledCopyReachesTheMenuOrEndsWithOneLine) {
    const Path asset = GetParam();
    const std::string text = ReadFile(platform::ShippedAssetFolders().front() / asset);
    const Json shipped = Json::parse(text);
    std::vector<std::unique_ptr<SpoiledRun>> runs;
    for (const Malformation& malformation : Malformations())
        runs.push_back(
            std::make_unique<SpoiledRun>(temp / malformation.name, asset, malformation.spoil(text, shipped)));

    for (int second = 0; second < LongestStart; ++second) {
        for (const char* command : {"step 1", "look"}) {
            std::vector<SpoiledRun*> going;
            for (const auto& run : runs) {
                if (!run->IsOver()) going.push_back(run.get());
            }
            for (SpoiledRun* run : going) run->Send(command);
            for (SpoiledRun* run : going) run->Receive();
        }
    }
    for (std::size_t index = 0; index < runs.size(); ++index)
        EXPECT_TRUE(runs[index]->Succeeded()) << Malformations()[index].name << ": " << runs[index]->Report();
}

/// Level tables whose numbers no author meant, which the menu does not read but the map does.
struct WildLevelTable : GameTest, testing::WithParamInterface<Malformation> {};

INSTANTIATE_TEST_SUITE_P(
    , WildLevelTable,
    testing::Values(Malformation{"ATileFarAway",
                                 [](auto&, Json table) {
                                     table["Tables"][0]["LevelParameters_list"][2]["ParentLevel"] = 2147483647;
                                     return table.dump();
                                 }},
                    Malformation{"LowestNumbers",
                                 [](auto&, const Json& table) {
                                     return WithNumbers(table, [](bool) { return Json(-2147483648LL); }).dump();
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(WildLevelTable, StillOpensTheMap) {
    const Path asset = "Settings/BBDD/BBDD.json";
    const std::string text = ReadFile(platform::ShippedAssetFolders().front() / asset);
    WriteAsset(asset, GetParam().spoil(text, Json::parse(text)));
    StartProcess();
    WaitForScene("Menu");
    TapWhenReady("playButton");
    WaitForScene("LevelsMenu");
    Step(2);
    EXPECT_EQ(Scene(), "LevelsMenu");
}

}  // namespace
}  // namespace zorvan
