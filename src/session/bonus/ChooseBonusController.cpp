/*
 * Runs a stage bonus from offer to effect. TryShowChooseBonusWindow decides whether an offer is
 * due and stores it in the manager before handing out the window's settings; ApplyAll later turns
 * the held, not yet granted bonuses into hints, pluses, coins and board removals. OnMatch closes
 * the cycle: it drops the stage's temporary bonuses and makes the permanent ones applicable again.
 * The manager keeps the bonus state, while this controller holds the scene's view parts, which may
 * be null, and a completion source that is replaced each time it is completed or cancelled.
 * SetupChooseBonus and ReleaseSceneParts bracket a scene.
 */
#include "session/bonus/ChooseBonusController.h"

#include "base/Exceptions.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/extensions/CoreListExt.h"
#include "core/runtime/CTime.h"
#include "core/tasks/DetachedTasks.h"
#include "session/api/BonusModificator.h"

#include <algorithm>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

// Passed to both booster counters, hints and pluses; the coin counter takes its own duration
// below.
constexpr float CounterDelay = 0.5f;
constexpr float CoinsAnimationSeconds = 0.5f;

template <class T> void Require(const std::shared_ptr<T>& service, const char* name) {
    if (!service) {
        throw Base::ArgumentNullException(name);
    }
}

// The size test keeps the iterator from moving before begin(). A list of five yields the elements
// at 2, 3 and 4; three or fewer come back whole.
std::vector<BonusModificatorData> LastThree(const std::vector<BonusModificatorData>& list) {
    const auto first = list.size() > 3 ? list.end() - 3 : list.begin();
    return {first, list.end()};
}

// RemoveRows takes this set before and after its change, and the difference tells which digits
// vanished.
std::set<std::uint8_t> DigitsOnBoard(const BoardModel& board) {
    std::set<std::uint8_t> digits;
    for (const auto& cell : board.ActiveCells()) {
        digits.insert(cell->Number());
    }
    return digits;
}

// Completes when the views have called back once per cell.
class CallbackCountdown {
public:
    // A count of zero never completes, because Tick then does nothing. RemoveNumbers returns
    // before making one when no cell was closed.
    explicit CallbackCountdown(std::size_t count) : _left(count) {}
    void Tick() {
        // The first test keeps a surplus call from wrapping the unsigned counter. With a count of
        // 2, the first tick leaves 1, the second completes the task and a third is ignored.
        if (_left > 0 && --_left == 0) {
            _done.TrySetResult();
        }
    }
    Core::Tasks::Task<> Done() const { return _done.GetTask(); }

private:
    std::size_t _left;
    Core::Tasks::TaskCompletionSource<> _done;
};

} // namespace

// The locker is copied from _services, not from the parameter, which has been moved from by then.
// This relies on _services being declared before _composedLocker.
ChooseBonusController::ChooseBonusController(Services services)
    : _services(std::move(services)), _composedLocker(_services.UiLocker) {
    Require(_services.Manager, "bonusModificatorManager");
    Require(_services.Catalog, "bonusModificatorCatalog");
    Require(_services.GameProfileManager, "gameProfileManager");
    Require(_services.UserProfileManager, "userProfileManager");
    Require(_services.SignalsToViewSender, "signalsToViewSender");
    Require(_services.CoinsFacade, "coinsFacade");
    Require(_services.ExtendedParamsProvider, "extendedParamsProvider");
    Require(_services.VaneAppController, "vaneAppController");
    Require(_services.GameModelManager, "gameModelManager");
    Require(_services.GameEventsInvoker, "gameEventsInvoker");
    Require(_services.BoardDigitCounter, "boardDigitCounter");
}

void ChooseBonusController::ReleaseSceneParts() {
    _bonusTagContainerView.reset();
    _animatedCoinsValueProvider.reset();
    _addsAnimationController.reset();
    _hintsAnimationController.reset();
    _services.UiLocker = _composedLocker;
    // A board still waiting for the window's end ends its wait with its
    // scene: the waiting routine holds the scene's board, which holds this
    // controller, which holds the wait.
    std::exchange(_windowTaskCompletionSource, Core::Tasks::TaskCompletionSource<bool>()).TrySetCanceled();
}

