#pragma once

#include <memory>

namespace Corvane::VaneUI {
class IWindowsManager;
class IWindowTransition;
} // namespace Corvane::VaneUI

// The settings windows' transitions by device: a modal sheet on tablets, a
// slide on phones.
namespace Corvane::Tallyrun::Menus::SettingsTransitions {

// Opening settings: the sheet rises, or the window slides up.
std::shared_ptr<VaneUI::IWindowTransition> OpenSettings();
// Leaving the settings for where they were opened from.
std::shared_ptr<VaneUI::IWindowTransition> Done();
// Into the sub-settings or about window, and back out of it.
std::shared_ptr<VaneUI::IWindowTransition> Forward();
std::shared_ptr<VaneUI::IWindowTransition> Back();

// Sub-settings and about done: straight back to the main menu when one is
// in the stack, else to the game window; the click sound first.
void BackToMenuOrGame(VaneUI::IWindowsManager& windows);

} // namespace Corvane::Tallyrun::Menus::SettingsTransitions
