/*
 * Holds the state of one running game and answers the questions that decide whether it goes on.
 * RuntimeGameData takes its configuration and board from the managers once, at construction, and
 * GameControllerUtils reads the current board and profile through it at each call. IsGameWon
 * builds on the other queries: the pair search feeds IsAutoGameOver, and the progress snapshot
 * feeds the mode's target test.
 */
#include "base/Exceptions.h"
#include "core/tasks/Yield.h"
#include "session/state/GameControllerUtils.h"
#include "session/state/RuntimeGameData.h"

namespace Corvane::Tallyrun::Gameplay {

RuntimeGameData::RuntimeGameData(Services services, std::shared_ptr<GameUiLocker> uiLocker,
                                 std::shared_ptr<BoardAllowance> boardAllowance)
    : _services(std::move(services)), _uiLocker(std::move(uiLocker)),
      _boardAllowance(std::move(boardAllowance)) {
    // The two managers are used below and in later methods without a test, so they must exist from
    // the start. The other services used here may be null and are tested at each use.
    if (!_services.GameProfileManager) {
        throw Base::ArgumentNullException("gameProfileManager");
    }
    if (!_services.GameModelManager) {
        throw Base::ArgumentNullException("gameModelManager");
    }
    if (!_uiLocker) {
        throw Base::ArgumentNullException("uiLocker");
    }
    if (!_boardAllowance) {
        throw Base::ArgumentNullException("boardAllowance");
    }
    _config = _services.GameProfileManager->GameSettings();
    if (!_config) {
        _config = std::make_shared<const GameSettings>();
    }
    Width = _config->Width();
    _boardModel = _services.GameModelManager->Model();
    // Taken once: a board set later through SetBoardModel does not change the answer. A missing
    // board counts as no progress.
    _hasProgress = _boardModel && !_boardModel->Cells().empty();
}

IsGameFinishedQuery RuntimeGameData::GetIsGameFinishedQuery() const {
    // Captures the shared flags, not this, so the query outlives the object and still sees later
    // changes to either flag.
    return [end = _end] { return end->IsGameOverScheduled || end->IsGameFinished; };
}

bool RuntimeGameData::IsAddOnGameBoard() const {
    return _services.ExtendedParamsProvider && _services.ExtendedParamsProvider->IsAddOnGameboardType();
}

bool RuntimeGameData::IsTutorial() const {
    return _services.GameModelManager->GameType() == GameType::Tutorial;
}

GameControllerUtils::GameControllerUtils(std::shared_ptr<RuntimeGameData> data) : _data(std::move(data)) {
    if (!_data) {
        throw Base::ArgumentNullException("data");
    }
}

bool GameControllerUtils::PairExistsOrEmpty() const {
    const auto& board = _data->GetBoardModel();
    // A missing board counts like an empty one, which keeps IsAutoGameOver from ending a game that
    // has nothing to search.
    if (!board || board->Height() == 0) {
        return true;
    }
    return board->Matches().TryFindFirstPair(false).has_value();
}

bool GameControllerUtils::IsAutoGameOver() const {
    // Both must fail: with no pair but one add left the game goes on; with none left it is over.
    return !PairExistsOrEmpty() && _data->GetServices().GameProfileManager->Data().AddsLeft() < 1;
}

LevelProgressInfo GameControllerUtils::GetLevelProgressInfo() const {
    const auto& profile = _data->GetServices().GameProfileManager->Data();
    const auto& board = _data->GetBoardModel();
    // Without a board the snapshot shows one open cell, so it differs from a cleared board, which
    // counts 0.
    std::int32_t open = 1;
    std::int32_t closed = 0;
    if (board) {
        open = 0;
        for (const auto& cell : board->Cells()) {
            if (!cell->IsClosed()) {
                ++open;
            }
        }
        // Derived, not counted: 40 interactive cells with 12 open give 28 closed. This holds only
        // while each open cell is also an interactive one.
        closed = board->InteractiveCellsCount() - open;
    }
    return LevelProgressInfo(profile.UserScore, open, closed, profile.TotalCountPairs, profile.AddsLeft(),
                             profile.TotalAddsUsed, profile.AverageSecondOnMatch);
}

// Test has_value() before reading the result: an optional that holds false, a lost game, is itself
// true in a condition.
std::optional<bool> GameControllerUtils::IsGameWon(bool isFieldClear) const {
    const auto& services = _data->GetServices();
    const GameType type = services.GameModelManager->GameType();
    if (type == GameType::Tutorial && isFieldClear) {
        return true;
    }
    // The field clear has counted itself into Clears before it asks, so the
    // default game ends at its 100th clear.
    if (type == GameType::Default && isFieldClear && services.ExtendedParamsProvider &&
        services.ExtendedParamsProvider->GetChooseBonusEnabled() &&
        services.GameProfileManager->Data().Clears + 1 >= 101) {
        // With Clears at 99 the sum is 100 and the checks below decide; with Clears at 100 it is
        // 101 and the game is won.
        return true;
    }
    // The progress snapshot, which walks all cells, is built only when a strategy exists to judge
    // it.
    if (services.GameStrategyManager && services.GameStrategyManager->GetGameModeStrategy() &&
        services.GameStrategyManager->GetGameModeStrategy()->IsTargetReached(GetLevelProgressInfo())) {
        return true;
    }
    if (IsAutoGameOver()) {
        return type == GameType::Default || type == GameType::Tutorial;
    }
    return std::nullopt;
}

void GameControllerUtils::SaveGameModel() {
    const auto& services = _data->GetServices();
    // Saving comes first, so a save that throws leaves the hammer mode and the highlights as they
    // were.
    services.GameModelManager->Save();
    if (services.SignalsToViewSender) {
        services.SignalsToViewSender->SendHammerDeactivate();
        services.SignalsToViewSender->SendHintUnhighlightAll();
    }
}

std::int32_t GameControllerUtils::GetStageClearCount() const {
    return _data->GetServices().GameProfileManager->Data().Clears;
}

Core::Tasks::Task<> GameControllerUtils::WaitUntilSingleTaskRemains(std::shared_ptr<GameTasks> tasks) {
    // With three steps running, the caller waits until the other two end, yielding on each pass so
    // that they can. Only one step may wait here at a time: two would hold the count at 2 for each
    // other.
    while (tasks->Count() != 1) {
        co_await Core::Tasks::Yield();
    }
}

} // namespace Corvane::Tallyrun::Gameplay
