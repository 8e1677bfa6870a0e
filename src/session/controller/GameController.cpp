/*
 * Runs a game from its start through the player's moves to its end. Signals from the selection
 * object and the view become coroutines on the task runner `_tasks`; such a step checks whether it
 * may run, changes and saves the model, then awaits the events that let the view animate. Steps
 * share `_data`, whose scheduled and finished flags close the game to further moves. A step that
 * finds the game decided just sets the scheduled flag, and the handler of the runner's task count
 * turns it into the real end once no task is left. After an await, steps check again that the game
 * scene is still active.
 */
#include "session/controller/GameController.h"

#include "base/Exceptions.h"
#include "board/generators/CellsGenerator.h"
#include "core/api/IncorrectSceneException.h"
#include "core/async/GamehostTask.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/TaskExceptions.h"
#include "core/tasks/WhenAll.h"
#include "economy/api/IBoosterAnimationController.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IExtraChallengeController.h"
#include "economy/api/IStoreRepository.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/game/StagesDataManager.h"
#include "records/user/UserProfileManager.h"
#include "session/analytics/GameMatchesAnalyticsManager.h"
#include "session/api/BoardAllowanceRules.h"
#include "session/api/BoardInputCommands.h"
#include "session/api/GameRandom.h"
#include "session/api/IEmojiDataProvider.h"
#include "session/api/IEmojiPopupController.h"
#include "session/api/avatars/IAvatarsController.h"
#include "session/api/platform/IConfigController.h"
#include "session/api/platform/IOnboardingAnalyticsWrapper.h"
#include "session/api/tournaments/ITournamentsWrapper.h"
#include "session/bonus/ChooseBonusController.h"
#include "session/controller/CreateGenerator.h"
#include "session/controller/IStartConditionsManager.h"
#include "session/controller/InterstitialClock.h"
#include "session/preparation/GameManager.h"

#include <string>

