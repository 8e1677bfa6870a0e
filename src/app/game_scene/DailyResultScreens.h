#pragma once

#include <memory>

namespace Corvane::VaneUI {
class IWindowsManager;
class UiSceneSettings;
} // namespace Corvane::VaneUI
namespace Corvane::Tallyrun::Data {
class GameProfileManager;
}

// The game scene's side of the daily result screens: which one opens, and
// where each of their buttons leads.
namespace Corvane::Tallyrun::GameUi::DailyResultScreens {

// Whether the start-up made the daily challenge (its screens exist).
bool IsAvailable();
// The screens' templates, when the module exists.
void AddTo(VaneUI::UiSceneSettings& windows);

// Opens the win or lose screen over the finished daily game. Continue and
// back load the menu scene, which opens the calendar; retry asks the
// module for the day again. False when the screen cannot open (the caller then leaves at once).
bool Open(VaneUI::IWindowsManager& windows, bool isWin,
          const std::shared_ptr<Data::GameProfileManager>& profile);

// The way out of a daily game without a screen: the menu, which opens the calendar.
void LeaveToCalendar(const std::shared_ptr<Data::GameProfileManager>& profile);

} // namespace Corvane::Tallyrun::GameUi::DailyResultScreens
