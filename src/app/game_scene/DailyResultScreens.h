#pragma once

#include "daily_challenge/ui/result/DailyChallengeResultScreenExtension.h"
#include "daily_challenge/ui/result/DailyChallengeWidgetAdapter.h"
#include "engine/Color.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::VaneUI {
class IWindowsManager;
class UiSceneSettings;
} // namespace Corvane::VaneUI
namespace Corvane::Tallyrun::Data {
class GameProfileManager;
}
namespace Corvane::Tallyrun::DailyChallenge {
class DailyChallengeWrapper;
}

// The game scene's side of the daily result screens: which one opens, and
// where each of their buttons leads.
namespace Corvane::Tallyrun::GameUi {
struct GameSceneServices;
}

namespace Corvane::Tallyrun::GameUi::DailyResultScreens {

// Whether the start-up made the daily challenge (its screens exist).
bool IsAvailable();
// The screens' templates, when the module exists.
void AddTo(VaneUI::UiSceneSettings& windows);

// The cards under the result, of each kit, and the game's popups around it.
struct Cards {
    std::vector<DailyChallenge::DailyChallengeWidgetPair> Widgets;
    std::vector<DailyChallenge::DailyChallengeWidgetPairLegacy> WidgetsLegacy;
    DailyChallenge::DailyChallengeResultScreenGame Game;
    // The end-game overlay's colour, which the screen comes out from under.
    std::optional<Engine::Color> ForegroundFadeColor;
    // The level has no score (its goal is the board itself): a lost day
    // shows no percentage, only "um_awards_retry".
    bool ScoreLess = false;
    // The day's board as played, the screen's preview; null: none shown.
    std::shared_ptr<Engine::Sprite> Board;
    // The board's grid colour, which the preview keeps one pixel wide.
    std::optional<Engine::Color> BoardGrid;
};

// Opens the win or lose screen over the finished daily game. Continue and
// back keep the screen's star for the calendar's flight and load the menu
// scene, which opens the calendar; retry asks the module for the day
// again. False when the screen cannot open (the caller then leaves at once).
bool Open(VaneUI::IWindowsManager& windows, bool isWin,
          const std::shared_ptr<Data::GameProfileManager>& profile, Cards cards = {});

// The popups the game shows around the screens (rate-us "dc", the events'
// popups, the avatar reward), their report and the lose sound, from the
// scene's services (parts/DailyChallengeResultPopups.cpp).
DailyChallenge::DailyChallengeResultScreenGame PopupsOf(const GameSceneServices& services);

// The way out of a daily game without a screen: the menu, which opens the calendar.
void LeaveToCalendar(const std::shared_ptr<Data::GameProfileManager>& profile);

} // namespace Corvane::Tallyrun::GameUi::DailyResultScreens