namespace Corvane::Tallyrun::Gameplay {

using Core::Tasks::CancellationToken;
using Core::Tasks::Task;
using Data::AddButtonOnboardingState;
using Data::GameProfileData;
using UserData::UserProfileData;

namespace {

// Makes a missing service fail while the controller is being built, under the name of the
// argument, instead of at its first use in the middle of a game.
template <class T> void Require(const std::shared_ptr<T>& service, const char* name) {
    if (!service) {
        throw Base::ArgumentNullException(name);
    }
}

} // namespace

// The order matters: required services are checked first, optional ones filled in next, then the
// shared `_data` is built, and the helpers that work on it come after that. Subscriptions come
// last, so no signal can reach a half-built controller.
GameController::GameController(GameControllerServices services, std::shared_ptr<GameUiLocker> uiLocker,
                               std::shared_ptr<BoardAllowance> boardAllowance)
    : _services(std::move(services)) {
    Require(_services.GameProfileManager, "gameProfileManager");
    Require(_services.UserProfileManager, "userProfileManager");
    Require(_services.GameModelManager, "gameModelManager");
    Require(_services.StagesDataManager, "stagesDataManager");
    Require(_services.GameTimeManager, "gameTimeManager");
    Require(_services.MatchesAnalyticsManager, "matchesAnalyticsManager");
    Require(_services.GameStrategyManager, "gameStrategyManager");
    Require(_services.GameManager, "gameManager");
    Require(_services.GameEvents, "gameEvents");
    Require(_services.GameEventsInvoker, "gameEventsInvoker");
    Require(_services.SignalsToViewSender, "signalsToViewSender");
    Require(_services.SignalsToGameplayReceiver, "signalsToGameplayReceiver");
    Require(_services.GeneratorWrapper, "generatorWrapper");
    Require(_services.TouchTypeInfo, "touchTypeInfo");
    Require(_services.BoosterFacade, "boosterFacade");
    // Adverts between moves need all three services as given; the emoji
    // null objects below do not switch them on.
    const bool withAdverts =
        _services.AdsManager && _services.EmojiDataProvider && _services.EmojiPopupController;
    // GameBoardInitializer, built further down, demands services that have passed this call, so it
    // cannot move below that point.
    FillOptionalDefaults(_services);
    // A generator supplied by the caller wins; otherwise the game type chooses one. SetGenerator
    // can still replace it later.
    if (!_services.Generator) {
        _services.Generator =
            CreateGenerator(*_services.GeneratorWrapper, _services.GameModelManager->GameType());
    }

    _tasks = std::make_shared<GameTasks>(_services.Quitting,
                                         GameTasksReporters{_services.Errors, _services.Crashlytics});
    BoardScore::Services score;
    score.GameEvents = _services.GameEvents;
    score.SignalsToViewSender = _services.SignalsToViewSender;
    score.GameProfileManager = _services.GameProfileManager;
    score.ChooseBonus = _services.ChooseBonusController;
    score.Improvements = _services.ScreenImprovements;
    _boardScore = std::make_shared<BoardScore>(std::move(score));

    RuntimeGameData::Services data;
    data.GameProfileManager = _services.GameProfileManager;
    data.StagesDataManager = _services.StagesDataManager;
    data.GameStrategyManager = _services.GameStrategyManager;
    data.GameModelManager = _services.GameModelManager;
    data.UserProfileManager = _services.UserProfileManager;
    data.ExtendedParamsProvider = _services.ExtendedParamsProvider;
    data.Events = _services.GameEventsInvoker;
    data.SignalsToViewSender = _services.SignalsToViewSender;
    // `uiLocker` and `boardAllowance` are moved away here. From now on they are reached through
    // `_data`, which the helpers share.
    _data =
        std::make_shared<RuntimeGameData>(std::move(data), std::move(uiLocker), std::move(boardAllowance));
    if (withAdverts) {
        _adsAndEmojis = std::make_unique<Ads::GameAdsAndEmojisFacade>(_services, _data);
    }

    // The initializer keeps a reference to `_services`, not a copy, so a generator set later
    // through SetGenerator is in the same struct it reads.
    _gameBoardInitializer = std::make_unique<GameBoardInitializer>(_data, _services);
    GameSelectionController::Services selection;
    selection.SignalsToGameplayReceiver = _services.SignalsToGameplayReceiver;
    selection.SignalsToViewSender = _services.SignalsToViewSender;
    selection.TouchTypeInfo = _services.TouchTypeInfo;
    selection.BoosterFacade = _services.BoosterFacade;
    selection.HammerBoosterController = _services.HammerBoosterController;
    selection.OnboardingAnalytics = _services.OnboardingAnalytics;
    selection.HapticProvider = _services.Haptics;
    selection.Sounds = _services.Sounds;
    selection.ExtendedParamsProvider = _services.ExtendedParamsProvider;
    _selection = std::make_unique<GameSelectionController>(_data, std::move(selection));
    _utils = std::make_unique<GameControllerUtils>(_data);
    _boosterHost = std::make_unique<GameBoosterHost>(*_data, *_selection);
    // The facade gets a plain pointer without ownership, which is why Dispose attaches null before
    // the host is destroyed.
    _services.BoosterFacade->AttachHost(_boosterHost.get());

    // The handlers capture a bare `this`. They stay valid because `_subscriptions` holds their
    // registrations and Dispose clears it.
    _subscriptions.push_back(_selection->Match.Subscribe(
        [this](const MatchInfo& info, bool withHammer) { ProcessMatch(info, withHammer); }));
    _subscriptions.push_back(
        _selection->OnUnsuccessfulMatch.Subscribe([this](CellId a, CellId b) { OnUnsuccessfulMatch(a, b); }));
    _subscriptions.push_back(
        _services.SignalsToGameplayReceiver->SubscribeForceClearField([this] { OnForceClearField(); }));
    _subscriptions.push_back(
        _services.SignalsToGameplayReceiver->SubscribeAddPointsClick([this] { OnAddButtonClicked(); }));
    // Kept apart from `_subscriptions` so that Dispose can drop it before it stops the tasks.
    _countChanged =
        _tasks->CountChanged().Subscribe([this](std::int32_t count) { TasksOnCountChanged(count); });
}

GameController::~GameController() {
    Dispose();
}

void GameController::SetGenerator(std::shared_ptr<Generators::IGenerator> generator) {
    // Throws before the assignment, so a null argument leaves the current generator in place.
    Require(generator, "generator");
    _services.Generator = std::move(generator);
}

// ---- remote values without a typed getter ----

std::int32_t GameController::GetConfigInt(const char* key, std::int32_t defaultValue) const {
    // Until the remote config has loaded, the caller's default is the answer, so a value may
    // differ between an early call and a later one.
    if (!_services.Config->IsConfigLoaded()) {
        return defaultValue;
    }
    return _services.Config->GetConfigValue(key, defaultValue);
}

bool GameController::GetConfigBool(const char* key, bool defaultValue) const {
    // Booleans travel as integers: the default is passed as 1 or 0, and any value other than 0
    // reads as true.
    return GetConfigInt(key, defaultValue ? 1 : 0) != 0;
}

std::int32_t GameController::CountClearsForSegmentation() const {
    return GetConfigInt("count_clears_segmentation", 3);
}

float GameController::ThresholdSecondsForSegmentation() const {
    // Same rule as GetConfigInt, for a float: 12 seconds until the config is loaded and also when
    // the key has no value.
    if (!_services.Config->IsConfigLoaded()) {
        return 12.0f;
    }
    return _services.Config->GetConfigValue("threshold_seconds_segmentation", 12.0f);
}

// ---- small helpers ----

void GameController::ThrowIfNotGameScene(const char* operation) const {
    // Meant to follow a co_await: the player may have left the scene while the coroutine was
    // suspended, and the exception ends the step before it touches the view again. `operation`
    // ends up in the message.
    if (!_services.IsGameSceneActive()) {
        throw IncorrectSceneException(std::string("The game scene is no longer active: ") + operation);
    }
}

void GameController::PlaySound(const char* id) const {
    _services.Sounds->PlaySound(id, 0);
}

void GameController::BlockUI(bool isBlock) {
    // The lock is taken in the name of this controller and given back under the same key, so a
    // step that blocks has to unblock on its own way out.
    if (isBlock) {
        _data->UiLocker()->Lock(this);
    } else {
        _data->UiLocker()->Unlock(this);
    }
}

namespace {

// May be null, so callers test the result. The pointer carries no ownership, and no caller holds
// it across a co_await.
GameModeStrategy* StrategyOf(const GameControllerServices& services) {
    return services.GameStrategyManager->GetGameModeStrategy().get();
}

} // namespace

// ---- start ----

void GameController::StartGame() {
    // Has to come first: the end test and the progress values below are worked out from the
    // restored or new board.
    _gameBoardInitializer->PrepareBoardModel();
    GameModeStrategy* strategy = StrategyOf(_services);
    // A continued game can already be over when it is loaded, either without a move left or with
    // its target reached.
    if (_utils->IsAutoGameOver() || (strategy && strategy->IsTargetReached(_utils->GetLevelProgressInfo()))) {
        // IsGameWon gives an optional. Comparing with true turns "undecided" into false, so a game
        // with no result yet is passed on as not won.
        CallGameOver(_utils->IsGameWon(false) == true, true);
    }
    _services.GameProfileManager->PlayTimesInCurrentSession += 1;
    SendLevelStarted();
    if (strategy) {
        strategy->UpdateProgress(_utils->GetLevelProgressInfo());
    }
    SendUpdateProgress();
    _services.GameEventsInvoker->InvokeGameStarted();
}

void GameController::SendLevelStarted() {
    if (GameModeStrategy* strategy = StrategyOf(_services)) {
        strategy->OnLevelStarted();
    }
    const auto gameData = _services.GameProfileManager->CurrentGameData();
    const std::optional<std::string> levelId = gameData ? gameData->LevelId() : std::nullopt;
    // A game without a level id is reported as "default", and so is one whose profile has no
    // current game data.
    _services.EventsCoreWrapper->AnyLevelStarted(
        levelId.value_or("default"), static_cast<std::int32_t>(_services.GameModelManager->GameType()), 0);
}

void GameController::SendUpdateProgress() {
    const auto gameData = _services.GameProfileManager->CurrentGameData();
    // Without current game data the progress sent is 0.
    _services.SignalsToViewSender->SendUpdateProgressForEvents(gameData ? gameData->LevelProgress() : 0.0f);
}

void GameController::TryToRunOnboardingOnStart() {
    if (!IsTutorial() && !_data->IsGameOverScheduled() && !_data->IsGameFinished()) {
        TryToRunOnboarding();
    }
}

// ---- onboarding ----

bool GameController::IsAddButtonHintCanBeShown() const {
    // Two conditions must hold: the add onboarding has not gone past SecondTime and at least one
    // add is left. Then a hint must be in stock or, failing that, one the store can sell.
    const auto& user = *_services.UserProfileManager;
    if (user.AddButtonOnboarding() > AddButtonOnboardingState::SecondTime ||
        _services.GameProfileManager->AddsLeft() < 1) {
        return false;
    }
    if (user.Hints() >= 1) {
        return true;
    }
    return _services.StoreRepository->CanBuyBooster(Boosters::BoosterType::Hint);
}

void GameController::TryToRunOnboarding() {
    if (IsTutorial()) {
        return;
    }
    auto& user = *_services.UserProfileManager;
    // Copied before any change, so the `state + 1` below counts from the state the player had on
    // entry.
    const AddButtonOnboardingState state = user.AddButtonOnboarding();
    // While a pair is left, or the board is empty, there is no reason to point at the add button.
    // An active add onboarding moves one state on; otherwise other onboarding gets its turn.
    if (_utils->PairExistsOrEmpty()) {
        if (user.AddOnboardingActive()) {
            user.SetAddButtonOnboarding(static_cast<std::int32_t>(state) + 1);
        } else {
            _services.GameEventsInvoker->InvokeExternalOnboarding();
        }
        return;
    }
    if (IsAddButtonHintCanBeShown()) {
        // The state moves on just from NotShown and Waiting. In another permitted state the
        // suggestion is repeated and the state stays as it is, while the session number is stored
        // in both cases.
        if (state == AddButtonOnboardingState::NotShown || state == AddButtonOnboardingState::Waiting) {
            user.SetAddButtonOnboarding(static_cast<std::int32_t>(state) + 1);
        }
        user.Set(&UserProfileData::AddOnboardingSessionNumber, user.TotalStartedLevels());
    } else if (!_services.HammerBoosterController->IsHammerButtonHintMustBeShown()) {
        // Neither hint applies. When the hammer hint alone does, control falls through to the same
        // suggestion signal without touching the add onboarding state.
        return;
    }
    _services.SignalsToViewSender->SendSuggestionOfUsingHint();
    // The hint button's attention animation starts now: "g_hint_tap" reports it as seen.
    _services.OnboardingAnalytics->OnHintAnimation();
}

// ---- the match step ----

void GameController::ProcessMatch(const MatchInfo& matchInfo, bool withHammer) {
    // `matchInfo` is captured by value because the signal's reference need not outlive the call.
    // `weak_from_this().lock()` yields null when no shared_ptr owns the controller, where
    // shared_from_this would throw.
    _tasks->ExecuteAsync(
        [this, matchInfo, withHammer](CancellationToken ct) {
            return ProcessMatchAsync(std::move(ct), matchInfo, withHammer, std::nullopt);
        },
        "ProcessMatch", weak_from_this().lock());
}

// Changes the model first and shows it afterwards, so the move is already recorded while
// animations run. Parameters are taken by value since a reference could dangle after the first
// suspension. `taskToWaitBeforeViewChange` lets a caller finish an animation of its own before the
// view follows the model.
Task<> GameController::ProcessMatchAsync(CancellationToken ct, MatchInfo matchInfo, bool withHammer,
                                         std::optional<Task<>> taskToWaitBeforeViewChange) {
    if (_data->IsGameOverScheduled() || _data->IsGameFinished()) {
        co_return;
    }
    // A match type of None still goes on when lines were removed; a step with neither has nothing
    // to do.
    if (matchInfo.GetMatchType() == MatchType::None && !matchInfo.LinesRemoved()) {
        co_return;
    }
    // The gates stand before the step counter, so refused input uses up no step index and raises
    // no StepBegin.
    if (!_data->GetBoardAllowance()->IsAllowed(BoardInputCommandMatch(matchInfo))) {
        co_return;
    }
    const bool fieldCleared = matchInfo.FieldCleared();
    // Remembers whether this step took the UI lock, so that the exits below release it just in
    // that case.
    bool locked = false;
    // The step's board and game profile saves reach the disk as one; a
    // cleared field's through the next stage, saved after the animations.
    std::optional<DataManagement::WritesTogether> together;
    try {
        // Post-increment: with the counter at 4 the step is number 4 and the next one, be it a
        // match or an add, gets 5. Handlers use the index to tell which step an event belongs to.
        const std::uint32_t stepIdx = _runtimeStepIdx++;
        _services.GameEventsInvoker->InvokeStepBegin(stepIdx);
        const auto board = _data->GetBoardModel();
        const auto& lines = matchInfo.LinesRemoved();
        // The cells of the removed rows are collected now because PerformMatch takes them off the
        // board, and the removal event needs them later. The displaced cells are read before the
        // match for the same reason.
        CellSequence removed;
        if (lines) {
            for (const int row : *lines) {
                for (auto& cell : board->EnumerateCellsRow(row)) {
                    removed.push_back(std::move(cell));
                }
            }
        }
        CellSequence displaced = board->GetDisplacedCellsBeforeMatch(lines).value_or(CellSequence{});
        const BoardActionEvents events = board->PerformMatch(matchInfo);
        // Uses the user score from before this match; ApplyScore adds the result later, in
        // UpdateModelOnMatch.
        const StageMatchScoreInfo scoreInfo =
            _boardScore->CalculateScore(matchInfo, events, _services.GameProfileManager->Data().UserScore);

        GameModeStrategy* strategy = StrategyOf(_services);
        if (fieldCleared) {
            const GameProfileData& profile = _services.GameProfileManager->Data();
            // The target has to be judged before the profile counts this match, so the pair is
            // added by hand: 40 stored pairs are tested as 41.
            const LevelProgressInfo progress(scoreInfo.Total(), 0, 0, profile.TotalCountPairs + 1,
                                             profile.MaxAddsAllowed, profile.TotalAddsUsed,
                                             profile.AverageSecondOnMatch);
            if (strategy && strategy->IsTargetReached(progress)) {
                // Set before the animations, so that moves made during them are refused at the top
                // of this method.
                _data->SetIsGameOverScheduled(true);
            }
            if (_services.GameModelManager->GameType() == GameType::Default) {
                _services.ChooseBonusController->NewStageStarted();
            }
            together.emplace(_services.GameModelManager->SaveTogether());
            // The board is not saved in this branch. It is empty at this point, and ClearField
            // saves it once the next stage has been laid out.
            UpdateModelOnMatch(withHammer, matchInfo, scoreInfo);
            // Keeps the player off the board until the next stage is on screen or the game has
            // ended.
            BlockUI(true);
            locked = true;
        } else {
            together.emplace(_services.GameModelManager->SaveTogether());
            UpdateModelOnMatch(withHammer, matchInfo, scoreInfo);
            _utils->SaveGameModel();
            together.reset();
            // Tests whether there is a result, not which one: a loss schedules the end just as a
            // win does.
            if (_utils->IsGameWon(false)) {
                _data->SetIsGameOverScheduled(true);
            }
        }

        if (taskToWaitBeforeViewChange) {
            // The model already holds the move, so a cancellation from here on skips the view's
            // part without undoing anything.
            co_await *taskToWaitBeforeViewChange;
            ct.ThrowIfCancellationRequested();
            ThrowIfNotGameScene("ProcessMatchAsync");
        }

        _data->ActiveCellId.reset();
        _services.SignalsToViewSender->SendHintUnhighlightAll();
        _services.SignalsToViewSender->SendHammerDeactivate();
        PlaySound("Match");
        // No match vibration for the hammer, nor when cells remain without a pair among them.
        if (_utils->PairExistsOrEmpty() && !withHammer) {
            _services.Haptics->OnMatch();
        }

        MatchEventData data;
        data.RuntimeStepIdx = stepIdx;
        data.MatchInfo = matchInfo;
        data.ScoreInfo = scoreInfo;
        data.GetIsGameFinished = _data->GetIsGameFinishedQuery();
        data.Events = events;
        data.WithHammer = withHammer;
        std::vector<Task<>> both;
        both.push_back(_services.GameEventsInvoker->InvokeMatch(ct, std::move(data)));
        if (lines) {
            both.push_back(RaiseRowsRemoved(ct, stepIdx, matchInfo, std::move(removed), std::move(displaced),
                                            events, scoreInfo));
        } else {
            both.push_back(RaiseBoardActionsLater(ct, stepIdx, events, scoreInfo));
        }
        // The match event runs alongside the row removal or the delayed board actions, and the
        // step goes on when both are done.
        co_await Core::Tasks::WhenAll(both);
        ct.ThrowIfCancellationRequested();
        ThrowIfNotGameScene("ProcessMatchAsync");

        bool ended = false;
        if (fieldCleared) {
            // A value means the game has ended with that result; an empty optional means the next
            // stage is in place.
            const std::optional<bool> result = co_await ClearField(ct, stepIdx);
            // Closed after ClearField, so the counted clear, the reset stage counters and the new
            // board are written together. Closing it earlier could leave a save with the clear
            // counted but the old board.
            together.reset();
            ended = result.has_value();
        } else if (_utils->IsGameWon(false)) {
            _data->SetIsGameOverScheduled(true);
            ended = true;
        }
        // This step is itself one of the counted tasks, so a count below 2 means no other step is
        // running that could change the board under the onboarding.
        if (!ended && _tasks->Count() < 2) {
            TryToRunOnboarding();
        }
    } catch (...) {
        // While the application is quitting the locker is left alone. The exception goes on to the
        // runner, which holds the error reporters.
        if (locked && !_services.IsQuitting()) {
            BlockUI(false);
        }
        throw;
    }
    if (locked && !_services.IsQuitting()) {
        BlockUI(false);
    }
}

// Raises the row removal and then the board actions, in that order, so that effects on the board
// appear after the rows are gone.
Task<> GameController::RaiseRowsRemoved(CancellationToken ct, std::uint32_t stepIdx, MatchInfo matchInfo,
                                        CellSequence removed, CellSequence displaced,
                                        BoardActionEvents events, StageMatchScoreInfo scoreInfo) {
    _services.MatchesAnalyticsManager->OnRowRemoved();
    RowsRemovedData data;
    data.RuntimeStepIdx = stepIdx;
    data.RemovedCells = std::move(removed);
    data.DisplacedCells = std::move(displaced);
    // Captures the invoker's shared pointer and plain values rather than `this`, so the callback
    // works even if the view calls it after the controller is destroyed.
    data.OnComplete = [invoker = _services.GameEventsInvoker, stepIdx, cleared = matchInfo.FieldCleared()] {
        invoker->InvokeRowRemovalProcessed(RowRemovalProcessedData{stepIdx, cleared});
    };
    try {
        co_await _services.GameEventsInvoker->InvokeRowsRemoved(ct, std::move(data));
    } catch (const Core::Tasks::OperationCanceledException&) {
        // Only an error of the removal stops the board actions; the step's
        // own token decides about cancellation after both have run.
    }
    co_await _services.GameEventsInvoker->InvokeBoardActions(
        ct, BoardActionEventsData{stepIdx, scoreInfo, events});
    PlaySound("RowDestroy");
    if (!_data->IsGameOverScheduled()) {
        _services.Haptics->OnRowDestroyed();
    }
}

Task<> GameController::RaiseBoardActionsLater(CancellationToken ct, std::uint32_t stepIdx,
                                              BoardActionEvents events, StageMatchScoreInfo scoreInfo) {
    // With no rows to remove, a fixed pause takes the place of the removal, and the board actions
    // still follow the start of the match event.
    co_await Utils::GamehostTask::Delay(BoardActionsDelayAfterMatch, ct);
    co_await _services.GameEventsInvoker->InvokeBoardActions(
        ct, BoardActionEventsData{stepIdx, scoreInfo, events});
}

// The tutorial leaves score, counters and clears untouched. Otherwise the order counts: score and
// pairs first, then the strategy's progress, which is computed from them, and the field clear
// last.
void GameController::UpdateModelOnMatch(bool withHammer, const MatchInfo& matchInfo,
                                        const StageMatchScoreInfo& scoreInfo) {
    if (IsTutorial()) {
        return;
    }
    _boardScore->ApplyScore(scoreInfo);
    // A hammer step counts as no pair: the average, the pair counters and the match timer stay as
    // they were.
    if (!withHammer) {
        const auto& cellB = matchInfo.CellB();
        _services.OnboardingAnalytics->OnMatch(static_cast<std::int32_t>(matchInfo.GetMatchType()),
                                               static_cast<std::int32_t>(matchInfo.GetMatchKind()),
                                               cellB ? std::optional<std::int32_t>(cellB->Number())
                                                     : std::nullopt,
                                               matchInfo.CellPosB().Row, matchInfo.CellPosB().Col);
        // Read before the timer is set back to 0 below; in the other order each match would enter
        // the average as 0.
        const std::int32_t timeOnMatch = _services.GameTimeManager->Times().TimeOnMatch;
        _services.GameProfileManager->Change([&](GameProfileData& profile) {
            const float pairs = static_cast<float>(profile.TotalCountPairs);
            // Running average over all pairs of the game, so it must be computed before the
            // counters go up. With an average of 4 over 3 pairs and 8 for this match: (4 * 3 + 8)
            // / 4 = 5.
            profile.AverageSecondOnMatch =
                (profile.AverageSecondOnMatch * pairs + static_cast<float>(timeOnMatch)) / (pairs + 1.0f);
            profile.StageCountPairs += 1;
            profile.TotalCountPairs += 1;
        });
        _services.MatchesAnalyticsManager->OnMatched(matchInfo);
        _services.GameTimeManager->SetTimeOnMatch(0);
    }
    if (GameModeStrategy* strategy = StrategyOf(_services)) {
        strategy->UpdateProgress(_utils->GetLevelProgressInfo());
    }
    SendUpdateProgress();
    if (matchInfo.FieldCleared()) {
        FieldCleaned();
    }
}

void GameController::FieldCleaned() {
    const auto& board = _data->GetBoardModel();
    _services.GameAnalyticsSender->SendStageFinish(
        static_cast<std::int32_t>(_services.GameModelManager->GameType()), true,
        board ? board->OpenCellsCount() : 0);
    _services.GameAnalyticsSender->SendGameClear();
    // Clears is also the index of the stage that comes next: going from 2 to 3 makes ClearField
    // fetch record 3. This therefore has to happen before ClearField runs.
    _services.GameProfileManager->Set(&GameProfileData::Clears,
                                      _services.GameProfileManager->Data().Clears + 1);
    _services.MatchesAnalyticsManager->OnFieldCleaned();
}

// ---- the unsuccessful match ----

void GameController::OnUnsuccessfulMatch(CellId first, CellId second) {
    _tasks->ExecuteAsync(
        [this, first, second](CancellationToken ct) {
            return OnUnsuccessfulMatchAsync(std::move(ct), first, second);
        },
        "OnUnsuccessfulMatch", weak_from_this().lock());
}

Task<> GameController::OnUnsuccessfulMatchAsync(CancellationToken ct, CellId first, CellId second) {
    if (!_data->GetBoardAllowance()->IsAllowed(BoardInputCommandCannotMatch(first, second, false))) {
        co_return;
    }
    _services.SignalsToViewSender->SendSelect(second);
    _services.GameEventsInvoker->InvokeMissMatch();
    PlaySound("CellSelected");
    _services.Haptics->OnCellSelected();
    BlockUI(true);
    // The shake and the wait below share the value 0.2, so that the cells are unselected when the
    // shake ends. Change both together.
    _services.SignalsToViewSender->SendAnimateShake(first, second, 0.2f);
    co_await Utils::GamehostTask::Delay(0.2, ct);
    ThrowIfNotGameScene("OnUnsuccessfulMatchAsync");
    _selection->UnselectCells(UnselectReason::UnsuccessfulMatch);
    BlockUI(false);
}

// ---- the add step ----

void GameController::OnAddButtonClicked() {
    _tasks->ExecuteAsync([this](CancellationToken ct) { return OnAddButtonClickedAsync(std::move(ct)); },
                         "OnAddButtonClicked", weak_from_this().lock());
}

Task<> GameController::OnAddButtonClickedAsync(CancellationToken ct) {
    // The add itself blocks the UI further down, so a second click while the first is still being
    // processed is dropped here.
    if (_data->IsUiBlocked() || _services.GameProfileManager->AddsLeft() < 1 ||
        _data->IsGameOverScheduled() || _data->IsGameFinished()) {
        co_return;
    }
    // The tutorial's add is one of its steps: its step rule decides, so an
    // add at any other step cannot spoil the scripted board.
    if (IsTutorial() && !_data->GetBoardAllowance()->IsAllowed(BoardInputCommandAddPoints())) {
        co_return;
    }
    _selection->UnselectCells(UnselectReason::AddButton);
    BlockUI(true);
    try {
        const std::uint32_t stepIdx = _runtimeStepIdx++;
        _services.GameEventsInvoker->InvokeStepBegin(stepIdx);
        // Two events in sequence: handlers of the first finish before the second is raised, and
        // the board does not grow until both are done.
        co_await _services.GameEventsInvoker->InvokeAddClickedPrepare(ct);
        ct.ThrowIfCancellationRequested();
        ThrowIfNotGameScene("OnAddButtonClickedAsync");
        co_await _services.GameEventsInvoker->InvokeAddClicked(ct);
        ct.ThrowIfCancellationRequested();
        ThrowIfNotGameScene("OnAddButtonClickedAsync");
        PlaySound("AddingPointsSuccess");

        const auto board = _data->GetBoardModel();
        // The size and the number of available pairs describe the board before the add. They must
        // be read before Generate, as they later separate old cells from new and go to analytics.
        const std::size_t countBefore = board->Cells().size();
        const auto pairsAvailable =
            static_cast<std::int32_t>(board->Matches().EnumeratePairsNonIntersecting(false).size());
        const auto generatorType = static_cast<CellsGeneratorEnum>(GetConfigInt("number_generator_type", 0));
        // Stays empty unless the config switches the fixed count on, in which case 20 is the
        // default.
        std::optional<int> fixedCount;
        if (GetConfigBool("random_plus_fixed_count_enabled", false)) {
            fixedCount = GetConfigInt("random_plus_fixed_count", 20);
        }
        BoardActionEvents events;
        // Changes the board itself; the returned cells and `events` tell the view what was added.
        CellSequence cells =
            CellsGenerator::Generate(generatorType, *board, fixedCount, IsTutorial(), events, GameRandom());
        {
            // The grown board and the used add belong in one write. Saved apart, an interruption
            // between them could keep the new cells without charging the add. The inner braces end
            // the group before the slower work below.
            const auto together = _services.GameModelManager->SaveTogether();
            _utils->SaveGameModel();
            _services.GameProfileManager->Change([](GameProfileData& profile) {
                profile.TotalAddsUsed += 1;
                // Counted per stage as well as per game; ClearField sets the stage counter back to
                // 0, while the total goes on.
                profile.StageAddsUsed += 1;
            });
        }
        if (!IsTutorial()) {
            _services.GameAnalyticsSender->SendGameAdd(pairsAvailable);
        }
        if (GameModeStrategy* strategy = StrategyOf(_services)) {
            strategy->UpdateProgress(_utils->GetLevelProgressInfo());
        }
        SendUpdateProgress();
        // Any result, won or lost, schedules the end, and no result clears the flag. The end
        // itself waits until this step has left the runner.
        _data->SetIsGameOverScheduled(_utils->IsGameWon(false).has_value());

        CellSequence oldCells;
        const auto& all = board->Cells();
        // Relies on new cells being placed after the old ones. With 27 cells before and 40 now,
        // indices 0 to 26 are looked at, and the closed ones among them are left out.
        for (std::size_t i = 0; i < countBefore && i < all.size(); ++i) {
            if (!all[i]->IsClosed()) {
                oldCells.push_back(CellAndPos{all[i], board->FindPos(all[i])});
            }
        }
        CellsAddedEventData data;
        data.RuntimeStepIdx = stepIdx;
        data.Cells = std::move(cells);
        data.OldCells = std::move(oldCells);
        data.BoardActionEvents = std::move(events);
        data.GetIsGameFinished = _data->GetIsGameFinishedQuery();
        co_await _services.GameEventsInvoker->InvokeCellsAdded(ct, std::move(data));
        ct.ThrowIfCancellationRequested();
        ThrowIfNotGameScene("OnAddButtonClickedAsync");
        // Skipped when the game is ending or another step is running. The pause lets the added
        // cells settle, and the UI stays blocked through it.
        if (!_data->IsGameOverScheduled() && _tasks->Count() < 2) {
            co_await Utils::GamehostTask::Delay(1.0, ct);
            ThrowIfNotGameScene("OnAddButtonClickedAsync");
            TryToRunOnboarding();
        }
    } catch (...) {
        // The lock was taken before the try, so both ways out have to release it.
        BlockUI(false);
        throw;
    }
    BlockUI(false);
}

// ---- the field clear ----

void GameController::UpdateModelOnNewStage() {
    // Must run after the new cells and the pattern are on the board, or the stored start size
    // would not be that of the new stage.
    _services.GameProfileManager->Set(&GameProfileData::StageStartFieldSize,
                                      _data->GetBoardModel()->InteractiveCellsCount());
}

// Turns a cleared board into either the next stage or the end of the game. Returns the result when
// the game has ended and an empty optional when play goes on.
Task<std::optional<bool>> GameController::ClearField(CancellationToken ct, std::uint32_t stepIdx) {
    const auto check = [&] {
        ct.ThrowIfCancellationRequested();
        ThrowIfNotGameScene("ClearField");
    };
    // Called from a match, the count includes that match, so the wait is for the other steps to
    // finish with the old board. At a count of 0 the call comes from outside the runner and
    // nothing has to be waited for.
    if (_tasks->Count() >= 1) {
        co_await GameControllerUtils::WaitUntilSingleTaskRemains(_tasks);
        check();
    }
    auto& profile = *_services.GameProfileManager;
    // Taken before the stage counters are reset, because the booster animation below runs from
    // this old number of adds to the new one.
    const std::int32_t addsBefore = profile.AddsLeft();
    // A game that ends here keeps its last stage's counters.
    if (!_utils->IsGameWon(true)) {
        profile.Change([](GameProfileData& data) {
            data.StageAddsUsed = 0;
            data.StageCountPairs = 0;
            data.StageBonusAdds = 0;
            data.UserScoreCurrentStage = 0;
        });
    }
    const std::optional<bool> endResult = _utils->IsGameWon(true);
    const auto board = _data->GetBoardModel();
    if (endResult) {
        _data->SetIsGameOverScheduled(true);
    } else {
        const std::int32_t clears = profile.Data().Clears;
        if (GameModeStrategy* strategy = StrategyOf(_services)) {
            strategy->OnNewStage(clears);
        }
        // Has to be read before GeneratePreset, which stores the stage's seed and record itself.
        const Data::StageProfileData record = _services.StagesDataManager->Get(clears);
        // A stage whose record already names a pattern gets that pattern again, and below its
        // stored seed too, so the same stage can be rebuilt. Otherwise the start conditions choose
        // by game type.
        const StagePattern pattern =
            record.PatternString.empty()
                ? _services.StartConditions->GetPatternInfo(_services.GameModelManager->GameType())
                : StagePattern::FromRecord(record);
        Generators::SeedInfo seed;
        if (!record.Seed.empty()) {
            seed = Generators::SeedInfo{record.Seed, record.SeedSource, record.SeedStage};
        }
        // The old pattern is taken off before digits are added, and the new one is laid on once
        // the cells exist. The rules and the start size follow because they work on the finished
        // board.
        board->ApplyPattern(std::nullopt, false);
        const std::vector<std::int32_t> digits = _gameBoardInitializer->GeneratePreset(pattern, seed);
        board->AddCells(digits, 0);
        board->ApplyPattern(pattern.Pattern, false);
        board->OnRulesNewStage();
        UpdateModelOnNewStage();
        if (GameModeStrategy* strategy = StrategyOf(_services)) {
            strategy->ReportStageStart();
        }
    }
    // Covers both outcomes: the new stage's board, or the cleared board of a finished game.
    _utils->SaveGameModel();
    const FieldCleanedData cleaned{stepIdx, _data->GetIsGameFinishedQuery()};
    co_await _services.GameEventsInvoker->InvokeFieldCleanedUi(ct, cleaned);
    check();
    PlaySound("NextStage");
    _services.Haptics->OnNextStage();
    // Started but not awaited, so the stage change does not wait for the booster's animation.
    Core::Tasks::Forget(_services.AddBoosterAnimation->Animate(addsBefore, profile.AddsLeft(), 0));
    co_await _services.GameEventsInvoker->InvokeFieldCleaned(ct, cleaned);
    check();
    // An ended game still gets its sound and both field events, but neither a bonus offer nor new
    // cells.
    if (endResult) {
        co_return endResult;
    }
    PlaySound("AddingPointsSuccess");
    const bool bonusAfterCells = _services.ExtendedParamsProvider->GetChooseBonusAnimationEnabled();
    // No window to open: no offer is drawn.
    if (!bonusAfterCells && _services.OpenChooseBonusWindow) {
        // An empty result means there is no offer this time. Otherwise the step waits for the
        // window to close, so the new cells appear after it.
        if (const auto settings =
                _services.ChooseBonusController->TryShowChooseBonusWindow(_utils->GetStageClearCount())) {
            _services.OpenChooseBonusWindow(*settings);
            co_await _services.ChooseBonusController->WaitForBonusWindowEnd();
            check();
        }
    }
    CellsAddedEventData added;
    added.RuntimeStepIdx = stepIdx;
    // The whole board is new to the view, so every cell apart from the pattern's is reported as
    // added and OldCells stays empty.
    for (const auto& cell : board->Cells()) {
        if (!cell->IsPattern()) {
            added.Cells.push_back(CellAndPos{cell, board->FindPos(cell)});
        }
    }
    added.GetIsGameFinished = _data->GetIsGameFinishedQuery();
    co_await _services.GameEventsInvoker->InvokeCellsAdded(ct, std::move(added));
    check();
    co_return std::nullopt;
}

void GameController::OnForceClearField() {
    // Outside the runner and uncancellable, as the developer signal asks.
    Core::Tasks::Forget(ClearField(CancellationToken{}, 0));
}

// ---- the end ----

void GameController::TasksOnCountChanged(std::int32_t count) {
    // Holding a scheduled end back until the count is 0 lets the match or add that decided the
    // game finish its animations first.
    if (count != 0 || !_data->IsGameOverScheduled() || _data->IsGameFinished()) {
        return;
    }
    // Cleared before the end is tried, because a second chance may let the game go on, and a flag
    // still set would refuse every further match.
    _data->SetIsGameOverScheduled(false);
    const auto& board = _data->GetBoardModel();
    // No board counts as a cleared one, the same as a board without cells.
    const bool isFieldClear = !board || board->Cells().empty();
    CallGameOver(_utils->IsGameWon(isFieldClear) == true, true);
}

void GameController::EndIfNoMoveLeft() {
    if (IsTutorial() || _data->IsGameOverScheduled() || _data->IsGameFinished() ||
        !_utils->IsAutoGameOver()) {
        return;
    }
    // The flag alone is enough while tasks are running, since their count will still fall to 0.
    // With an idle runner no change would come, so the handler is called directly.
    _data->SetIsGameOverScheduled(true);
    if (_tasks->Count() == 0) {
        TasksOnCountChanged(0);
    }
}

// Tries the possible endings in order: the restart offer, then the second chance, then the plain
// end. The tutorial goes straight to the plain end, as does a caller that passes false for
// `isNeedToTrySecondChance`.
void GameController::CallGameOver(bool isWin, bool isNeedToTrySecondChance) {
    if (!IsTutorial() && isNeedToTrySecondChance) {
        // The player may answer an offer long after this call returns. The callbacks lock the weak
        // pointer before using `this` and do nothing if the controller is gone.
        const std::weak_ptr<GameController> weak = weak_from_this();
        if (_services.ExtraChallengeController->TryToShowRestart([this, weak, isWin] {
                if (const auto self = weak.lock()) {
                    OnEndGame(isWin, 1.5f, EndGameSource::Auto);
                }
            })) {
            // Once an offer is on screen, its callback is what leads to OnEndGame; going on here
            // would end the game under it.
            return;
        }
        // Made when first needed and kept for later offers until Dispose. The factory's result is
        // tested for null below.
        if (!_secondChanceController) {
            _secondChanceController =
                _services.MakeSecondChanceController([this, weak](bool win, float delay) {
                    if (const auto self = weak.lock()) {
                        OnEndGame(win, delay, EndGameSource::SecondChance);
                    }
                });
        }
        if (_secondChanceController && _secondChanceController->TryToShowSecondChance(isWin)) {
            return;
        }
    }
    OnEndGame(isWin, 1.5f, EndGameSource::Auto);
}

void GameController::OnEndGame(bool isWin, float delayBeforeWinScreen, EndGameSource source) {
    // Runs before the end task because it reads the average from the game profile, and that task
    // deletes the game's data.
    ChooseSegmentation();
    _tasks->ExecuteAsync(
        [this, isWin, delayBeforeWinScreen, source](CancellationToken ct) {
            return OnEndGameAsync(std::move(ct), isWin, delayBeforeWinScreen, source);
        },
        "OnEndGame", weak_from_this().lock());
}

Task<> GameController::OnEndGameAsync(CancellationToken ct, bool isWin, float delayBeforeWinScreen,
                                      EndGameSource source) {
    // An end can arrive from more than one source. The finished flag is set before the first
    // co_await, so a second end arriving during the animations stops here.
    if (_data->IsGameFinished()) {
        co_return;
    }
    _data->SetIsGameFinished(true);
    // Not released in this method: a finished game keeps the board blocked.
    BlockUI(true);
    co_await _services.GameEventsInvoker->InvokeGameFinishing(ct);
    ct.ThrowIfCancellationRequested();
    ThrowIfNotGameScene("OnEndGameAsync");
    _services.SignalsToViewSender->SendDeactivateScroll();

    const GameType type = _services.GameModelManager->GameType();
    const bool plain = type == GameType::Default || type == GameType::Tutorial;
    // The default game and the tutorial always end as won; everyone is told
    // the result the counters and the result screen use.
    if (plain) {
        isWin = true;
    }
    UpdateModelOnGameFinish(isWin);

    double delay = delayBeforeWinScreen;
    const bool newAnimation = _services.ScreenImprovements->UseNewEndGameAnimation();
    if (newAnimation) {
        // The new animation replaces the delay passed in. It comes to 0.8 + 1.0 = 1.8 seconds as a
        // rule and 0.5 + 1.0 = 1.5 after a second chance, unless the stage clear popup was chosen
        // first, which keeps 0.8.
        double popupDelay = 0.8;
        if (isWin && !plain &&
            _services.EmojiDataProvider->UseEmojiPopup(GameUi::EmojiPopupKind::StageClear)) {
            _services.EmojiPopupController->ForceShowEmojiPopup(GameUi::EmojiPopupKind::StageClear, false,
                                                                std::nullopt);
        } else if (source == EndGameSource::SecondChance) {
            popupDelay = 0.5;
        } else {
            _services.EmojiPopupController->ForceShowEmojiPopup(GameUi::EmojiPopupKind::NoMoves, false,
                                                                std::nullopt);
        }
        // `isWin` was forced to true for the default game and the tutorial, so `!plain` keeps them
        // from being shown as a win.
        _services.SignalsToViewSender->SendEndGameAnimation(static_cast<float>(popupDelay), isWin && !plain);
        delay = popupDelay + 1.0;
    }
    _data->GetBoardAllowance()->AddRule(std::make_shared<BoardAllowanceRuleNothingIsAllowed>());
    GameModeStrategy* strategy = StrategyOf(_services);
    if (!newAnimation && strategy && strategy->IsBoardPreviewEnabled(isWin)) {
        PlaySound(isWin ? "Win" : "Lose");
    }
    auto& user = *_services.UserProfileManager;
    // A default game ends as won and so raises three counters: default levels, won levels and all
    // levels. The tutorial raises none.
    if (type == GameType::Default) {
        user.Set(&UserProfileData::TotalFinishedLevelsDefault, user.Profile().TotalFinishedLevelsDefault + 1);
    }
    if (type != GameType::Tutorial) {
        if (isWin) {
            user.Set(&UserProfileData::TotalFinishedWinLevels, user.Profile().TotalFinishedWinLevels + 1);
        }
        user.Set(&UserProfileData::TotalFinishedLevels, user.Profile().TotalFinishedLevels + 1);
    }
    // Comes after UpdateModelOnGameFinish, which still reads the score from the game profile, and
    // before the delay, so leaving during the delay finds the data already deleted.
    _services.GameManager->DeleteData(false);
    co_await Utils::GamehostTask::Delay(delay, ct);
    ThrowIfNotGameScene("OnEndGameAsync");
    co_await _services.GameEventsInvoker->InvokeGameFinished(ct, GameFinishedData{isWin});
    ct.ThrowIfCancellationRequested();
    ThrowIfNotGameScene("OnEndGameAsync");
}

void GameController::UpdateModelOnGameFinish(bool isWin) {
    GameModeStrategy* strategy = StrategyOf(_services);
    if (isWin) {
        if (strategy) {
            strategy->OnWin();
        }
        _services.EventsCoreWrapper->AnyLevelCompleted(true);
    } else {
        if (strategy) {
            strategy->OnLose();
        }
        _services.EventsCoreWrapper->AnyLevelLose(true);
    }
    const std::int32_t score = _services.GameProfileManager->Data().UserScore;
    // The score mode is a set of flags, so the tournament flag is tested by its bit and may be
    // combined with others.
    if (strategy && (static_cast<std::int32_t>(strategy->GetScoreMode()) &
                     static_cast<std::int32_t>(ScoreMode::SendToTournaments))) {
        _services.TournamentsWrapper->OnLevelCompleted(score);
    }
    if (_services.AvatarsController->IsEnabled()) {
        _services.AvatarsController->AddBasicAvatarProgress(
            {{std::uint8_t{0}, static_cast<std::uint32_t>(score)}});
    }
    _services.ExtraChallengeController->OnGameFinished();
    _services.CoinsFacade->OnGameFinished();
}

// Averages the match times of several finished games and, when the window is full, marks the
// player as slow or not. With a window of 3, a threshold of 12 and games of 10, 14 and 15, the
// average goes 10, 12, 13 and the player is slow.
void GameController::ChooseSegmentation() {
    if (IsTutorial()) {
        return;
    }
    auto& user = *_services.UserProfileManager;
    const UserProfileData& profile = user.Profile();
    const std::int32_t window = CountClearsForSegmentation();
    const std::int32_t count = profile.CountClearsForAverage;
    // Reached when the configured window has shrunk to the stored count or below, or is 0.
    // Counting starts afresh and this game does not enter the average.
    if (count >= window) {
        user.Set(&UserProfileData::CountClearsForAverage, std::uint8_t{0});
        return;
    }
    // At a count of 0 the stored average is multiplied by 0, so the value left from the previous
    // window drops out without being reset.
    const float average = (profile.AverageSecondOnMatchInClears * static_cast<float>(count) +
                           _services.GameProfileManager->Data().AverageSecondOnMatch) /
                          static_cast<float>(count + 1);
    user.Set(&UserProfileData::AverageSecondOnMatchInClears, average);
    user.Set(&UserProfileData::CountClearsForAverage, static_cast<std::uint8_t>(count + 1));
    if (count + 1 == window) {
        // An average exactly at the threshold is not slow.
        const bool slow = average > ThresholdSecondsForSegmentation();
        // Compared before the new value is stored, so analytics hears about a change of segment
        // and not about every full window.
        if (slow != user.Profile().IsSlowPlayer) {
            _services.GameAnalyticsSender->SendSegmentChange(slow);
        }
        user.Set(&UserProfileData::IsSlowPlayer, slow);
        user.Set(&UserProfileData::CountClearsForAverage, std::uint8_t{0});
    }
}

void GameController::Dispose() {
    if (_isDisposed) {
        return;
    }
    // Set first, so that a second call, such as the destructor's after an explicit Dispose, does
    // nothing.
    _isDisposed = true;
    // Dropped before the tasks are disposed: a count falling to 0 during the shutdown must not
    // start the end of the game.
    _countChanged.Reset();
    _tasks->Dispose();
    _subscriptions.clear();
    _services.BoosterFacade->AttachHost(nullptr);
    _selection->Dispose();
    // Both of the following objects are optional: adverts need their three services, and the
    // second chance exists once an end has asked for it.
    if (_adsAndEmojis) {
        _adsAndEmojis->Dispose();
    }
    if (_secondChanceController) {
        _secondChanceController->Dispose();
    }
}

} // namespace Corvane::Tallyrun::Gameplay
