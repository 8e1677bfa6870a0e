/*
 * Connects the tutorial's signals with its window: hand hints, bottom texts, input blocking, the
 * add and skip buttons, and the change to the win screen. The current hint and texts are kept here
 * and not just in the view, so a hand can be resumed after the window was covered and a
 * replacement view can show the same texts. View signals end with each unsubscribe, while text
 * signals last until the unload. Open supplies the settings from which OnSubscribe takes its
 * signals, so it must come first.
 */
#include "game_ui/window/tutorial/TutorialWindowController.h"

#include "core/di/TypeKey.h"
#include "core/log/Logging.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RoutineDelays.h"
#include "engine/Screen.h"
#include "engine/core/RoutineManager.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "game_ui/window/tutorial/TutorialWindowServices.h"
#include "game_ui/window/win/WinScreenController.h"
#include "game_ui/window/win/WinScreenSettings.h"
#include "l10n/LocalizedTextTextField.h"
#include "menus/api/SkipTutorialSettings.h"
#include "session/api/IBoardView.h"
#include "session/api/IBoardViewController.h"
#include "session/api/ISignalsToGameplaySender.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// Seconds the board takes to fade out under the result window.
constexpr float BoardFadeOut = 0.3f;

// The middle of a cell's view on the screen, as a share of the screen.
std::optional<Engine::Vector2> ViewportOf(const Engine::Transform* cell) {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // No cell, or a screen without a size, gives no point, which also rules out a division by
    // zero. The caller then shows no hand.
    if (!cell || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    Engine::Vector3 world = cell->position();
    // A rect's position is its pivot, which need not be its middle, so the middle is taken from
    // two opposite corners: (100, 200) and (180, 280) give (140, 240).
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(cell)) {
        const auto corners = rect->GetWorldCorners();
        world = (corners[0] + corners[2]) * 0.5f;
    }
    // World units count as pixels here: (140, 240) on a screen of 400 by 800 gives (0.35, 0.3).
    return Engine::Vector2{world.x / width, world.y / height};
}

} // namespace

// The services are looked up once, here, so they must be in place before the window is made; the
// methods below rely on them.
TutorialWindowController::TutorialWindowController() : _services(TutorialWindowServices::Find()) {}

TutorialWindowController::~TutorialWindowController() = default;

void TutorialWindowController::Open(const TutorialWindowSettings& value) {
    _settings = value;
    // Settings without a receiver fall back to the one in the services. This changes the window's
    // own copy and not the caller's settings.
    if (!_settings->SignalsReceiver) {
        _settings->SignalsReceiver = _services->SignalsReceiver;
    }
}

// ---- subscriptions ----

std::function<void()> TutorialWindowController::Guarded(void (TutorialWindowController::*action)()) {
    // Wraps a method for callbacks that may fire late, such as the delayed hand hints. The lambda
    // holds _alive weakly and drops the call once that has expired, before it touches this. A
    // window that is only hidden still gets the call, so the methods check for the view
    // themselves.
    return [this, alive = std::weak_ptr<int>(_alive), action] {
        if (!alive.expired())
            (this->*action)();
    };
}

void TutorialWindowController::OnSubscribe() {
    Manager()->SetOnEscape(Guarded(&TutorialWindowController::Skip));
    SubscribeView();
    if (_settings && _settings->SignalsReceiver) {
        auto& signals = *_settings->SignalsReceiver;
        auto& s = _viewSignals;
        // Drops the handles of an earlier subscribe first, so a window shown again does not handle
        // each signal twice.
        s.clear();
        s.push_back(signals.SubscribeAddShowAnimation([this](float delay) {
            if (TutorialWindowView* view = View())
                view->AddShowAnimation(delay);
        }));
        s.push_back(signals.SubscribeShowHandAtCells(
            [this](Gameplay::CellId a, Gameplay::CellId b) { OnShowHandsAtCells(a, b); }));
        s.push_back(signals.SubscribeStopHandsAnimations([this] { OnStopHandsAnimations(); }));
        s.push_back(signals.SubscribeBlockUi([this](bool blocking) { BlockUi(blocking); }));
        // New cells mean that the add hint has served its purpose. Clearing the flag keeps the
        // hand from being resumed on the next show or turn of the screen.
        s.push_back(signals.SubscribeAppearNew(
            [this](GameUi::NewCellAppearInfo) { _isShowingAddButtonHint = false; }));
        s.push_back(
            signals.SubscribeEndGameAnimation([this](float delay, bool) { OnEndGameAnimation(delay); }));
        s.push_back(signals.SubscribeBoardInitialized([this] { OnBoardInitialized(); }));
        // The texts and the add hint follow the tutorial while the window is
        // hidden too, so they stay subscribed once until the unload.
        _textSignals.clear();
        // The tooltip's text is ignored; the window answers this signal with the hand at the add
        // button alone.
        _textSignals.push_back(signals.SubscribeShowHintTooltip(
            [this](std::optional<std::string>, float delay) { OnShowHintTooltip(delay); }));
        _textSignals.push_back(signals.SubscribeShowBottomText(
            [this](std::string title, std::string description, std::string step) {
                OnShowBottomText(title, description, step);
            }));
        _textSignals.push_back(signals.SubscribeHideBottomText([this] { OnHideBottomText(); }));
    }
    // Brings back a hand that was stopped when the window was covered. OnUnsubscribe stops the
    // animation but keeps the cells, whereas OnStopHandsAnimations clears them, so a hint that the
    // tutorial itself ended does not return.
    if (_cellForHand1 && _cellForHand2) {
        _services->Routines->StartCor(Engine::RoutineDelays::AfterSeconds(
            HandResumeDelay, Guarded(&TutorialWindowController::ResumeHandAtCells)));
    }
    if (_isShowingAddButtonHint) {
        _services->Routines->StartCor(Engine::RoutineDelays::AfterSeconds(
            HandResumeDelay, Guarded(&TutorialWindowController::ResumeHandAtAdd)));
    }
}

void TutorialWindowController::SubscribeView() {
    TutorialWindowView* view = View();
    if (!view) {
        return;
    }
    view->Subscribe(Guarded(&TutorialWindowController::Add), Guarded(&TutorialWindowController::Skip));
}

void TutorialWindowController::OnUnsubscribe() {
    _viewSignals.clear();
    if (TutorialWindowView* view = View()) {
        view->StopHandAnimations();
    }
    Manager()->SetOnEscape({});
}

void TutorialWindowController::OnUnload() {
    _textSignals.clear();
    _viewSignals.clear();
}

void TutorialWindowController::OnShow(bool playAnimation, std::function<void()> onComplete) {
    WindowControllerBase::OnShow(playAnimation, std::move(onComplete));
    TutorialWindowView* view = View();
    // Only the label changes outside the install placement; the button still runs Skip.
    if (view && !_services->Tutorial->IsInstallPlacement() && view->SkipButton()) {
        if (auto* label = view->SkipButton()
                              ->gameObject()
                              ->GetComponentInChildren<Localization::LocalizedTextTextField>()) {
            label->SetKeyProperty(_DoneKey);
        }
    }
    // The lambda captures the board's controller and not this, so it does not need the window to
    // exist when it runs.
    Core::GamehostMainThreadDispatcher::EnqueueStatic(
        [board = _services->BoardViewController] { board->AnimateAppear(); });
}

void TutorialWindowController::OnViewChange(VaneUI::IWindowView* oldView, VaneUI::IWindowView* newView) {
    auto* previous = dynamic_cast<TutorialWindowView*>(oldView);
    auto* next = dynamic_cast<TutorialWindowView*>(newView);
    // With only one of the two views present there is no place or content to hand over.
    if (!previous || !next) {
        return;
    }
    // The new view takes the old one's position among its siblings, so it stays in front of and
    // behind the same windows.
    next->transform()->SetSiblingIndex(previous->transform()->GetSiblingIndex());
    // The texts came with an earlier signal that is not sent again for a new view, so they are
    // shown from the stored copies.
    next->ShowBottomText(_titleText, _descriptionText, _stepText, true);
}

void TutorialWindowController::OnOrientationChanged(VaneUI::VaneScreenOrientation) {
    if (!_isShowingAddButtonHint) {
        return;
    }
    // The turn can move the add button, so the hand is stopped at once and shown afresh after the
    // delay.
    if (TutorialWindowView* view = View()) {
        view->StopHandAnimations();
    }
    _services->Routines->StartCor(Engine::RoutineDelays::AfterSeconds(
        HandResumeDelay, Guarded(&TutorialWindowController::ResumeHandAtAdd)));
}

// ---- the view signals ----

bool TutorialWindowController::IsDragSelectEnabled() const {
    return _services->Params->GetIsDragSelectEnabled();
}

void TutorialWindowController::OnShowHandsAtCells(Gameplay::CellId a, Gameplay::CellId b) {
    // Stored before the view and the board are checked, so a hint that cannot be shown now can
    // still be picked up by ResumeHandAtCells.
    _cellForHand1 = a;
    _cellForHand2 = b;
    TutorialWindowView* view = View();
    const IBoardView* board = _services->BoardViewController->View();
    if (!view || !board) {
        return;
    }
    const auto first = ViewportOf(board->FindCellView(a));
    const auto second = ViewportOf(board->FindCellView(b));
    if (!first || !second) {
        return;
    }
    // The hand demonstrates the gesture that the player can use, so it slides from cell to cell
    // only when drag selection is on.
    if (IsDragSelectEnabled()) {
        view->ShowHandAtCellsSlide(*first, *second);
    } else {
        view->ShowHandAtCells(*first, *second);
    }
}

void TutorialWindowController::OnStopHandsAnimations() {
    if (TutorialWindowView* view = View()) {
        view->StopHandAnimations();
    }
    // Clearing the fields that OnSubscribe reads makes this stop final, unlike the one in
    // OnUnsubscribe.
    _cellForHand1.reset();
    _cellForHand2.reset();
    _isShowingAddButtonHint = false;
}