void ChooseBonusController::SetupChooseBonus(
    std::shared_ptr<IBonusModificatorTagContainerView> bonusTagContainerView,
    std::shared_ptr<Tallyrun::Coins::IAnimatedCoinsValueProvider> animatedCoinsValueProvider,
    std::shared_ptr<Boosters::IBoosterAnimationController> addsAnimationController,
    std::shared_ptr<Boosters::IBoosterAnimationController> hintsAnimationController,
    std::shared_ptr<GameUiLocker> gameUiLocker) {
    _bonusTagContainerView = std::move(bonusTagContainerView);
    _animatedCoinsValueProvider = std::move(animatedCoinsValueProvider);
    _addsAnimationController = std::move(addsAnimationController);
    _hintsAnimationController = std::move(hintsAnimationController);
    // Unlike the view parts above, which a null argument clears, a null locker leaves the present
    // one in place.
    if (gameUiLocker) {
        _services.UiLocker = std::move(gameUiLocker);
    }
    auto shown = _services.Manager->GetBonusModificatorList(false);
    if (!_services.ExtendedParamsProvider->GetChooseBonusShowCommonTagsEnabled()) {
        // Filters a copy for display; the manager still holds the temporary bonuses and they still
        // take effect.
        std::erase_if(shown, [](const BonusModificatorData& bonus) { return !bonus.IsPermanent; });
    }
    if (_bonusTagContainerView) {
        // The second argument counts the bonuses left after the filter, not the tags passed: with
        // five left, three tags go along with the number 5.
        _bonusTagContainerView->Setup(LastThree(shown), static_cast<std::int32_t>(shown.size()));
    }
}

Core::Tasks::Task<> ChooseBonusController::OnMatch(Core::Tasks::CancellationToken,
                                                   const MatchEventData& data) {
    auto& manager = *_services.Manager;
    // The end of the game is tested first, so a match that both clears the field and finishes the
    // game drops the permanent bonuses too.
    if (data.GetIsGameFinished && data.GetIsGameFinished()) {
        if (_bonusTagContainerView) {
            _bonusTagContainerView->HideAllTags();
        }
        manager.ClearBonusModificator();
    } else if (data.MatchInfo.FieldCleared()) {
        std::vector<BonusModificatorData> dropped;
        for (const auto& bonus : manager.GetBonusModificatorList(false)) {
            if (!bonus.IsPermanent) {
                dropped.push_back(bonus);
            }
        }
        // Must precede the HideTags call, which reads the list again to pass the bonuses that
        // remain.
        manager.RemoveBonusModificators(dropped);
        if (_bonusTagContainerView) {
            _bonusTagContainerView->HideTags(LastThree(manager.GetBonusModificatorList(false)), dropped);
        }
        // What is left now is permanent. Clearing the granted marks lets ApplyAll give these
        // bonuses again for the next stage.
        manager.SetAllBonusNotGranted();
    }
    return Core::Tasks::CompletedTask();
}

std::optional<ChooseBonusWindowSettings>
ChooseBonusController::TryShowChooseBonusWindow(std::int32_t stageNum) {
    const auto& params = *_services.ExtendedParamsProvider;
    auto& manager = *_services.Manager;
    // Reaching the required number of finished levels exactly is enough.
    if (!params.GetChooseBonusEnabled() ||
        _services.UserProfileManager->TotalFinishedLevels() < params.GetChooseBonusFinishes()) {
        return std::nullopt;
    }
    const double hoursSinceInstall =
        (Core::CTime::Now() - _services.VaneAppController->InstallDate()).TotalHours();
    if (hoursSinceInstall < params.GetChooseBonusStartHoursDelay() || manager.IsStageGranted()) {
        return std::nullopt;
    }

    std::vector<BonusModificatorData> offers;
    // Both parts are needed to resume an offer; if either is empty, a new one is drawn and
    // overwrites them.
    if (!manager.CurrentBonusesState().empty() && !manager.CurrentBonuses().empty()) {
        // An offer interrupted earlier is shown again unchanged.
        offers = manager.CurrentBonuses();
    } else {
        const auto board = _services.GameModelManager->Model();
        offers = manager.GenerateBonusModificator(3, stageNum, board ? board->Height() : 0);
        manager.SetCurrentBonuses(offers);
        // One byte per card. Being non-empty, the state also marks the offer as open for the test
        // above.
        manager.SetCurrentBonusesState(Serialization::Bytes(3, 0));
    }
    if (offers.size() != 3) {
        // A short offer is never shown, so it must not stay open: kept, it
        // would be taken up again at every later stage instead of a fresh draw.
        manager.SetCurrentBonuses({});
        manager.SetCurrentBonusesState({});
        // Closes the stage, so later calls return early until NewStageStarted resets the mark.
        manager.SetIsStageGranted(true);
        ShowAllBonusesAsync(params.GetChooseBonusAnimationEnabled());
        return std::nullopt;
    }
    // The callback keeps a plain pointer to this controller, so it must not be called after the
    // controller is gone.
    return ChooseBonusWindowSettings{std::move(offers), _services.Catalog, _services.Manager,
                                     _bonusTagContainerView,
                                     [this](bool animated) { ShowAllBonusesAsync(animated); }};
}

void ChooseBonusController::ShowAllBonusesAsync(bool animated) {
    Core::Tasks::Forget(ApplyAll(this, animated));
}

