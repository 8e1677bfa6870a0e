#pragma once

#include <memory>

namespace Corvane::VaneUI {
class UiSceneSettings;
}

// The module's window and page templates, C++ builders under the names a
// tournament bundle gives them.
namespace Corvane::Tallyrun::Tournaments::TournamentsScreenTemplates {

inline constexpr const char* TutorialPage = "Tournaments.TutorialPage";
inline constexpr const char* TutorialPage2 = "Tournaments.TutorialPage2";
inline constexpr const char* TutorialPage3 = "Tournaments.TutorialPage3";

// Registers the calibration screen, the tutorial popup and its pages, phone
// and tablet (again replaces them).
void Register();
// The registry of the module's windows a windows manager is given.
std::shared_ptr<VaneUI::UiSceneSettings> SceneSettings();

} // namespace Corvane::Tallyrun::Tournaments::TournamentsScreenTemplates
