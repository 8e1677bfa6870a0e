/*
 * Turns each request for a tournament window into a call on whichever windows manager is available
 * at that moment. Nothing caches the manager: the public calls go through Manager(), which also
 * hands it the module's scene settings, so a scene change between two calls is picked up. When
 * there is no manager, the open calls do nothing and the queries answer false, null or nullopt.
 * Window arguments carry the settings together with a pointer to the one shared _services member,
 * so this object has to outlive whatever keeps that pointer.
 */
#include "tournaments/ui/screens/TournamentsUiWindows.h"

#include "core/log/Logging.h"
#include "engine/TemplateReference.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/ui/popups/TournamentsAvatarsPromotionPopup.h"
#include "tournaments/ui/popups/TournamentsFinishedPopUps.h"
#include "tournaments/ui/popups/TournamentsPopUpTemplates.h"
#include "tournaments/ui/screens/TournamentsCalibrationScreenController.h"
#include "tournaments/ui/screens/TournamentsLeaderboardsScreenController.h"
#include "tournaments/ui/screens/TournamentsScreenTemplates.h"
#include "tournaments/ui/screens/TournamentsTutorialPopUpVc.h"
#include "ui/elements/ModalWindowTransition.h"
#include "ui/elements/VaneTransition.h"
#include "ui/elements/popups/LoadingScreens.h"
#include "ui/elements/popups/VanePopupController.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <utility>

namespace Corvane::Tallyrun::Tournaments {

TournamentsUiWindows::TournamentsUiWindows(std::function<VaneUI::IWindowsManager*()> windows)
    : _windows(std::move(windows)) {
    // The registry loads its templates as they are added.
    RegisterTemplates();
    // Read after registration and then kept, because Manager() passes this same object to each
    // manager it finds.
    _scene = TournamentsScreenTemplates::SceneSettings();
}

TournamentsUiWindows::~TournamentsUiWindows() = default;

// Static and free of member access, so it can also be called without an instance.
void TournamentsUiWindows::RegisterTemplates() {
    TournamentsScreenTemplates::Register();
    TournamentsPopUpTemplates::Register();
}

// Kept in a handle rather than as a raw pointer, so Manager() reads null from it once the scene's
// manager is gone.
void TournamentsUiWindows::SetSceneWindows(VaneUI::WindowsManager* windows) {
    _sceneWindows = windows;
}

// Asks the callback first and falls back to the scene's manager only when the callback is empty or
// answers null. Although const, it changes the manager it returns: even a plain query such as
// IsAvailable() adds _scene again, so the manager has to accept the same settings many times.
VaneUI::IWindowsManager* TournamentsUiWindows::Manager() const {
    VaneUI::IWindowsManager* manager = _windows ? _windows() : nullptr;
    if (!manager) {
        manager = _sceneWindows.Get();
    }
    if (manager) {
        manager->AddUiSceneSettings(_scene);
    }
    return manager;
}

// Both a missing manager and a manager with no top window give nullopt, so callers can't tell the
// two apart here.
std::optional<std::string> TournamentsUiWindows::TopScreenId() const {
    VaneUI::IWindowsManager* manager = Manager();
    const auto top = manager ? manager->GetTop() : nullptr;
    return top ? std::optional(top->ScreenId()) : std::nullopt;
}

// The transition is accepted for the interface but ignored. The false is the popup flag, in the
// same position as asPopup in OpenLeaderboardsScreen.
void TournamentsUiWindows::OpenCalibrationScreen(const TournamentUISettings& settings,
                                                 TournamentsTransition) {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Open<TournamentsCalibrationScreenController>(TournamentsScreenArgs{settings, &_services},
                                                              false);
    }
}

bool TournamentsUiWindows::IsLeaderboardsOpen() const {
    const VaneUI::IWindowsManager* manager = Manager();
    return manager && (manager->IsOpened<TournamentsLeaderboardsScreenController>() ||
                       manager->IsOpened<TournamentsLeaderboardsModalScreenController>());
}

// Returns the leaderboards view brought to the top, or null when neither variant is open. The
// pointer carries no ownership, so use it at once rather than storing it.
ILeaderboardsView* TournamentsUiWindows::BackToLeaderboards() {
    VaneUI::IWindowsManager* manager = Manager();
    if (!manager) {
        return nullptr;
    }
    // When a leaderboards view is already on top there is nothing to go back over, and the window
    // stack is left alone.
    if (auto* top = dynamic_cast<ILeaderboardsView*>(manager->GetTop().get())) {
        return top;
    }
    VaneUI::WindowControllerPtr shown;
    // The full screen is tried first, so it wins if both variants are open. With neither open,
    // shown stays null and the cast below gives null too.
    if (manager->IsOpened<TournamentsLeaderboardsScreenController>()) {
        shown = manager->BackToSelectWindow<TournamentsLeaderboardsScreenController>();
    } else if (manager->IsOpened<TournamentsLeaderboardsModalScreenController>()) {
        shown = manager->BackToSelectWindow<TournamentsLeaderboardsModalScreenController>();
    }
    return dynamic_cast<ILeaderboardsView*>(shown.get());
}

namespace {

// The sheet rises as a modal on a tablet and slides up on a phone.
std::shared_ptr<VaneUI::IWindowTransition> OpenTransition(TournamentsTransition transition) {
    // Default leaves the switch and yields a null transition, which Open receives as it is.
    switch (transition) {
    case TournamentsTransition::ModalSheet:
        return std::make_shared<UiElements::ModalWindowTransition>(UiElements::VaneTransitionType::Forward,
                                                                   UiElements::ModalOpenType::New);
    case TournamentsTransition::SlideUp:
        return std::make_shared<UiElements::VaneTransition>(UiElements::VaneTransitionType::Forward,
                                                            UiElements::VaneTransitionDirection::DownToUp);
    case TournamentsTransition::Default:
        break;
    }
    return nullptr;
}

} // namespace

