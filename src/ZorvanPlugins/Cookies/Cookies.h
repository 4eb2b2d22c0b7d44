#pragma once

#include "ZorvanPlugins/BasicTools/Singleton.h"

namespace zorvan {

/// The menu's notice about cookies and the terms, which players in the EU see until they have dismissed it once.
class Cookies : public SingletonNonPersistant<Cookies> {
public:
    /// The notice itself.
    Handle<SceneObject> CookiesGO;

    /// Only a notice that is showing counts as seen.
    void CloseCookies();
    void OpenCookiesURL();

    void OnWake() override;
    void OnStart() override;
};

}  // namespace zorvan
