/*
 * Receives the board's touch signals, checks them against the game state and the allowance rules,
 * and turns them into view signals, feedback and the two match events. The selection itself is
 * _data->ActiveCellId, shared with the rest of the game, so it may name a cell that has since left
 * the board. Clicks are resolved in OnCellClicked, while the drag handlers mostly steer the view
 * and the active cell. Hints take a separate path: they clear the selection, look for a pair and
 * hold back the highlight until scrolling stops.
 */
#include "session/selection/GameSelectionController.h"

#include "base/Exceptions.h"
#include "base/NullObject.h"
#include "core/api/MockHapticProvider.h"
#include "economy/api/NoExtendedParams.h"
#include "economy/api/NoHammerBooster.h"
#include "session/api/BoardInputCommands.h"
#include "session/api/l10n/NoSounds.h"
#include "session/api/platform/NoOnboardingAnalytics.h"

namespace Corvane::Tallyrun::Gameplay {

// The parameters are moved into the members first, so the checks must read the members. They all
// come before the first subscription, so a throw leaves no handler behind that points to a
// half-built object.
GameSelectionController::GameSelectionController(std::shared_ptr<RuntimeGameData> data, Services services)
    : _data(std::move(data)), _services(std::move(services)) {
    if (!_data) {
        throw Base::ArgumentNullException("data");
    }
    if (!_services.SignalsToGameplayReceiver) {
        throw Base::ArgumentNullException("signalsToGameplayReceiver");
    }
    if (!_services.SignalsToViewSender) {
        throw Base::ArgumentNullException("signalsToViewSender");
    }
    if (!_services.TouchTypeInfo) {
        throw Base::ArgumentNullException("touchTypeInfo");
    }
    if (!_services.BoosterFacade) {
        throw Base::ArgumentNullException("boosterFacade");
    }
    // With null objects filled in, later calls to these five need no test. The scroll and view
    // controllers get none and are tested where they are used.
    Base::DefaultTo<Boosters::NoHammerBooster>(_services.HammerBoosterController);
    Base::DefaultTo<Platform::NoOnboardingAnalytics>(_services.OnboardingAnalytics);
    Base::DefaultTo<Haptic::MockHapticProvider>(_services.HapticProvider);
    Base::DefaultTo<Sound::NoSounds>(_services.Sounds);
    Base::DefaultTo<Economy::NoExtendedParams>(_services.ExtendedParamsProvider);
    auto& receiver = *_services.SignalsToGameplayReceiver;
    // The handlers capture this, so the tokens must not outlive the controller; the destructor
    // drops them through Dispose.
    _subscriptions.push_back(receiver.SubscribeCellClicked([this](CellId id) { OnCellClicked(id); }));
    _subscriptions.push_back(receiver.SubscribeCellDrag([this](CellId id, bool n) { OnCellDrag(id, n); }));
    _subscriptions.push_back(receiver.SubscribeCellStartDrag([this](CellId id) { OnCellStartDrag(id); }));
    _subscriptions.push_back(
        receiver.SubscribeCellSelectDrag([this](CellId id, bool n) { OnCellSelectDrag(id, n); }));
    _subscriptions.push_back(receiver.SubscribeCellUndrag([this](CellId id) { OnCellUndrag(id); }));
    _subscriptions.push_back(receiver.SubscribeUnselectCells([this](UnselectReason r) { UnselectCells(r); }));
    _subscriptions.push_back(receiver.SubscribeGameWindowFocus([this](bool f) { GameWindowFocus(f); }));
}

// Clearing the scroll waits also drops their pending actions, which capture this: a hint still
// waiting for the scroll is then not shown. A second call finds both lists empty and does nothing.
void GameSelectionController::Dispose() {
    _subscriptions.clear();
    _scrollWaits.clear();
}

bool GameSelectionController::IsTouchIgnored() const {
    return _data->IsUiBlocked() || _data->IsGameOverScheduled() || _data->IsGameFinished();
}

bool GameSelectionController::IsInputAllowedFor(CellId cell) const {
    return !IsTouchIgnored() && _data->GetBoardAllowance()->IsAllowed(BoardInputCommandSelect(cell));
}

void GameSelectionController::PlaySound(std::string_view id, float delay) const {
    _services.Sounds->PlaySound(id, delay);
}

// The view is told to unselect everything before it selects the cell; the other way round the new
// selection would be cleared too. ActiveCellId is simply overwritten, without UnselectCells, so
// the flag for the add animation's delay stays as it is.
void GameSelectionController::Select(CellId cell, UnselectReason reason) {
    auto& view = *_services.SignalsToViewSender;
    view.SendUnselectAll(reason);
    view.SendSelect(cell);
    _data->ActiveCellId = cell;
    PlaySound("CellSelected", 0);
    _services.HapticProvider->OnCellSelected();
}

void GameSelectionController::SelectFirst(const BoardCellPtr& cell, CellPos position) {
    Select(cell->Id(), UnselectReason::FirstSelected);
    _services.SignalsToViewSender->SendFirstSelect(cell->Id());
    _services.OnboardingAnalytics->OnFirstCellClicked(cell->Id(), position.Row, position.Col);
}

// The click has already passed the rule for selecting; giving up the selection is a separate
// command with its own rule, and a refusal leaves the cell active.
void GameSelectionController::OnSameCellClicked(const BoardCellPtr& cell, CellPos position) {
    if (!_data->GetBoardAllowance()->IsAllowed(BoardInputCommandUnselect())) {
        return;
    }
    _services.SignalsToViewSender->SendSameSelect(cell->Id());
    UnselectCells(UnselectReason::SameCell);
    _services.OnboardingAnalytics->OnSameCellClicked(cell->Id(), position.Row, position.Col);
}

// Hammering one cell is expressed as a match of the cell with itself. The info is taken before the
// booster is reported as used, and Match is raised last, so its handlers run after OnBoosterUsed.
void GameSelectionController::Hammer(const BoardCellPtr& cell) {
    if (!_data->GetBoardAllowance()->IsAllowed(BoardInputCommandHammerUse(cell->Id()))) {
        return;
    }
    const MatchInfo info = _data->GetBoardModel()->GetMatchInfo(cell->Id(), cell->Id());
    _services.HammerBoosterController->OnBoosterUsed();
    Match(info, true);
}

void GameSelectionController::OnCellClicked(CellId cellId) {
    if (!IsInputAllowedFor(cellId)) {
        return;
    }
    const auto& board = _data->GetBoardModel();
    if (!board) {
        return;
    }
    const BoardCellPtr cell = board->FindCell(cellId);
    if (!cell) {
        return;
    }
    const CellPos position = board->FindPos(cell);
    if (!board->IsCellMatchable(*cell)) {
        return;
    }
    // Tested before the active cell is looked at: with the hammer on, a single click is enough,
    // and clicking the active cell hammers it instead of unselecting it.
    if (_services.BoosterFacade->ActiveBooster() == Boosters::BoosterType::Hammer) {
        Hammer(cell);
        return;
    }
    if (_data->ActiveCellId == cellId) {
        OnSameCellClicked(cell, position);
        return;
    }
    if (_data->ActiveCellId) {
        const CellId active = *_data->ActiveCellId;
        // The active cell may have left the board since it was chosen. Its id is then dropped
        // below and the clicked cell becomes a first selection.
        if (board->FindCell(active)) {
            const bool dragging = _services.TouchTypeInfo->Type == GameUi::TouchType::Dragging;
            const MatchInfo info = board->GetMatchInfo(active, cellId);
            // On a match the active cell is not cleared here, not even after a drag; that is left
            // to the handlers of Match.
            if (info.GetMatchKind() != MatchKind::None) {
                Match(info, false);
                return;
            }
            auto& analytics = *_services.OnboardingAnalytics;
            // Reached when the pair gives no match. Say A is active and B is clicked: if the two
            // are matchable but blocked, the event is raised and this code leaves A active; if
            // they are not, a click makes B the active cell, so the next click is paired with B.
            if (board->IsMatchable(active, cellId)) {
                OnUnsuccessfulMatch(active, cellId);
                analytics.OnFailedMatch(cellId, position.Row, position.Col);
            } else if (dragging) {
                analytics.OnNonMatchedDrag(cellId, position.Row, position.Col);
            } else {
                Select(cellId, UnselectReason::NonMatch);
                _services.SignalsToViewSender->SendNonMatch(cellId);
                analytics.OnNonMatchedClick(cellId, position.Row, position.Col);
            }
            // A drag that ends without a match gives up the selection, whichever branch ran; a
            // click keeps one active cell for the next try.
            if (dragging) {
                UnselectCells(UnselectReason::Drag);
            }
            return;
        }
        _data->ActiveCellId.reset();
    }
    SelectFirst(cell, position);
}

void GameSelectionController::OnCellStartDrag(CellId id) {
    if (!IsInputAllowedFor(id)) {
        return;
    }
    const auto& board = _data->GetBoardModel();
    const BoardCellPtr cell = board ? board->FindCell(id) : nullptr;
    if (!cell) {
        return;
    }
    // An existing selection is kept, so a drag can continue from a cell chosen earlier; the drag
    // start is sent in both cases.
    if (!_data->ActiveCellId) {
        SelectFirst(cell, board->FindPos(cell));
    }
    _services.SignalsToViewSender->SendDragStart(id);
}

void GameSelectionController::OnCellDrag(CellId id, bool isNeighbours) {
    if (!IsInputAllowedFor(id)) {
        return;
    }
    // The active cell gets no drag signal, as it is the one the drag is measured from.
    if (!_data->ActiveCellId || *_data->ActiveCellId != id) {
        _services.SignalsToViewSender->SendDrag(id, isNeighbours);
    }
}

void GameSelectionController::OnCellSelectDrag(CellId id, bool isNeighbours) {
    if (!IsInputAllowedFor(id)) {
        return;
    }
    // Moves the active cell without going through Select: nothing is unselected in the view, and
    // there is no sound or haptic feedback.
    _data->ActiveCellId = id;
    _services.SignalsToViewSender->SendDragSelectedChangeColor(id, isNeighbours);
}

void GameSelectionController::OnCellUndrag(CellId id) {
    // Tests the game state but not the allowance rules, so a rule against selecting this cell does
    // not hold back its undrag signal.
    if (IsTouchIgnored()) {
        return;
    }
    _services.SignalsToViewSender->SendUndrag(id);
}

void GameSelectionController::UnselectCells(UnselectReason reason) {
    _data->ActiveCellId.reset();
    _services.SignalsToViewSender->SendUnselectAll(reason);
    // Makes the next hint without a pair use its full delay again.
    _isNeedShowNoPairAnimations = true;
}

void GameSelectionController::GameWindowFocus(bool isFocus) {
    const auto& allowance = _data->GetBoardAllowance();
    if (!isFocus) {
        // A second loss without a regain in between replaces the rule rather
        // than stacking a second one that nothing would remove.
        if (_data->FocusLostRule) {
            allowance->RemoveRule(_data->FocusLostRule);
        }
        // The rule is kept in the shared data because the same pointer is needed to remove it.
        // Losing focus twice and regaining it once therefore ends with no rule, and a further
        // regain does nothing.
        _data->FocusLostRule = std::make_shared<BoardAllowanceRuleGameWindowFocusLost>();
        allowance->AddRule(_data->FocusLostRule);
    } else if (_data->FocusLostRule) {
        allowance->RemoveRule(_data->FocusLostRule);
        _data->FocusLostRule.reset();
    }
}

// Runs the action at once when there is no scroll controller or scrolling is disabled; otherwise
// it waits for the first notice that scrolling has stopped.
void GameSelectionController::WhenScrollingStopped(std::function<void()> action) {
    auto* scroll = _services.BoardScrollController.get();
    if (!scroll || !scroll->IsScrollEnabled()) {
        action();
        return;
    }
    auto wait = std::make_shared<Base::Subscription>();
    // The handler is held by the subscription, so a strong pointer to it in the capture would form
    // a cycle and keep both alive.
    std::weak_ptr<Base::Subscription> weakWait = wait;
    *wait = scroll->SubscribeIsScrollingChanged([this, weakWait, action = std::move(action)](bool scrolling) {
        if (scrolling) {
            return;
        }
        auto self = weakWait.lock();
        if (!self) {
            return;
        }
        // Leaving the list first makes self the owner that keeps the subscription alive while the
        // action runs. Reset comes last because it may release this very handler along with the
        // captured action.
        std::erase(_scrollWaits, self);
        action();
        self->Reset();
    });
    _scrollWaits.push_back(std::move(wait));
}

std::optional<std::pair<CellId, CellId>>
GameSelectionController::TryToHighlightPair(float delayOnAdd, bool replacePairOnExpiration,
                                            std::optional<std::pair<CellId, CellId>> tryPair) {
    auto& view = *_services.SignalsToViewSender;
    view.SendUnselectAll(UnselectReason::Hint);
    view.SendUnselectOnHint();
    // Cleared directly and not through UnselectCells, which would set the delay flag again and
    // make repeated hints without a pair wait each time.
    _data->ActiveCellId.reset();

    const auto& board = _data->GetBoardModel();
    if (!board) {
        return std::nullopt;
    }
    std::optional<std::pair<CellId, CellId>> pair;
    // The suggested pair may be out of date, so both cells must still be on the board and still
    // match. If it fails and replacePairOnExpiration is false, no search is made and the hint goes
    // to the add button.
    if (tryPair && board->FindCell(tryPair->first) && board->FindCell(tryPair->second) &&
        board->GetMatchInfo(tryPair->first, tryPair->second).GetMatchType() != MatchType::None) {
        pair = tryPair;
    } else if (!tryPair || replacePairOnExpiration) {
        if (const auto found = board->Matches().TryFindFirstPair(true)) {
            pair = std::pair<CellId, CellId>(found->CellA->Id(), found->CellB->Id());
        }
    }
    if (pair) {
        _isNeedShowNoPairAnimations = true;
        view.SendHintUnhighlightAll();
        view.SendHammerDeactivate();
        view.SendScrollToCell(pair->first);
        // The pair is captured by value, since the action may run long after this call has
        // returned.
        WhenScrollingStopped([this, shown = *pair] {
            _services.SignalsToViewSender->SendHintHighlight(shown.first, shown.second, false, 0);
            PlaySound("HintShowing", 0);
        });
        return pair;
    }
    // On an empty board the hint stops here, without pointing at the add button.
    if (!board->Cells().empty()) {
        view.SendHintUnhighlightAll();
        view.SendHammerDeactivate();
        // With delayOnAdd 2, the first hint without a pair waits 2 and the next one 0, until an
        // unselect or a found pair sets the flag again.
        SendAddShowAnimation(_isNeedShowNoPairAnimations ? delayOnAdd : 0);
        _isNeedShowNoPairAnimations = false;
    }
    return std::nullopt;
}

void GameSelectionController::SendAddShowAnimation(float delay) {
    auto act = [this, delay] {
        _services.SignalsToViewSender->SendAddShowAnimation(delay);
        _services.OnboardingAnalytics->OnAddButtonAnimation();
        PlaySound("HintAddPoints", delay);
    };
    // Both the parameter and the view controller are needed to scroll to the last cell. The
    // animation is then sent after the scroll stops, so its delay counts from there; otherwise it
    // is sent at once.
    if (_services.ExtendedParamsProvider->IsAddOnGameboardType() && _services.BoardViewController) {
        _services.SignalsToViewSender->SendScrollToCell(_services.BoardViewController->GetLastCellId());
        WhenScrollingStopped(std::move(act));
    } else {
        act();
    }
}

} // namespace Corvane::Tallyrun::Gameplay
