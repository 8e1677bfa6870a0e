#pragma once

#include "events/framework/common/ICommonEventBundles.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/water_sort/adverts/IWaterSortAdvertiseController.h"
#include "events/water_sort/adverts/WaterSortAdvertSettings.h"
#include "events/water_sort/packages/IWaterSortEventRegistrations.h"
#include "events/water_sort/sounds/SubControllerSounds.h"
#include "session/api/platform/IConfigController.h"
#include "session/api/platform/IRewardedWrapper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

// What the game hands the module once, at start-up.
struct WaterSortControllerInitializationData {
    // Reads the remote switch; outlives the controller.
    Platform::IConfigController& ConfigController;
    // Game types whose wins credit moves; none or empty: every game type.
    std::optional<std::vector<std::int32_t>> CountedGameModes;
    bool IsEnabledByDefault = true;
    // The package store the module removes packages from; null: the
    // framework's, reached through the packages sub-controller it hands over.
    Core::ICommonEventPackages* Packages = nullptr;
    // Where the events' validated bundles are registered; null: nowhere
    // (the game has no registry of the module's texts, themes and sounds
    // yet). Outlives the controller.
    IWaterSortEventRegistrations* Registrations = nullptr;
    // What the events' checks read of their bundles; null: the framework's
    // packages sub-controller. Outlives the controller.
    Core::ICommonEventBundles* Bundles = nullptr;
    // The game's adverts for the event's banner and interstitial; null: none
    // ever shows. Outlives the controller.
    IWaterSortAdvertiseController* Adverts = nullptr;
    // The advert switches' defaults, from the module's settings file.
    WaterSortAdvertSettings AdvertSettings{};
    // The game's rewarded-advert flow for moves; null: no moves for an
    // advert. Outlives the controller.
    Platform::IRewardedWrapper* Rewarded = nullptr;
    // The sound engine; null: the game's.
    std::shared_ptr<IWaterSortSounds> Sounds = nullptr;
    // The module's click, played without an event's marker; empty: none
    // (an action waiting for its end runs at once).
    std::string ClickSoundId = "";
};

} // namespace Corvane::Tallyrun::Events::WaterSort