void TutorialWindowController::OnShowHintTooltip(float delay) {
    // Set whether or not there is a view: the signal also arrives while the window is hidden, and
    // OnSubscribe then resumes the hint from this flag.
    _isShowingAddButtonHint = true;
    if (TutorialWindowView* view = View()) {
        view->ShowHandAtAddButton(delay);
    }
}

void TutorialWindowController::BlockUi(bool isBlocking) {
    TutorialWindowView* view = View();
    if (!view) {
        return;
    }
    if (isBlocking) {
        // Input off, hands stopped, buttons let go.
        view->Unsubscribe();
        // A do-nothing action replaces Skip, so the escape key cannot open the skip popup while
        // the window is blocked.
        Manager()->SetOnEscape([] {});
        return;
    }
    // Undoes both halves of the block: the first call restores the view's input, the second hooks
    // up the buttons that were let go. The escape action is then put back as OnSubscribe set it.
    view->Subscribe();
    SubscribeView();
    Manager()->SetOnEscape(Guarded(&TutorialWindowController::Skip));
}

void TutorialWindowController::OnShowBottomText(const std::string& title, const std::string& description,
                                                const std::string& step) {
    // Kept even when there is no view, for OnViewChange to show later.
    _titleText = title;
    _descriptionText = description;
    _stepText = step;
    if (TutorialWindowView* view = View()) {
        view->ShowBottomText(title, description, step, false);
    }
}

void TutorialWindowController::OnHideBottomText() {
    if (TutorialWindowView* view = View()) {
        view->HideBottomText();
    }
}

// The borders are set up from the board's scroll content, so this waits for the signal that the
// board is ready.
void TutorialWindowController::OnBoardInitialized() {
    TutorialWindowView* view = View();
    if (view) {
        view->SetupBorders(_services->BoardViewController->ScrollContent());
    }
}

void TutorialWindowController::OnEndGameAnimation(float delay) {
    if (TutorialWindowView* view = View()) {
        view->StartEndGameOverlayAnimation(Gameplay::GameType::Tutorial, delay);
    }
}

void TutorialWindowController::ResumeHandAtCells() {
    // Checked again because the call comes after a delay, in which the hint may have been stopped
    // or the view lost.
    if (!View() || !_cellForHand1 || !_cellForHand2) {
        return;
    }
    // The old animation is stopped first, so that two hands never play at once.
    View()->StopHandAnimations();
    OnShowHandsAtCells(*_cellForHand1, *_cellForHand2);
}

void TutorialWindowController::ResumeHandAtAdd() {
    if (!View()) {
        return;
    }
    View()->StopHandAnimations();
    View()->ShowHandAtAddButton(TutorialShowHandAtAddDelay);
}

// ---- buttons ----

void TutorialWindowController::Add() {
    // The flag goes up at the first tap, so a quick second tap does not send gameplay another
    // click.
    if (_addUsed) {
        return;
    }
    _addUsed = true;
    if (TutorialWindowView* view = View()) {
        view->StopHandAnimations();
        view->HideAdd();
    }
    if (_settings && _settings->SignalsToGameplay) {
        _settings->SignalsToGameplay->SendAddPointsClick();
    }
}

void TutorialWindowController::Skip() {
    // The popup is found by name, so this controller does not depend on its class. If the name is
    // unknown, a warning is logged and the tutorial simply goes on.
    const std::optional<Core::TypeKey> popup = Core::TypeKey::ForName(SkipTutorialWindowType);
    if (!popup) {
        Log::Write(Log::LogType::Warning, std::string("[Tutorial] No window ") + SkipTutorialWindowType +
                                              " is known; the tutorial cannot be skipped.");
        return;
    }
    // Nothing is skipped here. The popup receives gameplay's sender, or null when the window has
    // no settings, and takes it from there.
    const Menus::SkipTutorialSettings settings{nullptr, [] {},
                                               _settings ? _settings->SignalsToGameplay : nullptr};
    Manager()->OpenWithArgument(*popup, VaneUI::IWindowsManager::HandOver(settings), nullptr, true);
}

// ---- the result ----

void TutorialWindowController::OpenWinScreen(const WinScreenSettings& settings) {
    _services->HideSceneCanvas();
    Manager()->Open<WinScreenController>(settings, false);
    if (Engine::CanvasGroup* fade = _services->BoardViewController->CanvasGroup()) {
        // The fade can only be seen on an active object with its group enabled, so both are
        // switched on before the alpha runs to 0 over 0.3 seconds. The win screen is already open
        // by then, and the board fades away under it.
        fade->gameObject()->SetActive(true);
        fade->SetEnabled(true);
        Engine::Tweens::Alpha(fade, 0, BoardFadeOut);
    }
}

} // namespace Corvane::Tallyrun::GameUi
