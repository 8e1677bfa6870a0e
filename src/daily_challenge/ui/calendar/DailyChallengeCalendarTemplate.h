#pragma once

namespace Corvane::Engine {
class GameObject;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The calendar window's template and its month page's.
namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCalendarTemplate {

inline constexpr const char* MonthPage = "dc_calendar.month";

// Registers the window and page builders, the cup window's and the tutorial's (again: the same ones).
void Register();
// Lists the window, the cup window and the tutorial with a scene's windows, for phones and tablets.
void AddTo(VaneUI::UiSceneSettings& settings);
// One month page under `parent`: 31 day cells, weekday row, title, cup area.
Engine::GameObject* BuildMonthPage(Engine::Transform* parent);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCalendarTemplate
