/*
 * Hands the game's modules to the start-up sequence by calling the static `Attach` of each in
 * turn, without arguments, results or conditions. `Runtime::OpenGame` runs it between
 * `RegisterScreens` and the load of the splash scene. With a real window that happens on a
 * background thread while the window opens, so nothing here may count on the thread that opens it.
 * A module joins the game through its include and its line here.
 */
#include "App/Modules.h"

#include "ZorvanPlugins/Ads/AdInitializers.h"
#include "ZorvanPlugins/Analytics/AnalyticsInitialize.h"
#include "ZorvanPlugins/Auth/AuthInitializer.h"
#include "ZorvanPlugins/BasicTools/BasicToolsInitializer.h"
#include "ZorvanPlugins/BasicTools/SmallModules.h"
#include "ZorvanPlugins/CloudDB/CloudDBInitializer.h"
#include "ZorvanPlugins/CloudServices/CloudServicesInitializers.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyInitializer.h"
#include "ZorvanPlugins/DailyGift/DailyGiftInitialize.h"
#include "ZorvanPlugins/Experience/ExpSystemInitializer.h"
#include "ZorvanPlugins/GameFlow/GameFlowInitializers.h"
#include "ZorvanPlugins/ImageDictionary/ImageDictionaryInitialize.h"
#include "ZorvanPlugins/Linker/LinkerInitialize.h"
#include "ZorvanPlugins/MemoryGame/MemoryInitializer.h"
#include "ZorvanPlugins/Multiplayer/ZorvanMultiplayerInitializer.h"
#include "ZorvanPlugins/Notifications/NotificationInitializer.h"
#include "ZorvanPlugins/Particles/ParticleSystemInitializer.h"
#include "ZorvanPlugins/PopUps/PopUpInitializer.h"
#include "ZorvanPlugins/Quests/QuestInitialize.h"
#include "ZorvanPlugins/Rate/RateInitializer.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigInitializer.h"
#include "ZorvanPlugins/Resolution/ResolutionCheckerInitializer.h"
#include "ZorvanPlugins/Roulette/RouletteInitializer.h"
#include "ZorvanPlugins/ScriptableBBDD/ScriptableBBDD_Initializer.h"
#include "ZorvanPlugins/SessionAnalytics/SessionAnalyticsInitializer.h"
#include "ZorvanPlugins/Sharing/ShareInitializer.h"
#include "ZorvanPlugins/Social/SocialInitializer.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystemInitializer.h"
#include "ZorvanPlugins/TimeSystem/TimeSystemInitialize.h"
#include "ZorvanPlugins/Toasts/ToastInitializer.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationInitializer.h"

namespace zorvan {

// Modules start in the order of assets/Settings/ZorvanControllerSettings.json; one that it lacks is appended in this.
void AttachModules() {
    BasicToolsInitializer::Attach();
    ScriptableBBDD_Initializer::Attach();
    ParticleSystemInitializer::Attach();
    TimeSystemInitialize::Attach();
    ToastInitializer::Attach();
    ImageDictionaryInitialize::Attach();
    LinkerInitialize::Attach();
    CloudServices_TemplateInitializer::Attach();
    SocialInitializer::Attach();
    SessionAnalyticsInitializer::Attach();
    CloudDBInitializer::Attach();
    CrashReportsInitializer::Attach();
    RemoteConfigInitializer::Attach();
    AuthInitializer::Attach();
    // The place of a line matters only against other modules that the settings lack. If they
    // lacked just `CurrencyInitializer` and `MemoryInitializer`, both would start after the listed
    // modules, this one first.
    CurrencyInitializer::Attach();
    MemoryInitializer::Attach();
    // Separate from `GameFlowInitializer_StartGame`, so the two can hold different places in the
    // order: here fifteen other modules come between them.
    GameFlowInitializer_ProfileLoad::Attach();
    ExpSystemInitializer::Attach();
    LocalizationInitializer::Attach();
    ZorvanMultiplayerInitializer::Attach();
    ResolutionCheckerInitializer::Attach();
    SoundSystemInitializer::Attach();
    AnalyticsInitialize::Attach();
    NotificationInitializer::Attach();
    PopUpInitializer::Attach();
    ShareInitializer::Attach();
    AdInitializer::Attach();
    DailyGiftInitialize::Attach();
    QuestInitialize::Attach();
    RateInitializer::Attach();
    // Attached in each run: this function reads neither `Options` nor a build setting, so `--dev`
    // and `drive` make no difference to the list.
    ZorvanTest::Attach();
    AdInitialInterstitialInitializer::Attach();
    GameFlowInitializer_StartGame::Attach();
    BasicSceneesInitializer::Attach();
    LevelsMenuInitializer::Attach();
    RouletteInitializer::Attach();
}

}  // namespace zorvan
