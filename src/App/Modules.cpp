#include "App/Modules.h"

#include "ZorvanPlugins/Ads/AdInitializers.h"
#include "ZorvanPlugins/Analytics/AnalyticsInitialize.h"
#include "ZorvanPlugins/Auth/AuthInitializer.h"
#include "ZorvanPlugins/BasicTools/BasicToolsInitializer.h"
#include "ZorvanPlugins/CloudDB/CloudDBInitializer.h"
#include "ZorvanPlugins/BasicTools/SmallModules.h"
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

// The order in which modules start is the registry's: assets/Settings/ZorvanControllerSettings.json.
void AttachModules() {
    // clang-format off
    ImageDictionaryInitialize::Attach();
    LocalizationInitializer::Attach();
    ToastInitializer::Attach();
    ParticleSystemInitializer::Attach();
    SoundSystemInitializer::Attach();
    BasicToolsInitializer::Attach();
    BasicSceneesInitializer::Attach();
    LevelsMenuInitializer::Attach();
    ZorvanTest::Attach();
    ScriptableBBDD_Initializer::Attach();
    TimeSystemInitialize::Attach();
    CloudServices_TemplateInitializer::Attach();
    CrashReportsInitializer::Attach();
    RemoteConfigInitializer::Attach();
    MemoryInitializer::Attach();
    CurrencyInitializer::Attach();
    DailyGiftInitialize::Attach();
    GameFlowInitializer_ProfileLoad::Attach();
    ExpSystemInitializer::Attach();
    GameFlowInitializer_StartGame::Attach();
    LinkerInitialize::Attach();
    ShareInitializer::Attach();
    RateInitializer::Attach();
    PopUpInitializer::Attach();
    QuestInitialize::Attach();
    RouletteInitializer::Attach();
    ResolutionCheckerInitializer::Attach();
    CloudDBInitializer::Attach();
    AuthInitializer::Attach();
    ZorvanMultiplayerInitializer::Attach();
    NotificationInitializer::Attach();
    SocialInitializer::Attach();
    SessionAnalyticsInitializer::Attach();
    AnalyticsInitialize::Attach();
    AdInitializer::Attach();
    AdInitialInterstitialInitializer::Attach();
    // clang-format on
}

}  // namespace zorvan
