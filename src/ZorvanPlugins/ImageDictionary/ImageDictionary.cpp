/*
 * Looks up pictures and colours by key in one shared dictionary, which is loaded as an asset on
 * first use unless it has been set before.
 */
#include "ZorvanPlugins/ImageDictionary/ImageDictionary.h"

#include "Engine/Assets/Assets.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {

// While the asset cannot be loaded the pointer stays null, so each call tries again.
ImageDictionary* ImageDictionary_Template::instance() {
    if (!_instance) _instance = Assets::Load<ImageDictionary>(prefsPathFromResources);
    return _instance.get();
}

Sprite ImageDictionary::GetImage(const std::string& key) {
    return instance() ? instance()->ImagesDictionary.ValueOr(key) : Sprite();
}

// A missing dictionary gives black without an error; only an unknown key is logged.
Color ImageDictionary::GetColor(const std::string& key) {
    if (!instance()) return Color::Black();
    if (const Color* color = instance()->ColorsDictionary.TryGetValue(key)) return *color;
    Trace::LogError("ImageDictionary: Color " + key + " not present on dictionary");
    return Color::Black();
}

void ImageDictionary::Fields(JsonFields& field) {
    field("ImagesDictionary", ImagesDictionary);
    field("ColorsDictionary", ColorsDictionary);
}

}  // namespace zorvan
