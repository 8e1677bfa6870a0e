#pragma once

#include "board/model/CellId.h"
#include "board/model/MatchInfo.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "session/api/IGameStartSetup.h"
#include "session/controller/GameAdsAndEmojisFacade.h"
#include "session/controller/GameBoardInitializer.h"
#include "session/controller/GameControllerServices.h"
#include "session/input/BoardAllowance.h"
#include "session/input/GameUiLocker.h"
#include "session/scoring/BoardScore.h"
#include "session/selection/GameBoosterHost.h"
#include "session/selection/GameSelectionController.h"
#include "session/state/GameControllerUtils.h"
#include "session/state/RuntimeGameData.h"
#include "session/tasks/GameTasks.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The controller of one running game: starts it, runs the match step, the
// add step, the field clear into the next stage and the end of the game,
// each as a step of its task runner. Made by the game scene over the scene's
// locker and allowance, started once, disposed when the scene unloads.
// Main thread only. Hold it in a shared_ptr: running steps keep it alive.
class GameController : public IGameStartSetup, public std::enable_shared_from_this<GameController> {
public:
    static constexpr float BoardActionsDelayAfterMatch = 0.4f;

    enum class EndGameSource : std::int32_t { Auto = 0, SecondChance = 1 };

    // A missing required service (see GameControllerServices) throws
    // ArgumentNullException naming it.
    GameController(GameControllerServices services, std::shared_ptr<GameUiLocker> uiLocker,
                   std::shared_ptr<BoardAllowance> boardAllowance);
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;
    ~GameController() override;

    // Builds the board and tells everyone the game began. Once.
    void StartGame();
    void TryToRunOnboardingOnStart();
    void TryToRunOnboarding();
    bool IsAddButtonHintCanBeShown() const;
    void BlockUI(bool isBlock);

    // The selection's pair (or hammered cell) as a step of the runner.
    void ProcessMatch(const MatchInfo& matchInfo, bool withHammer);
    Core::Tasks::Task<> ProcessMatchAsync(Core::Tasks::CancellationToken ct, MatchInfo matchInfo,
                                          bool withHammer,
                                          std::optional<Core::Tasks::Task<>> taskToWaitBeforeViewChange);
    void OnUnsuccessfulMatch(CellId first, CellId second);
    void OnAddButtonClicked();
    Core::Tasks::Task<> OnAddButtonClickedAsync(Core::Tasks::CancellationToken ct);
    // The end result when the clear ended the game (true won), none when a
    // new stage began.
    Core::Tasks::Task<std::optional<bool>> ClearField(Core::Tasks::CancellationToken ct,
                                                      std::uint32_t stepIdx);
    void OnForceClearField();

    // After the adds changed outside a step (the developer menu): a game left
    // with no pair and no add ends as it would after a step, once the running
    // steps are done.
    void EndIfNoMoveLeft();
    // Tries to end the game (offers first when asked to).
    void CallGameOver(bool isWin, bool isNeedToTrySecondChance);
    void OnEndGame(bool isWin, float delayBeforeWinScreen, EndGameSource source);

    // Unsubscribes, cancels the running steps and drops the scene's helpers.
    void Dispose();

    bool IsGameOver() const { return _data->IsGameFinished(); }
    bool IsGameContinued() const { return _data->HasProgress(); }
    bool HasTasksInProgress() const { return _tasks->Count() > 0; }
    std::int32_t CountClearsForSegmentation() const;
    float ThresholdSecondsForSegmentation() const;
    // The start-board generator and the board width of the next new field.
    const std::shared_ptr<Generators::IGenerator>& Generator() const override { return _services.Generator; }
    void SetGenerator(std::shared_ptr<Generators::IGenerator> generator) override;
    std::int32_t Width() const override { return _data->Width; }
    void SetWidth(std::int32_t width) override { _data->Width = width; }
    bool IsIntroTutorialUI() const override { return _isIntroTutorialUI; }
    void SetIntroTutorialUI(bool isIntroTutorialUI) override { _isIntroTutorialUI = isIntroTutorialUI; }

    const std::shared_ptr<RuntimeGameData>& Data() const { return _data; }
    GameSelectionController& SelectionController() { return *_selection; }
    const GameControllerUtils& Utils() const { return *_utils; }
    BoardScore& GetBoardScore() { return *_boardScore; }
    const std::shared_ptr<GameTasks>& Tasks() const { return _tasks; }

private:
    void SendLevelStarted();
    void SendUpdateProgress();
    void UpdateModelOnMatch(bool withHammer, const MatchInfo& matchInfo,
                            const StageMatchScoreInfo& scoreInfo);
    void FieldCleaned();
    void UpdateModelOnNewStage();
    void TasksOnCountChanged(std::int32_t count);
    void UpdateModelOnGameFinish(bool isWin);
    void ChooseSegmentation();
    Core::Tasks::Task<> OnUnsuccessfulMatchAsync(Core::Tasks::CancellationToken ct, CellId first,
                                                 CellId second);
    Core::Tasks::Task<> OnEndGameAsync(Core::Tasks::CancellationToken ct, bool isWin,
                                       float delayBeforeWinScreen, EndGameSource source);
    Core::Tasks::Task<> RaiseRowsRemoved(Core::Tasks::CancellationToken ct, std::uint32_t stepIdx,
                                         MatchInfo matchInfo, CellSequence removed, CellSequence displaced,
                                         BoardActionEvents events, StageMatchScoreInfo scoreInfo);
    Core::Tasks::Task<> RaiseBoardActionsLater(Core::Tasks::CancellationToken ct, std::uint32_t stepIdx,
                                               BoardActionEvents events, StageMatchScoreInfo scoreInfo);
    // Throws IncorrectSceneException when the game scene is no longer active.
    void ThrowIfNotGameScene(const char* operation) const;
    void PlaySound(const char* id) const;
    bool IsTutorial() const { return _data->IsTutorial(); }
    std::int32_t GetConfigInt(const char* key, std::int32_t defaultValue) const;
    bool GetConfigBool(const char* key, bool defaultValue) const;

    GameControllerServices _services;
    std::shared_ptr<GameTasks> _tasks;
    std::shared_ptr<BoardScore> _boardScore;
    std::shared_ptr<RuntimeGameData> _data;
    std::unique_ptr<GameBoardInitializer> _gameBoardInitializer;
    std::unique_ptr<GameSelectionController> _selection;
    // The boosters' view of this game; after the selection it wraps.
    std::unique_ptr<GameBoosterHost> _boosterHost;
    std::unique_ptr<GameControllerUtils> _utils;
    std::unique_ptr<Ads::GameAdsAndEmojisFacade> _adsAndEmojis;
    std::shared_ptr<GameUi::ISecondChanceController> _secondChanceController;
    std::uint32_t _runtimeStepIdx = 0;
    std::vector<Base::Subscription> _subscriptions;
    Base::Subscription _countChanged;
    bool _isDisposed = false;
    bool _isIntroTutorialUI = false;
};

} // namespace Corvane::Tallyrun::Gameplay
