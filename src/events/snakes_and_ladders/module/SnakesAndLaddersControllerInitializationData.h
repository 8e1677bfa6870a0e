#pragma once

#include "base/Random.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/snakes_and_ladders/module/SubControllerProcessor.h"
#include "events/snakes_and_ladders/packages/ISnakesAndLaddersEventRegistrations.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersBundleSource.h"
#include "session/api/platform/IConfigController.h"
#include "session/api/platform/IRewardedWrapper.h"

#include <memory>
#include <string>

// What the game hands the module once, at start-up.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

struct SnakesAndLaddersSettings {
    // The click sound of the module's buttons.
    std::string ClickSoundId;
    bool UseOpenFade = true;
};

struct SnakesAndLaddersControllerInitializationData {
    SnakesAndLaddersSettings Settings;
    // Reads the remote switch; outlives the controller.
    Platform::IConfigController& ConfigController;
    // Null: no rewarded flow, no dice for adverts.
    Platform::IRewardedWrapper* Rewarded = nullptr;
    // Makes an event's instance over its meta data; the processor calls it
    // for every configuration it keeps. Empty: the module's own
    // SnakesAndLaddersEvent, once the framework has handed its packages,
    // timers, rewards and awards over and `Random` is set.
    SubControllerProcessor::EventMaker MakeEvent;
    // The package store the module removes packages from; null: the
    // framework's, through the packages sub-controller it hands over.
    Core::ICommonEventPackages* Packages = nullptr;
    // The event screens; null: none yet (every open is refused).
    Core::IEventTypeProviderUi* Screens = nullptr;
    // Every draw of the races (the game's main-thread source); null: the
    // module's own events are not made. Outlives the controller.
    Base::Random* Random = nullptr;
    // Where the events' validated bundles are registered; null: nowhere
    // beyond the events. Outlives the controller.
    ISnakesAndLaddersEventRegistrations* Registrations = nullptr;
    // What the events' checks read of their bundles; null: the framework's
    // packages sub-controller. Outlives the controller.
    SnakesAndLaddersBundleSource* Bundles = nullptr;
    // Where the module's sounds go; null: the game's sound playback.
    std::shared_ptr<Core::IEventSounds> Sounds = nullptr;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
