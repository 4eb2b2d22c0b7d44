#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Json/JsonFields.h"
#include "Platform/FileSystem.h"

namespace zorvan {

/// The files that ship with the game. One that is missing or malformed logs one error line and loads as null, but for
/// a replaced settings asset that does not read as its record, which gives way to the shipped one.
class Assets {
public:
    /// A key with its backslashes turned into slashes.
    static std::string NormalKey(std::string_view key);

    /// The bytes at a path such as "Texts/Localization_Child.csv", from the first asset folder that has it.
    static Result<std::string> Read(std::string_view path);

    /// The record in "Settings/<key>.json". One key gives one shared object, and null when asked for as another type.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view key) {
        std::any& slot = Slot(key);
        if (!slot.has_value()) {
            std::shared_ptr<T> asset;
            // Each copy is read into a record of its own, since a failure leaves it half filled.
            const bool loaded = ReadSettings(key, [&asset](JsonNode root) {
                asset = std::make_shared<T>();
                JsonFields::Read(root, *asset);
            });
            slot = loaded ? asset : nullptr;
        }
        const auto* asset = std::any_cast<std::shared_ptr<T>>(&slot);
        return asset ? *asset : nullptr;
    }

    /// The same on a later frame. Requests complete in the order they were made.
    template <class T>
    static void LoadLater(std::string key, Callback<std::shared_ptr<T>> done) {
        Later({Nobody, [key = std::move(key), done = std::move(done)] { done(Load<T>(key)); }});
    }

    /// Queues any other load among those.
    static void Later(Action complete);

    /// The engine's steps.
    static void CompleteRequests();
    static void Clear();

private:
    static std::any& Slot(std::string_view key);
    /// Every copy of an asset, the replacement first and the shipped one last.
    static Result<std::vector<Path>> Copies(std::string_view path);
    static bool ReadSettings(std::string_view key, const std::function<void(JsonNode)>& read);
};

}  // namespace zorvan
