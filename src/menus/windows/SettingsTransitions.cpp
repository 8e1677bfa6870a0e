/*
 * Picks the animation for each move between the settings windows and performs the jump that leaves
 * them altogether. Each function asks for the device at the moment of the call and returns a new
 * transition object. The functions form two pairs, OpenSettings with Done and Forward with Back,
 * whose directions mirror each other; a change to one side needs the same change on the other.
 */
#include "menus/windows/SettingsTransitions.h"

#include "engine/core/ScreenUtils.h"
#include "game_ui/window/GameWindowController.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "menus/windows/SettingsServices.h"
#include "ui/elements/ModalWindowTransition.h"
#include "ui/elements/VaneTransition.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Menus::SettingsTransitions {

namespace {

using UiElements::ModalOpenType;
using UiElements::VaneTransitionDirection;
using UiElements::VaneTransitionType;

// Tablets use New when the sheet itself comes or goes, and Change when one settings window
// replaces another within it.
std::shared_ptr<VaneUI::IWindowTransition> Modal(VaneTransitionType type, ModalOpenType open) {
    return std::make_shared<UiElements::ModalWindowTransition>(type, open);
}

} // namespace

std::shared_ptr<VaneUI::IWindowTransition> OpenSettings() {
    if (Utils::ScreenUtils::IsTablet())
        return Modal(VaneTransitionType::Forward, ModalOpenType::New);
    return std::make_shared<UiElements::VaneTransition>(VaneTransitionType::Forward,
                                                        VaneTransitionDirection::DownToUp);
}

std::shared_ptr<VaneUI::IWindowTransition> Done() {
    if (Utils::ScreenUtils::IsTablet())
        return Modal(VaneTransitionType::Back, ModalOpenType::New);
    return std::make_shared<UiElements::VaneTransition>(VaneTransitionType::Back,
                                                        VaneTransitionDirection::UpToDown);
}

std::shared_ptr<VaneUI::IWindowTransition> Forward() {
    if (Utils::ScreenUtils::IsTablet())
        return Modal(VaneTransitionType::Forward, ModalOpenType::Change);
    // Moves between settings windows slide sideways with a fade; opening and leaving settings
    // slide vertically without one.
    return std::make_shared<UiElements::VaneTransitionWithFading>(VaneTransitionType::Forward,
                                                                  VaneTransitionDirection::FromRightToLeft);
}

std::shared_ptr<VaneUI::IWindowTransition> Back() {
    if (Utils::ScreenUtils::IsTablet())
        return Modal(VaneTransitionType::Back, ModalOpenType::Change);
    return std::make_shared<UiElements::VaneTransitionWithFading>(VaneTransitionType::Back,
                                                                  VaneTransitionDirection::FromLeftToRight);
}

void BackToMenuOrGame(VaneUI::IWindowsManager& windows) {
    // The services may be unbound or have no click sound; the way back works regardless.
    if (const auto services = SettingsServices::Find(); services && services->PlayClickSound) {
        services->PlayClickSound();
    }
    // With main menu, settings and about open, this goes to the main menu in one step, past the
    // settings window. When no main menu is open, settings were reached from a running game, so
    // the game window is the target.
    if (windows.IsOpened<MainMenuWindowController>()) {
        windows.BackToSelectWindow<MainMenuWindowController>(Done());
    } else {
        windows.BackToSelectWindow<GameUi::GameWindowController>(Done());
    }
}

} // namespace Corvane::Tallyrun::Menus::SettingsTransitions
