/*
 * Registers a start-up module that has the image dictionary loaded and installs it as the shared
 * instance.
 */
#pragma once

#include "ZorvanPlugins/ImageDictionary/ImageDictionary.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {

/// Loads the image dictionary.
class ImageDictionaryInitialize : public Module<ImageDictionaryInitialize> {
public:
    static constexpr auto Name = "ImageDictionary";
    static constexpr auto ScriptingSymbol = "Z_IDC";

    // The setter replaces the shared instance, including one that an early lookup has already
    // loaded on the spot.
    void Initialize(const ZorvanInitParameters& parameters) override {
        parameters.ReadyAfterLoading<ImageDictionary>(ImageDictionary::prefsPathFromResources,
                                                      &ImageDictionary::SetSingletonInstanceTo);
    }
};

}  // namespace zorvan
