/*
 * Finds asset files in the device's asset folders and keeps the settings records already loaded.
 * Load takes a slot by its normal key and fills an empty one through ReadSettings, which tries the
 * copies in folder order until one reads. A failed load leaves a null record in its slot, so it is
 * not tried again until Clear. Later queues callbacks for CompleteRequests to run.
 */
#include "Engine/Assets/Assets.h"

#include <map>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Platform/Device.h"

namespace zorvan {
namespace {

std::map<std::string, std::any> loadedSettings;
std::vector<Action> assetRequests;

}  // namespace

std::string Assets::NormalKey(std::string_view key) {
    return ReplaceAll(key, "\\", "/");
}

Result<std::vector<Path>> Assets::Copies(std::string_view path) {
    // Saves hold the names of sprites, so a name must not lead out of the asset folders.
    const Path relative = Path(NormalKey(path)).lexically_normal();
    // Checked after normalizing, which moves leftover parent steps to the front: "Icons/../../a"
    // becomes "../a" and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return Failure{"not an asset path"};
    std::vector<Path> copies;
    for (const Path& folder : platform::device.facts.assetFolders) {
        if (platform::device.files->Exists(folder / relative)) copies.push_back(folder / relative);
    }
    if (copies.empty()) return Failure{"no such asset"};
    return copies;
}

Result<std::string> Assets::Read(std::string_view path) {
    const Result<std::vector<Path>> copies = Copies(path);
    if (!copies) return Failure{copies.Reason()};
    return platform::device.files->Read(copies->front());
}

std::any& Assets::Slot(std::string_view key) {
    // An unknown key gets an empty slot. Map entries stay in place, so the reference holds while
    // other keys are added, but not past Clear.
    return loadedSettings[NormalKey(key)];
}

bool Assets::ReadSettings(std::string_view key, const std::function<void(JsonNode)>& read) {
    const std::string path = "Settings/" + NormalKey(key) + ".json";
    const Result<std::vector<Path>> copies = Copies(path);
    if (!copies) {
        Log::Error(fmt::format("Cannot load {}: {}", path, copies.Reason()));
        return false;
    }
    for (const Path& copy : *copies) {
        const Result<std::string> text = platform::device.files->Read(copy);
        const Result<> result = text ? JsonNode::Visit(*text, read) : Failure{text.Reason()};
        if (result) return true;
        // The last copy has nothing after it to fall back on, so its error line leaves out the
        // remark.
        const bool shippedStandsIn = copy != copies->back();
        Log::Error(fmt::format("Cannot load {}: {}{}", path, result.Reason(),
                               shippedStandsIn ? "; the shipped one stands in" : ""));
    }
    return false;
}

void Assets::Later(Action complete) {
    assetRequests.push_back(std::move(complete));
}

void Assets::CompleteRequests() {
    // The queue is emptied before the first callback runs, so a request made by a callback joins a
    // new queue and waits for the next call.
    for (const Action& complete : std::exchange(assetRequests, {})) Guarded("an asset's callback", complete);
}

void Assets::Clear() {
    assetRequests.clear();
    loadedSettings.clear();
}

}  // namespace zorvan
