#pragma once

#include "core/api/NoGameErrors.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "records/api/IGameProfileManager.h"
#include "records/api/IGameTimeManager.h"
#include "session/api/daily_challenge/IDailyChallengeAppStateSender.h"
#include "session/api/events/IEventsCoreWrapper.h"
#include "session/api/l10n/NoLocalization.h"
#include "session/api/platform/IGameAnalyticsSender.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// The services the mode strategies call, shared by every strategy of the
// run.
struct GameModeServices {
    std::shared_ptr<Data::IGameProfileManager> GameProfileManager;
    std::shared_ptr<Data::IGameTimeManager> GameTimeManager;
    // Weak: the daily challenge's sender is the module's and holds the game's
    // services (these among them); its owner is the composition root.
    std::weak_ptr<DailyChallenge::IDailyChallengeAppStateSender> DailyChallenge;
    std::shared_ptr<Platform::IGameAnalyticsSender> GameAnalyticsSender;
    std::shared_ptr<Economy::IExtendedParamsProvider> ExtendedParams;
    std::shared_ptr<Events::IEventsCoreWrapper> EventsCoreWrapper;
    // The modes' titles; by default they read as their keys.
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();
    // Where unusable seeds are reported; by default nowhere.
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors =
        std::make_shared<Platform::NoGameErrors>();
};

} // namespace Corvane::Tallyrun::Gameplay
