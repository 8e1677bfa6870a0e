#pragma once

#include "events/croco_quest/event/ICrocoWindows.h"
#include "events/croco_quest/packages/CrocoQuestRegistrarServices.h"
#include "events/croco_quest/race/IRaceRandom.h"
#include "events/framework/common/ICommonEventBundles.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/framework/settings/EventModuleSettingsFile.h"
#include "session/api/platform/IConfigController.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// "assets/settings/CrocoQuestSettings.json", read as every module's.
using CrocoQuestSettings = Core::EventModuleSettingsFile;

// What the game hands the module once, at start-up. Every pointer may be
// null (the default named beside it) and must outlive the controller.
struct CrocoQuestControllerInitializationData {
    CrocoQuestSettings Settings;
    // Reads the remote switch "events_croco_quest_enabled".
    Platform::IConfigController& ConfigController;
    // Registers PreWinScreenAnimation (it comes with the screens).
    bool ShowPreWinAnimation = false;
    bool IsEnabledByDefault = true;
    // Game modes whose games race the events without a sequence; none or
    // empty: every mode.
    std::optional<std::vector<std::int32_t>> CountedGameModes;
    // Null: the framework's package store.
    Core::ICommonEventPackages* Packages = nullptr;
    // Null: the framework's packages sub-controller.
    Core::ICommonEventBundles* Bundles = nullptr;
    // Builds each event's scene settings; none: no event registers any.
    CrocoQuestSceneSettingsBuilder BuildSceneSettings{};
    // The sound engine the events' sounds are registered with.
    std::shared_ptr<Core::IEventSounds> Sounds = Core::PlaybackSounds();
    // The folder the events' sound clips and theme sprites are named from.
    std::filesystem::path Assets{};
    // Null: nothing opens (CrocoNoWindows).
    ICrocoWindows* Windows = nullptr;
    // The framework's banner and UI questions; null: no banner, title,
    // popup or screen.
    Core::IEventTypeProviderBanner* Banner = nullptr;
    Core::IEventTypeProviderUi* Ui = nullptr;
    // Registered after the any-level feature; null: no result-screen cards.
    std::shared_ptr<Core::IEventTypeFeatureWinScreenWidgets> WinScreenWidgets{};
    // Registered after the notifications; null: links open nothing.
    std::shared_ptr<Core::IEventTypeFeatureDeeplink> Deeplink{};
    // Registered last, with ShowPreWinAnimation; null: none.
    std::shared_ptr<Core::IEventTypeFeaturePreWinScreenAnimation> PreWinScreenAnimation{};
    // Null: seeded from the clock.
    IRaceRandom* Random = nullptr;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
