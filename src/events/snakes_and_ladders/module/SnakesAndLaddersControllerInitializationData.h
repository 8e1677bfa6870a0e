#pragma once

#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/snakes_and_ladders/module/SubControllerProcessor.h"
#include "platform/api/IConfigController.h"
#include "platform/api/IRewardedWrapper.h"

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
    // for every configuration it keeps.
    SubControllerProcessor::EventMaker MakeEvent;
    // The package store the module removes packages from; null: the
    // framework's, through the packages sub-controller it hands over.
    Core::ICommonEventPackages* Packages = nullptr;
    // The event screens; null: none yet (every open is refused).
    Core::IEventTypeProviderUi* Screens = nullptr;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
