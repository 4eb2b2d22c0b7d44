#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/Sprite.h"
#include "Engine/Core/Color.h"
#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"

namespace zorvan {

class ImageDictionary;
class JsonFields;

using ImageSerDic = SerializableDictionary<std::string, Sprite>;
using ColorSerDic = SerializableDictionary<std::string, Color>;

/// Keeps the one dictionary that is in use.
class ImageDictionary_Template {
public:
    static constexpr auto prefsPathFromResources = "ImageDictionary";

    /// Loads it on the spot when the module has not yet. Null without the asset.
    static ImageDictionary* instance();
    static void SetSingletonInstanceTo(std::shared_ptr<ImageDictionary> newInstance) {
        _instance = std::move(newInstance);
    }

private:
    static inline std::shared_ptr<ImageDictionary> _instance;
};

/// Pictures and colours under the short keys by which rewards name them.
class ImageDictionary : public ImageDictionary_Template {
public:
    ImageSerDic ImagesDictionary;
    ColorSerDic ColorsDictionary;

    /// No picture for an unknown key.
    static Sprite GetImage(const std::string& key);
    /// Black, and an error, for an unknown key.
    static Color GetColor(const std::string& key);

    void Fields(JsonFields& field);
};

/// A table of pictures with a name.
struct ImageDictionary_wrapper {
    std::string Alias = "New ImageDicctionary";
    ImageSerDic Dictionary;
};

}  // namespace zorvan
