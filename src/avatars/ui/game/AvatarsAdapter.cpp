/*
 * Carries out the avatars module's requests to the game: sounds, screens, toasts and the status
 * bar. Screen requests go through the window manager of the current scene, and without a scene or
 * manager they do nothing; only opening the reward screen reports this to the caller. The
 * adapter's own state is the platform utilities pointer, which may be null.
 */
#include "avatars/ui/game/AvatarsAdapter.h"

#include "avatars/ui/AvatarsRewardScreenVc.h"
#include "avatars/ui/AvatarsScreen.h"
#include "avatars/ui/AvatarsWindowTransitionWithBlackout.h"
#include "engine/GameObject.h"
#include "l10n/sound/PlaybackController.h"
#include "session/api/platform/IVaneUtils.h"
#include "ui/elements/ToastContent.h"
#include "ui/elements/VaneTransition.h"
#include "ui/helpers/WindowsManagerExtensions.h"
#include "ui/runtime/BaseSceneController.h"

namespace Corvane::Tallyrun::ModulesImplementation::Avatars {

namespace {

// Looked up again for each request instead of being stored, so a request follows the scene that is
// current at that moment. Callers must handle null.
VaneUI::IWindowsManager* ActiveWindowsManager() {
    BaseSceneController* scene = BaseSceneController::ActualSceneController();
    return scene != nullptr ? scene->WindowsManager() : nullptr;
}

} // namespace

AvatarsAdapter::AvatarsAdapter(std::shared_ptr<Platform::IVaneUtils> utils) : _utils(std::move(utils)) {}

// The placement is ignored: every request plays the same button sound.
void AvatarsAdapter::SoundRequest(Corvane::Avatars::AvatarsSoundPlacements) {
    Sound::PlaybackController::PlaySound("UIMainButtonsPressed");
}

bool AvatarsAdapter::OpenRewardScreen(const Corvane::Avatars::AvatarsRewardScreenData& data) {
    VaneUI::IWindowsManager* manager = ActiveWindowsManager();
    if (manager == nullptr) {
        return false;
    }
    // From the main menu the screen comes through a black fade; over the win
    // screen it shows with its own animation.
    std::shared_ptr<VaneUI::IWindowTransition> transition;
    // Left null otherwise, which hands Open no transition. The duration covers both halves of the
    // fade, darkening and clearing.
    if (data.FromMainScreen) {
        transition = std::make_shared<Corvane::Avatars::AvatarsWindowTransitionWithBlackout>(
            UiElements::VaneTransitionType::Forward, Engine::Color(0, 0, 0, 1),
            RewardScreenTransitionDuration);
    }
    // A null result from Open is reported as false, the same as having no manager.
    return manager->Open<Corvane::Avatars::AvatarsRewardScreenVc>(data, false, std::move(transition)) !=
           nullptr;
}

void AvatarsAdapter::ShowToast(const std::string& title, const std::string& description) {
    // The screen that asks (the win screen, for its avatar card) is on top
    // and carries the toast page; a screen without one shows nothing.
    VaneUI::IWindowsManager* manager = ActiveWindowsManager();
    // Manager, top window and view can each be missing, and any gap ends in the null check below.
    const VaneUI::WindowControllerPtr top = manager != nullptr ? manager->GetTop() : nullptr;
    Engine::GameObject* view = top ? top->GetView() : nullptr;
    if (view == nullptr) {
        return;
    }
    if (auto* toasts = view->GetComponentInChildren<UiElements::ToastContent>(true)) {
        toasts->ShowToast(title, description);
    }
}

void AvatarsAdapter::ReturnToWinScreen() {
    if (VaneUI::IWindowsManager* manager = ActiveWindowsManager()) {
        UI::WindowsManagerExtensions::ReturnToWinScreen(*manager);
    }
}

void AvatarsAdapter::ReturnToMainScreen() {
    if (VaneUI::IWindowsManager* manager = ActiveWindowsManager()) {
        UI::WindowsManagerExtensions::OpenMainMenu(*manager, nullptr);
    }
}

void AvatarsAdapter::OpenAvatarsScreen() {
    VaneUI::IWindowsManager* manager = ActiveWindowsManager();
    if (manager == nullptr)
        return;
    using UiElements::VaneTransition;
    using Type = UiElements::VaneTransitionType;
    using Direction = UiElements::VaneTransitionDirection;
    Corvane::Avatars::AvatarsScreenData data;
    data.NeedBackButton = true;
    // The closing transition travels with the screen's data and mirrors the opening one: the
    // screen enters from right to left and leaves from left to right.
    data.CloseTransition = std::make_shared<VaneTransition>(Type::Back, Direction::FromLeftToRight);
    manager->Open<Corvane::Avatars::AvatarsScreenVc>(
        data, false, std::make_shared<VaneTransition>(Type::Forward, Direction::FromRightToLeft));
}

// Without platform utilities the request is dropped.
void AvatarsAdapter::SetStatusBarState(Core::StatusBarStyle style) {
    if (_utils) {
        _utils->SetStatusBar(style);
    }
}

} // namespace Corvane::Tallyrun::ModulesImplementation::Avatars
