/*
 * Connects the digits panel of the open game window with the board's digit counter. Static window
 * events attach, swap and detach the panel; while one is attached, game and counter events are
 * passed on to it. The handlers read _digitsPanelView when they run, so a view change only has to
 * replace that pointer and the subscriptions can stay.
 */
#include "game_ui/window/digits/DigitsPanelController.h"

#include "base/Exceptions.h"
#include "core/tasks/Task.h"
#include "game_ui/window/GameWindowController.h"
#include "game_ui/window/GameWindowView.h"
#include "game_ui/window/digits/DigitsPanelView.h"
#include "records/game/DigitCountingDataManager.h"
#include "session/api/IBoardDigitCounter.h"
#include "session/api/IGameEvents.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

template <typename T> void Require(const std::shared_ptr<T>& service, const char* name) {
    if (!service) {
        throw Base::ArgumentNullException(name);
    }
}

// Null for a window of another kind, a game window without a view or a view without a panel;
// callers must handle all three alike.
DigitsPanelView* PanelOf(const VaneUI::WindowControllerPtr& window) {
    const auto game = std::dynamic_pointer_cast<GameWindowController>(window);
    GameWindowView* view = game ? game->WindowView() : nullptr;
    return view ? view->GetDigitsPanel() : nullptr;
}

} // namespace

DigitsPanelController::DigitsPanelController(Services services) : _services(std::move(services)) {
    Require(_services.AnalyticsSender, "analyticsSender");
    Require(_services.DigitCountingData, "digitCountingData");
    Require(_services.BoardDigitCounter, "boardDigitCounter");
    Require(_services.Activation, "boardDigitCounterActivation");
    Require(_services.GameEvents, "gameEvents");
    _windowOpened = VaneUI::WindowsManager::OpenWindowStatic().Subscribe(
        [this](const VaneUI::WindowControllerPtr& window, VaneUI::IWindowsManager&) {
            if (auto game = std::dynamic_pointer_cast<GameWindowController>(window)) {
                // Held weakly, so the controller does not keep a window alive; the orientation
                // handler has to lock it first.
                _gameWindow = game;
                OnGameWindowOpened(PanelOf(window));
            }
        });
    _windowClosed = VaneUI::WindowsManager::WindowClosedStatic().Subscribe(
        [this](const VaneUI::WindowControllerPtr& window, VaneUI::IWindowsManager&) {
            if (std::dynamic_pointer_cast<GameWindowController>(window)) {
                _gameWindow.reset();
                OnGameWindowClosed(PanelOf(window));
            }
        });
    // Raised after the windows followed the orientation, so the game window
    // already shows its view for it.
    _orientationChanged =
        VaneUI::WindowsManager::OrientationChangedStatic().Subscribe([this](VaneUI::VaneScreenOrientation) {
            if (const auto game = _gameWindow.lock()) {
                OnGameWindowViewChanged(PanelOf(game));
            }
        });
}

// Ends the callbacks that capture this, both the per-window ones and the three static window
// events. It does not hide a panel still on screen.
void DigitsPanelController::Dispose() {
    _subscriptions.clear();
    _windowOpened.Reset();
    _windowClosed.Reset();
    _orientationChanged.Reset();
}

void DigitsPanelController::OnGameWindowOpened(DigitsPanelView* panel) {
    // Read once per opening and kept, so that closing follows the same answer even if the
    // activation changes in between.
    _isDigitCountingPanelActivated = _services.Activation->IsDigitCountingPanelActivated();
    if (!_isDigitCountingPanelActivated || !panel) {
        return;
    }
    // Must be set before TryShowOnboarding, which uses the pointer without a test.
    _digitsPanelView = panel;
    panel->Show();
    TryShowOnboarding();
    Subscribe();
}

void DigitsPanelController::OnGameWindowClosed(DigitsPanelView* panel) {
    if (!_isDigitCountingPanelActivated) {
        return;
    }
    _subscriptions.clear();
    // The view may already be gone from the closing window; the panel remembered at opening is
    // then hidden instead.
    if (DigitsPanelView* shown = panel ? panel : _digitsPanelView) {
        shown->Hide();
    }
    _digitsPanelView = nullptr;
}

// Does nothing if the panel is the same one, so an orientation event without a new view does not
// restart it.
void DigitsPanelController::OnGameWindowViewChanged(DigitsPanelView* panel) {
    if (!IsAttached() || !panel || panel == _digitsPanelView) {
        return;
    }
    if (_digitsPanelView) {
        _digitsPanelView->Hide();
    }
    _digitsPanelView = panel;
    panel->Show();
    // The new panel missed the counter's earlier events, so it is given the digits removed so far.
    panel->StartDigitsValue(_services.BoardDigitCounter->GetRemovedDigits());
}

// Shows the popover and sends its analytics message once: the stored flag is set right after the
// popover appears, and later openings return early.
void DigitsPanelController::TryShowOnboarding() {
    auto& data = *_services.DigitCountingData;
    if (data.OnboardingShowed()) {
        return;
    }
    _digitsPanelView->ShowPopover();
    data.SetOnboardingPopoverWasShown();
    _services.AnalyticsSender->SendDigitOnboardingShownGameMessage();
}

void DigitsPanelController::Subscribe() {
    // Clears what a previous opening may have left; a doubled handler would report each removed
    // digit twice.
    _subscriptions.clear();
    auto& counter = *_services.BoardDigitCounter;
    _subscriptions.push_back(_services.GameEvents->SubscribeCellsAdded(
        [this](Core::Tasks::CancellationToken, Gameplay::CellsAddedEventData data) {
            // Cells added to an empty or absent old set mean a new stage, while cells added to
            // existing ones do not. GetIsGameFinished may be unset, which counts as not finished.
            const bool newStage = !data.OldCells || data.OldCells->empty();
            const bool finished = data.GetIsGameFinished && data.GetIsGameFinished();
            if (newStage && !finished && _digitsPanelView) {
                _digitsPanelView->PlayEndGameAnimation(_services.BoardDigitCounter->GetRemovedDigits());
            }
            // Returns a finished task, so whoever raised the event does not wait for the
            // animation.
            return Core::Tasks::CompletedTask();
        }));
    // Each digit of the pair is reported on its own, so a pair of 5 and 5 calls DigitRemoved(5)
    // twice.
    _subscriptions.push_back(counter.SubscribeDoubleNumberDisappeared([this](std::uint8_t a, std::uint8_t b) {
        if (_digitsPanelView) {
            _digitsPanelView->DigitRemoved(a);
            _digitsPanelView->DigitRemoved(b);
        }
    }));
    _subscriptions.push_back(counter.SubscribeSingeNumberDisappeared([this](std::uint8_t digit) {
        if (_digitsPanelView) {
            _digitsPanelView->DigitRemoved(digit);
        }
    }));
    _subscriptions.push_back(
        counter.SubscribeStartValuesCalculated([this](const std::vector<std::uint8_t>& finished) {
            if (_digitsPanelView) {
                _digitsPanelView->StartDigitsValue(finished);
            }
        }));
}

} // namespace Corvane::Tallyrun::GameUi
