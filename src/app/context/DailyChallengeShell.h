#pragma once

#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/game/DailyChallengeAppStateSender.h"

#include <memory>

namespace Corvane::Platform {
class IVaneZendesk;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}
namespace Corvane::Tallyrun::DailyChallenge {
class DailyChallengeWrapper;
}

// The shell's parts of the daily challenge, apart from the start-up step
// that builds the module: its initialisation data, its sender's screens,
// the command line's day.
namespace Corvane::Tallyrun {

struct ProjectStartup;
class StartGameHelper;

// The root's initialisation from what start-up made, without its sender:
// the shipped settings, sound set (none readable: reported, and silent)
// and packs, the game's services.
DailyChallenge::DailyChallengeInitializationData DailyChallengeInitialization(ProjectStartup& s);
// The sender's services: the game's records and managers, its screens, the
// start of a prepared game through `start`.
DailyChallenge::DailyChallengeAppStateSenderServices
DailyChallengeSenderServices(ProjectStartup& s, std::shared_ptr<StartGameHelper> start);

// The menu scene's windows; null in another scene or while the menu
// builds its windows.
VaneUI::IWindowsManager* DailyChallengeMenuWindows();

// The continue-or-restart sheet and the something-went-wrong popup (menu
// scene only; its second button opens the support desk's help centre).
void AddDailyChallengeScreens(DailyChallenge::DailyChallengeAppStateSenderServices& services,
                              std::shared_ptr<Platform::IVaneZendesk> supportDesk);

// Starts `day` as from the calendar once the main menu first opens and the
// day's pack is in place; ending the subscription drops the wait.
Base::Subscription StartDayAtMainMenu(Core::DateTime day,
                                      std::shared_ptr<DailyChallenge::DailyChallengeWrapper> module);

} // namespace Corvane::Tallyrun