// asPopup and transition count only for the modal variant. With modal false the full screen opens
// as a non-popup and both arguments are dropped.
void TournamentsUiWindows::OpenLeaderboardsScreen(const TournamentUISettings& settings, bool modal,
                                                  bool asPopup, TournamentsTransition transition) {
    VaneUI::IWindowsManager* manager = Manager();
    if (!manager) {
        return;
    }
    const TournamentsScreenArgs args{settings, &_services};
    if (modal) {
        manager->Open<TournamentsLeaderboardsModalScreenController>(args, asPopup,
                                                                    OpenTransition(transition));
    } else {
        manager->Open<TournamentsLeaderboardsScreenController>(args, false);
    }
}

void TournamentsUiWindows::OpenCalibrationFinishedPopUp(const TournamentUISettings& settings) {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Open<TournamentsCalibrationFinishedPopUpVc>(TournamentsScreenArgs{settings, &_services},
                                                             true);
    }
}

void TournamentsUiWindows::OpenNextTimePopUp(const TournamentUISettings& settings) {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Open<TournamentsNextTimePopUpVc>(TournamentsScreenArgs{settings, &_services}, true);
    }
}

namespace {

// The pager's pages: one of the bundle's page templates an award.
template <typename Args>
Args AwardsArgs(const decltype(Args::Settings)& settings, const TournamentsScreenServices* services) {
    // Args can be any type with Settings, Services and Pages.Pages members. Page ids follow the
    // order of the settings: two names "a" and "b" become pages {0, a} and {1, b}. An empty list
    // gives a popup without pages.
    Args args;
    args.Settings = settings;
    args.Services = services;
    for (std::size_t i = 0; i < settings.Pages.size(); ++i) {
        args.Pages.Pages.push_back(
            {static_cast<int>(i), Engine::TemplateReference::ByName(settings.Pages[i])});
    }
    return args;
}

} // namespace

void TournamentsUiWindows::OpenMedalsPopUp(const TournamentMedalsPopUpSettings& settings) {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Open<TournamentsFinishedWithMedals>(AwardsArgs<TournamentsMedalsArgs>(settings, &_services),
                                                     true);
    }
}

void TournamentsUiWindows::OpenAvatarsPopUp(const TournamentAvatarsPopUpSettings& settings) {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Open<TournamentsFinishedWithAvatars>(
            AwardsArgs<TournamentsAvatarsArgs>(settings, &_services), true);
    }
}

void TournamentsUiWindows::OpenTutorialPopUp(const TournamentWithStepsSettings& settings) {
    VaneUI::IWindowsManager* manager = Manager();
    if (!manager) {
        return;
    }
    // Built like AwardsArgs: one page per name in the settings, numbered from 0 in their order.
    TournamentsTutorialArgs args;
    args.Settings = settings;
    args.Services = &_services;
    for (std::size_t i = 0; i < settings.Pages.size(); ++i) {
        args.Pages.Pages.push_back(
            {static_cast<int>(i), Engine::TemplateReference::ByName(settings.Pages[i])});
    }
    manager->Open<TournamentsTutorialPopUpVc>(args, true);
}

void TournamentsUiWindows::OpenPromotionPopUp(const TournamentsAvatarsPromotionPopupSettings& settings) {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Open<TournamentsAvatarsPromotionPopup>(TournamentsPromotionArgs{settings, &_services}, true);
    }
}

// Looks at the top window only, so a promotion popup covered by another window counts as not
// showing. The local top keeps the controller alive during the cast, and casting null gives false.
bool TournamentsUiWindows::IsShowingPromotionPopup() const {
    const VaneUI::IWindowsManager* manager = Manager();
    const auto top = manager ? manager->GetTop() : nullptr;
    return dynamic_cast<const TournamentsAvatarsPromotionPopup*>(top.get()) != nullptr;
}

void TournamentsUiWindows::OpenMessagePopUp(const TournamentsMessagePopUp& popup) {
    VaneUI::IWindowsManager* manager = Manager();
    if (!manager) {
        return;
    }
    // Stays empty for a message with a single button, and the popup data then receives no second
    // button.
    std::optional<UiElements::VanePopupButtonData> second;
    if (popup.Second) {
        second = UiElements::VanePopupButtonData{popup.Second->TextKey, popup.Second->OnClick};
    }
    const UiElements::VanePopupData data(
        popup.TitleKey, popup.TextKey, popup.ScreenId,
        UiElements::VanePopupButtonData{popup.First.TextKey, popup.First.OnClick}, std::move(second),
        popup.OverrideSorting, popup.SortingOrder);
    manager->Open<UiElements::VanePopupController>(data, true);
}

// Without a manager nothing opens and onClosed is dropped uncalled, so a caller that waits for it
// should check IsAvailable() first.
void TournamentsUiWindows::OpenLoadingScreen(std::function<void()> onClosed) {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Open<UiElements::LoadingScreen>(std::move(onClosed), true);
    }
}

// Doesn't check that a tournament window is on top; the shared manager decides what going back
// means.
void TournamentsUiWindows::GoBack() {
    if (VaneUI::IWindowsManager* manager = Manager()) {
        manager->Back();
    }
}

} // namespace Corvane::Tallyrun::Tournaments
