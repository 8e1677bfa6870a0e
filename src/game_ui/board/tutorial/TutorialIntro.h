#pragma once

#include "base/Subscription.h"
#include "board/model/CellId.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/core/RoutineManager.h"
#include "game_ui/board/tutorial/TutorialBase.h"
#include "game_ui/board/tutorial/TutorialServices.h"
#include "game_ui/board/tutorial/TutorialStepTextKeyProvider.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Generators {
class IGenerator;
}
namespace Corvane::Tallyrun::Gameplay {
class BoardAllowanceRuleBase;
class IBoardAllowance;
class IGameStartSetup;
class ISignalsToGameplayReceiver;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::Utils {
class IUpdateProvider;
}

namespace Corvane::Tallyrun::GameUi {

// The intro tutorial: a tutorial game on a fixed board five cells wide and
// three rows high, led through ten steps, each allowing one input (nine
// prescribed matches and one add), then completion. The board is
//     4 7 1 1 5
//     6 2 8 4 9
//     1 9 6 3 4
// and the add step appends 5 9 6 (the classic add) or 5 1 4 (the others).
// It draws nothing: it constrains the board through the game's input rules,
// tells the views what to show through the view bus and learns what the
// player did from the game's events and the gameplay bus.
//
// The game controller, the allowance, the update provider and the receiver
// must outlive it, or Dispose must come first.
class TutorialIntro final : public TutorialBase {
public:
    // Seconds from an add step's new cells to the next step.
    static constexpr float AddedCellsAdvanceDelay = 1.1f;
    // The add button's hand waits this long after the step's texts.
    static constexpr float AddHandDelay = 1.25f;
    static constexpr int BoardWidth = 5;
    static constexpr int LastStep = 10;

    // A missing required service throws ArgumentNullException naming it.
    // The step texts' keys are chosen now from the remote settings.
    TutorialIntro(std::shared_ptr<Gameplay::IGameStartSetup> gameController,
                  std::shared_ptr<Gameplay::IBoardAllowance> boardAllowance,
                  std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> signalsToGameplayReceiver,
                  Utils::IUpdateProvider& updateProvider, TutorialServices services);
    ~TutorialIntro() override;

    // Installs the tutorial's board for the game's first field and waits for
    // the game to start.
    void Start() override;
    // Stops following the game and ends the current step; a pending delayed
    // advance is stopped too, so no step runs after a completion.
    void Clear() override;
    // Stops following the game and the pending advance; a step's rule stays.
    void Dispose() override;

    std::int32_t Step() const { return _step; }
    std::int32_t StageForAnalytics() const { return _stageForAnalytics; }
    std::int32_t StepMisclicks() const { return _stepMisclicks; }
    bool IsSkipped() const { return _isSkip; }
    const ITutorialStepTextKeyProvider& TextKeys() const { return *_textKeyProvider; }

protected:
    void OnComplete() override;

private:
    void OnGameStarted();
    void OnForceComplete();
    void OnCellClicked(Gameplay::CellId cell);
    void Update();
    void UnsubscribeUpdate();
    void RunTutorial();
    void ClearStage();
    void Next();
    void SubscribeMatch();
    void SubscribeRowsRemoved();
    // Starts the delayed advance, stopping a pending one first.
    void AdvanceLater(Engine::YieldInstruction wait);
    void StopAdvance();
    void StartStage(std::int32_t stage);
    void ShowTexts(std::int32_t stepNumber);
    // The pair rule over the live board's cells at those places; highlights
    // the pair after `delay` seconds. Answers the pair.
    std::pair<Gameplay::CellId, Gameplay::CellId> PairStep(int rowA, int columnA, int rowB, int columnB,
                                                           float delay);
    void Step0();
    void Step1();
    void Step2();
    void Step3();
    void Step4();
    void Step5();
    void Step5Part1();
    void Step6Part1();
    void Step6Part2();
    void Step6Part3();

    std::shared_ptr<Gameplay::IGameStartSetup> _gameController;
    std::shared_ptr<Gameplay::IBoardAllowance> _boardAllowance;
    std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> _signalsToGameplayReceiver;
    Utils::IUpdateProvider* _updateProvider;
    // Set when the provider is an engine object, to see that it has gone.
    Engine::Handle<Engine::Object> _updateHost;
    TutorialServices _services;
    std::unique_ptr<ITutorialStepTextKeyProvider> _textKeyProvider;
    std::shared_ptr<const Gameplay::BoardAllowanceRuleBase> _allowanceRule;
    // The rule of the step that ended last, and the frame it ended in.
    std::shared_ptr<const Gameplay::BoardAllowanceRuleBase> _ruleBeforeAdvance;
    int _advanceFrame = -1;
    std::shared_ptr<Generators::IGenerator> _prevGenerator;
    std::int32_t _prevWidth = 0;
    std::int32_t _step = 0;
    bool _isSkip = false;
    std::int32_t _stageForAnalytics = 0;
    float _stepTime = 0;
    std::int32_t _stepMisclicks = 0;
    float _tutorialTime = 0;
    bool _updateSubscribed = false;
    Engine::Coroutine _routine;
    Engine::Handle<::Corvane::Utils::RoutineManager> _routineHost;
    Base::Subscription _gameStarted;
    Base::Subscription _forceComplete;
    Base::Subscription _cellClicked;
    Base::Subscription _match;
    Base::Subscription _cellsAdded;
    Base::Subscription _rowsRemoved;
    Base::Subscription _rowRemovalProcessed;
};

} // namespace Corvane::Tallyrun::GameUi
