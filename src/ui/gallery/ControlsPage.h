#pragma once

#include <filesystem>
#include <vector>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::VaneUI {
class WindowsManager;
}

namespace Corvane::UiElements {
class SegmentedControlsV2;
class TabBarController;
class ToastController;
class VaneBoosterButton;
class VaneToggleButton;
} // namespace Corvane::UiElements

namespace Corvane::Gallery {

// The "controls" page: a windows manager whose window "Controls" holds a
// three-segment control with a badge, three booster buttons (3; 0 offering
// an advert; the advert layout adding 3), a toggle on and one off, a toast
// and a tab bar (Main, DailyChallenge, Statistic, Me). Its two buttons open
// a modal sheet that rises from the bottom and push a window that slides in
// while the page darkens; each has a button back. Clicks answer: a segment
// or a tab is selected, a booster counts down (and back up from the
// advert), a toggle switches, the toast's cross hides it and a tap on the
// title shows it again. Mirrored in a right-to-left language. Needs
// StartLocalization and StartThemes; the toast's pictures come from
// `assets`/sprites/toast/. Registers the page's templates (again).
struct ControlsPage {
    Engine::GameObject* Root = nullptr;
    VaneUI::WindowsManager* Manager = nullptr;
    UiElements::SegmentedControlsV2* Segments = nullptr;
    UiElements::TabBarController* TabBar = nullptr;
    UiElements::ToastController* Toast = nullptr;
    std::vector<UiElements::VaneBoosterButton*> Boosters;
    std::vector<UiElements::VaneToggleButton*> Toggles;
};
ControlsPage BuildControlsPage(const Localization::LocalizationControllerBase& localization,
                               const std::filesystem::path& assets);

} // namespace Corvane::Gallery