Core::Tasks::Task<> ChooseBonusController::ApplyAll(ChooseBonusController* self, bool animated) {
    // A local copy, because a scene change during one of the awaits below can replace the member.
    // Lock and Unlock must reach the same locker.
    const auto locker = self->Locker();
    if (locker) {
        locker->Lock(self);
    }
    // Holds an exception until the input is unlocked and the waiters are released, then it is
    // rethrown.
    std::exception_ptr failure;
    try {
        auto& manager = *self->_services.Manager;
        std::vector<BonusModificatorType> kinds;
        // The manager's results already combine a kind's not granted bonuses, so one pass per kind
        // is enough: two Coins bonuses of 10 and 20 become a single AddCoins(30).
        for (const auto& bonus : manager.GetBonusModificatorList(true)) {
            Extensions::CoreListExt::AddOnce(kinds, TypeOf(bonus));
        }
        for (const auto kind : kinds) {
            switch (kind) {
            case BonusModificatorType::ExtraHint:
                co_await self->AddExtraHints(manager.GetResultBonusExtraHints(), animated);
                break;
            case BonusModificatorType::Coins:
                co_await self->AddCoins(manager.GetResultBonusCoins(), animated);
                break;
            case BonusModificatorType::RemoveNumbers:
                co_await self->RemoveNumbers(manager.GetResultBonusRemoveNumbers(), animated);
                break;
            case BonusModificatorType::ExtraPlus:
                co_await self->AddExtraPluses(manager.GetResultBonusExtraPluses(), animated);
                break;
            case BonusModificatorType::Field: {
                const auto board = self->_services.GameModelManager->Model();
                co_await self->RemoveRows(manager.GetResultBonusRemoveRows(board ? board->Height() : 0),
                                          animated);
                break;
            }
            // The continue goes to the next kind, not just out of the switch, and so skips the
            // marking below.
            default:
                // Score acts through the multiplier and stays not granted.
                continue;
            }
            // Has to follow the reading of the amount: the sums leave out granted bonuses, so
            // marking first would apply nothing.
            manager.SetBonusTypeGranted(kind);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (locker) {
        locker->Unlock(self);
    }
    // The fresh source is in place before the old one completes, so a waiter that resumes and
    // waits again gets the next application, not this finished one.
    auto finished =
        std::exchange(self->_windowTaskCompletionSource, Core::Tasks::TaskCompletionSource<bool>());
    finished.TrySetResult(true);
    if (failure) {
        // Kinds not applied stay not granted and apply at the next application.
        std::rethrow_exception(failure);
    }
}

Core::Tasks::Task<> ChooseBonusController::AddExtraHints(std::int32_t count, bool animated) {
    auto& profile = *_services.UserProfileManager;
    const std::int32_t before = profile.Hints();
    profile.SetHints(before + count);
    // Compares and animates to the value the profile reports after the change, not to before +
    // count.
    if (profile.Hints() != before && animated && _hintsAnimationController) {
        return _hintsAnimationController->Animate(before, profile.Hints(), CounterDelay);
    }
    if (_hintsAnimationController) {
        _hintsAnimationController->UpdateView();
    }
    return Core::Tasks::CompletedTask();
}

Core::Tasks::Task<> ChooseBonusController::AddExtraPluses(std::int32_t count, bool animated) {
    auto& profile = *_services.GameProfileManager;
    const std::int32_t before = profile.Data().AddsLeft();
    // The count goes into StageBonusAdds, but the counter shows AddsLeft, so both ends of the
    // animation are read from there.
    profile.Change([count](Data::GameProfileData& data) { data.StageBonusAdds += count; });
    const std::int32_t after = profile.Data().AddsLeft();
    if (after != before && animated && _addsAnimationController) {
        return _addsAnimationController->Animate(before, after, CounterDelay);
    }
    if (_addsAnimationController) {
        _addsAnimationController->UpdateView();
    }
    return Core::Tasks::CompletedTask();
}

Core::Tasks::Task<> ChooseBonusController::AddCoins(std::int32_t count, bool animated) {
    if (count == 0) {
        co_return;
    }
    // The local copy keeps the counter alive across the await even if ReleaseSceneParts resets the
    // member meanwhile.
    if (const auto counter = _animatedCoinsValueProvider) {
        const std::int32_t shown = counter->Count();
        // Starts from the number on display: showing 100 with a count of 20, it runs to 120.
        // Without animation the call is still made, with zero duration, and the coins are credited
        // after it.
        co_await counter->Animate(shown, shown + count, animated ? CoinsAnimationSeconds : 0.0f);
    }
    _services.CoinsFacade->AddCoins(count, Tallyrun::Coins::CoinsCountChangeType::Other);
}

Core::Tasks::Task<> ChooseBonusController::RemoveNumbers(const std::set<std::uint8_t>& digits,
                                                         bool animated) {
    const auto board = _services.GameModelManager->Model();
    if (digits.empty() || !board) {
        return Core::Tasks::CompletedTask();
    }
    std::vector<CellId> ids;
    for (const auto& cell : board->Cells()) {
        // Closed cells are skipped, so the ids list just what this call closed and the countdown
        // matches it.
        if (!cell->IsClosed() && digits.contains(cell->Number())) {
            cell->Close();
            ids.emplace_back(cell->Id());
        }
    }
    // Also a digit with no open cell left: the counter hears of every one.
    for (const auto digit : digits) {
        _services.BoardDigitCounter->InvokeSingeNumberDisappeared(digit);
    }
    // Saved before the animation starts, so the stored board doesn't depend on the animation
    // finishing.
    _services.GameModelManager->Save();
    if (ids.empty() || !animated) {
        return Core::Tasks::CompletedTask();
    }
    // The count is read before ids is moved into the signal. The callback shares ownership, which
    // keeps the countdown alive after this method returns.
    auto countdown = std::make_shared<CallbackCountdown>(ids.size());
    auto done = countdown->Done();
    _services.SignalsToViewSender->SendRemoveNumberBonusAnimation(std::move(ids),
                                                                  [countdown] { countdown->Tick(); });
    return done;
}

Core::Tasks::Task<> ChooseBonusController::RemoveRows(const std::vector<std::int32_t>& rows, bool animated) {
    const auto board = _services.GameModelManager->Model();
    if (rows.empty() || !board) {
        return Core::Tasks::CompletedTask();
    }
    std::vector<std::int32_t> onBoard;
    // Drops the top row and indexes outside the board, keeping the order: with height 5, rows 4,
    // 3, 0 and 7 become 4 and 3.
    std::ranges::copy_if(rows, std::back_inserter(onBoard),
                         [height = board->Height()](std::int32_t row) { return row > 0 && row < height; });
    if (onBoard.empty()) {
        return Core::Tasks::CompletedTask();
    }
    // Removed cells, displaced cells and the digits present are collected while the board is still
    // whole; after the lines go, the row indexes no longer describe it.
    CellSequence removed;
    for (const auto row : onBoard) {
        const auto cells = board->EnumerateCellsRow(row);
        removed.insert(removed.end(), cells.begin(), cells.end());
    }
    CellSequence displaced = board->GetDisplacedCellsBeforeMatch(onBoard).value_or(CellSequence{});
    const auto before = DigitsOnBoard(*board);
    for (const auto& [cell, pos] : removed) {
        if (!cell->IsClosed()) {
            cell->Close();
        }
    }
    // The manager lists rows from the bottom up, so removing one leaves the indexes of those still
    // to go unchanged.
    for (const auto row : onBoard) {
        board->RemoveLine(row);
    }
    const auto after = DigitsOnBoard(*board);
    // Reports a digit just when its last cell went: with 1, 4 and 7 before and 1 and 7 after, 4 is
    // reported.
    for (const auto digit : before) {
        if (!after.contains(digit)) {
            _services.BoardDigitCounter->InvokeSingeNumberDisappeared(digit);
        }
    }
    _services.GameModelManager->Save();
    if (!animated) {
        return Core::Tasks::CompletedTask();
    }
    RowsRemovedData data;
    data.RuntimeStepIdx = 0;
    data.RemovedCells = std::move(removed);
    data.DisplacedCells = std::move(displaced);
    // Captures the invoker by shared pointer rather than this controller, so the callback doesn't
    // depend on the controller's lifetime.
    data.OnComplete = [events = _services.GameEventsInvoker] {
        events->InvokeRowRemovalProcessed(RowRemovalProcessedData{0, false});
    };
    return _services.GameEventsInvoker->InvokeRowsRemoved({}, std::move(data));
}

std::int32_t ChooseBonusController::GetScoreMultiplier() const {
    if (_services.GameModelManager->GameType() != GameType::Default) {
        return 1;
    }
    return _services.Manager->GetResultBonusScoreMultiplier();
}

std::optional<std::string> ChooseBonusController::TryGetBonuses(bool rewarded) const {
    std::string text;
    for (const auto& bonus : _services.Manager->GetBonusModificatorList(false)) {
        // A bonus appears under one value of the flag, so the two calls together cover the valid
        // ones without repeating any.
        if (bonus.IsRewarded != rewarded || !IsValidBonus(bonus)) {
            continue;
        }
        if (!text.empty()) {
            text += ",";
        }
        text += bonus.IsPermanent ? "Permanent" : "";
        text += rewarded ? GetRewardedSubEnumType(bonus) : GetSubEnumType(bonus);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
