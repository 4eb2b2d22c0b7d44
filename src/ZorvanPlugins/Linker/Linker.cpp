#include "ZorvanPlugins/Linker/Linker.h"

#include "Engine/Json/JsonFields.h"
#include "Platform/Services/LinkOpener.h"
#include "Platform/Services/Services.h"

namespace zorvan {

void LinkerSettings::Fields(JsonFields& field) {
    field("CookiesAndroid", CookiesAndroid);
}

void Linker_Template::OPEN_COOKIES_LINK() const {
    if (settings) platform::services.links->Open(settings->CookiesAndroid);
}

void OpenLinkForGDPR::OpenLink() const {
    if (Linker::i()) Linker::i()->OPEN_COOKIES_LINK();
}

}  // namespace zorvan
