/*
 * Takes a requested calendar day through to a started game, a restart or the continue-or-restart
 * sheet. RequestLevelStart stores the request in members and queues StartRoutine, which waits for
 * the board, builds the day's game data and passes it to Decide. Decide weighs progress, saved
 * game and click source, and leads to Start directly, through Restart or from a sheet callback.
 * The request stays in members across the wait, so cancellation has to be checked before they are
 * read again.
 */
#include "daily_challenge/game/DailyChallengeAppStateSender.h"

#include "base/Exceptions.h"
#include "board/model/BoardModel.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/api/IGlobalParametersController.h"
#include "core/async/AsyncOperationManager.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/game/DcLevels.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "session/api/IGamePreparation.h"

#include <cmath>
#include <utility>

namespace Corvane::Tallyrun::DailyChallenge {

namespace {

using Gameplay::GameType;

template <typename T> void Require(const T& service, const char* name) {
    if (!service) {
        throw Base::ArgumentNullException(name);
    }
}

// Uses a tolerance because a float progress built from fractions may miss 1.0 slightly; the
// absolute value lets a hair above 1.0 count as complete too.
bool IsComplete(float progress) {
    return std::abs(1.0 - progress) < IDailyChallengeAppStateSender::Epsilon;
}

} // namespace

DailyChallengeAppStateSender::DailyChallengeAppStateSender(std::shared_ptr<DailyChallengeController> root,
                                                           DailyChallengeAppStateSenderServices services)
    : _root(root), _services(std::move(services)) {
    // Tests the parameter because _root is a weak pointer and has no bool conversion; the services
    // are read from the member, as their parameter has been moved from.
    Require(root, "_dailyChallengeController");
    Require(_services.GameManager, "_gameManager");
    Require(_services.GameModelManager, "_gameModelManager");
    Require(_services.GameProfileManager, "_gameProfileManager");
    Require(_services.GlobalParametersController, "_globalParametersController");
    Require(_services.BoardDataProvider, "_boardDataProvider");
    Require(_services.Errors, "_errors");
    Require(_services.IsDcLoTypeNew, "_isDcLoTypeNew");
    Require(_services.SessionNumber, "_sessionNumber");
    Require(_services.StartGameWithInterstitial, "_startGameHelper");
    Require(_services.OpenActionSheet, "_actionSheet");
    Require(_services.ShowSomethingWrongPopup, "_vanePopup");
    Require(_services.AnyLevelLose, "_eventsCoreWrapper");
}

GameStartPlacement DailyChallengeAppStateSender::PlacementOf(PlayClickSource source) {
    switch (source) {
    case PlayClickSource::action_sheet:
    case PlayClickSource::calendar:
        return GameStartPlacement::dcCalendar;
    case PlayClickSource::banner:
        return GameStartPlacement::dcBanner;
    case PlayClickSource::win_screen:
    case PlayClickSource::lose_screen:
        return GameStartPlacement::winScreen;
    }
    return GameStartPlacement::mainScreen;
}

void DailyChallengeAppStateSender::OnLevelFailed(Core::DateTime date, float progress) {
    ITallyrunDailyChallengeAppStateSender::OnLevelFailed(date, progress);
    OnLevelProgressChanged(date, 0);
}

int DailyChallengeAppStateSender::SessionNumber() const {
    return _services.SessionNumber();
}

void DailyChallengeAppStateSender::RequestLevelStart(const Core::DateTime& date, float progress,
                                                     PlayClickSource source, bool) {
    // Both start equal, but opening the sheet changes _playClickSource to action_sheet, while
    // _requestSource keeps the origin that Start needs for the placement.
    _playClickSource = source;
    _requestSource = source;
    _currentDate = date;
    _currentProgress = progress;
    Utils::AsyncOperationManager::ExecuteSingle(
        [weak = weak_from_this()](Core::Tasks::CancellationToken token) -> Core::Tasks::Task<> {
            // The queued work holds the sender weakly, so a request whose sender is gone does
            // nothing; once locked, self keeps it alive until StartRoutine ends.
            if (const auto self = weak.lock()) {
                co_await self->StartRoutine(std::move(token));
            }
        },
        OperationId);
}

Core::Tasks::Task<> DailyChallengeAppStateSender::StartRoutine(Core::Tasks::CancellationToken token) {
    const Core::DateTime date = _currentDate;
    std::shared_ptr<Gameplay::IBoardData> board = co_await _services.BoardDataProvider->GetBoardData(date);
    // Stops a superseded request here: by now _currentProgress and _playClickSource may belong to
    // a newer one, whereas date was copied before the wait.
    token.ThrowIfCancellationRequested();
    // Locked after the wait so that a slow board does not hold the root; the local then keeps it
    // alive while its two raw pointers are in use.
    const std::shared_ptr<DailyChallengeController> root = _root.lock();
    DailyChallengeResourcesProvider* resources = root ? root->ResourcesProvider() : nullptr;
    DailyChallengeDataController* data = root ? root->DataController() : nullptr;
    std::shared_ptr<DcGameData> gameData;
    if (resources && data) {
        gameData = DcLevels::GetGameData({*resources, *data, *_services.Errors, _services.IsDcLoTypeNew()},
                                         date, _currentProgress, _playClickSource, std::move(board));
    }
    if (!gameData) {
        _services.ShowSomethingWrongPopup();
        co_return;
    }
    // Set before Decide, which reads it for the game id; a request that failed above leaves the
    // previous id in LevelId().
    _levelId = gameData->SaveDataKey();
    Decide(gameData, _services.GameModelManager->Exists(GameType::Daily, _levelId.value_or("")));
}

// The first matching row wins: a completed day replays from the start
// unless an unfinished replay is saved; an unfinished saved day continues
// at once only from the banner or without stored progress.
void DailyChallengeAppStateSender::Decide(const std::shared_ptr<DcGameData>& gameData, bool hasSavedGame) {
    if (IsComplete(_currentProgress)) {
        if (!hasSavedGame) {
            Restart(gameData);
        } else if (PreparedGameWasPlayed(gameData)) {
            OpenActionSheet(gameData, hasSavedGame);
        } else {
            Start(gameData, hasSavedGame, false);
        }
        return;
    }
    // With a saved game and progress 0.4, a calendar click gets the sheet, while a banner click
    // starts at once; with progress 0 the source makes no difference.
    if (!hasSavedGame) {
        _services.GlobalParametersController->SetGameId(GameType::Daily, _levelId.value_or(""));
        Start(gameData, hasSavedGame, false);
    } else if (gameData->LevelProgress() == 0 || _playClickSource == PlayClickSource::banner) {
        Start(gameData, hasSavedGame, false);
    } else {
        OpenActionSheet(gameData, hasSavedGame);
    }
}

// Prepares the day's game first, so that the profile and model read below describe it. Counted
// pairs settle the answer; failing that, one closed cell is enough. An untouched save gives false,
// and Decide then starts it without asking.
bool DailyChallengeAppStateSender::PreparedGameWasPlayed(const std::shared_ptr<DcGameData>& gameData) {
    _services.GameManager->PrepareGame(GameType::Daily, gameData, false);
    if (_services.GameProfileManager->Data().TotalCountPairs != 0) {
        return true;
    }
    const auto model = _services.GameModelManager->Model();
    if (!model) {
        return false;
    }
    for (const Gameplay::BoardCellPtr& cell : model->Cells()) {
        if (cell && cell->IsClosed()) {
            return true;
        }
    }
    return false;
}

void DailyChallengeAppStateSender::Start(const std::shared_ptr<DcGameData>& gameData, bool hasSavedGame,
                                         bool restart) {
    _services.GameManager->PrepareGame(GameType::Daily, gameData, false);
    // The placement is the request's: a sheet's continue still starts from the calendar.
    _services.StartGameWithInterstitial(GameType::Daily, PlacementOf(_requestSource), gameData, hasSavedGame,
                                        restart);
}

// The order matters. DeleteData names no day, so the game is prepared and its id set before it
// runs; the second preparation follows because the data has just been deleted. For the same reason
// Start is told that there is no saved game.
void DailyChallengeAppStateSender::Restart(const std::shared_ptr<DcGameData>& gameData) {
    _services.GameManager->PrepareGame(GameType::Daily, gameData, false);
    _services.GlobalParametersController->SetGameId(GameType::Daily, gameData->SaveDataKey().value_or(""));
    _services.GameManager->DeleteData(false);
    _services.GameManager->PrepareGame(GameType::Daily, gameData, false);
    // Takes the date from the game data: _currentDate may have moved on to a newer request while
    // the sheet was open.
    OnLevelProgressChanged(gameData->DateTime(), 0);
    _services.AnyLevelLose(false);
    Start(gameData, false, true);
}

void DailyChallengeAppStateSender::OpenActionSheet(const std::shared_ptr<DcGameData>& gameData,
                                                   bool hasSavedGame) {
    gameData->SetPlayClickSource(PlayClickSource::action_sheet);
    _playClickSource = PlayClickSource::action_sheet;
    std::weak_ptr<DailyChallengeAppStateSender> weak = weak_from_this();
    // Starting is left to the callbacks, which carry the game data the sheet was opened with, so a
    // later request does not change which day they start.
    _services.OpenActionSheet(
        [weak, gameData] {
            if (const auto self = weak.lock()) {
                self->Restart(gameData);
            }
        },
        [weak, gameData, hasSavedGame] {
            if (const auto self = weak.lock()) {
                self->Start(gameData, hasSavedGame, false);
            }
        });
}

} // namespace Corvane::Tallyrun::DailyChallenge
