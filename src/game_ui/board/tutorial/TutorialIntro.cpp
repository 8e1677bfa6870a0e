/*
 * Leads the player through a fixed sequence of pairs on a board from its own generator. Start
 * swaps the generator in and subscribes; the game's start event then runs step 0. Each step
 * permits its input through one allowance rule, and a match, added cells or a removed row leads to
 * Next, which drops the rule and runs the following step. LastStep or a skip ends in Complete.
 * Steps are finer than the stages reported to analytics: steps 0 to 2 form stage 1, and steps 7 to
 * 9 form stage 6.
 */
#include "game_ui/board/tutorial/TutorialIntro.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/NullObject.h"
#include "board/generators/GeneratorTutorialIntro.h"
#include "board/model/CellPos.h"
#include "core/api/ILocalizationController.h"
#include "core/runtime/CTime.h"
#include "core/tasks/Task.h"
#include "engine/Time.h"
#include "engine/core/RoutineManager.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "platform/api/ITutorialAnalyticsSender.h"
#include "platform/api/NoTutorialAnalytics.h"
#include "records/api/IGameModelManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/BoardAllowanceRules.h"
#include "session/api/IBoardAllowance.h"
#include "session/api/IGameEvents.h"
#include "session/api/IGamePreparation.h"
#include "session/api/IGameStartSetup.h"
#include "session/api/IScreenImprovementsWrapper.h"
#include "session/api/ISignalsToGameplayReceiver.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/api/NoScreenImprovements.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/l10n/NoLocalization.h"
#include "session/api/l10n/NoSounds.h"
#include "ui/runtime/IUpdateProvider.h"
#include "ui/runtime/SceneHelper.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

using Core::Tasks::CancellationToken;
using Core::Tasks::Task;
using Gameplay::CellId;

template <class T> void Require(const std::shared_ptr<T>& service, const char* name) {
    if (!service) {
        throw Base::ArgumentNullException(name);
    }
}

// What the delayed advance waits for: the next frame, or game seconds.
Engine::YieldInstruction NextFrame() {
    return {};
}
Engine::YieldInstruction Seconds(float seconds) {
    return Engine::WaitForSeconds{seconds};
}

} // namespace

TutorialIntro::TutorialIntro(std::shared_ptr<Gameplay::IGameStartSetup> gameController,
                             std::shared_ptr<Gameplay::IBoardAllowance> boardAllowance,
                             std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> signalsToGameplayReceiver,
                             Utils::IUpdateProvider& updateProvider, TutorialServices services)
    : _gameController(std::move(gameController)), _boardAllowance(std::move(boardAllowance)),
      _signalsToGameplayReceiver(std::move(signalsToGameplayReceiver)), _updateProvider(&updateProvider),
      _updateHost(dynamic_cast<Engine::Object*>(&updateProvider)), _services(std::move(services)) {
    // Missing services in this group throw at once, while those given to DefaultTo below may be
    // null and get a substitute, so the steps use their services without null checks.
    Require(_gameController, "gameController");
    Require(_boardAllowance, "boardAllowance");
    Require(_signalsToGameplayReceiver, "signalsToGameplayReceiver");
    Require(_services.Params, "extendedParamsProvider");
    Require(_services.UserProfile, "userProfileManager");
    Require(_services.GameModel, "gameModelManager");
    Require(_services.GameEvents, "gameEvents");
    Require(_services.SignalsToView, "signalsToViewSender");
    Require(_services.Games, "gameManager");
    Require(_services.Manager, "tutorialManager");
    if (!_services.Routines) {
        throw Base::ArgumentNullException("routines");
    }
    Base::DefaultTo<Platform::NoTutorialAnalytics>(_services.Analytics);
    Base::DefaultTo<NoScreenImprovements>(_services.Improvements);
    Base::DefaultTo<Sound::NoSounds>(_services.Sounds);
    Base::DefaultTo<Localization::NoLocalization>(_services.Localization);
    Base::DefaultTo(_services.LoadScene,
                    [](ProjectScenes scene, std::optional<GameStartPlacement> placement) {
                        SceneHelper::LoadScene(scene, placement);
                    });
    _textKeyProvider = TutorialStepTextKeyProviderFactory::CreateProvider(*_services.Params);
}

TutorialIntro::~TutorialIntro() {
    Dispose();
}

// ---- start and the game's start ----

void TutorialIntro::Start() {
    _step = 0;
    // Read before they are overwritten, because OnGameStarted gives the old values back.
    _prevGenerator = _gameController->Generator();
    _prevWidth = _gameController->Width();
    _gameController->SetGenerator(std::make_shared<Generators::GeneratorTutorialIntro>());
    _gameController->SetWidth(BoardWidth);
    _gameController->SetIntroTutorialUI(true);
    _gameStarted = _services.GameEvents->SubscribeGameStarted([this] { OnGameStarted(); });
    _forceComplete =
        _signalsToGameplayReceiver->SubscribeTutorialForceComplete([this] { OnForceComplete(); });
    _cellClicked =
        _signalsToGameplayReceiver->SubscribeCellClicked([this](CellId cell) { OnCellClicked(cell); });
}

// The tutorial's generator and width are meant for the first board only, so the saved ones return
// once the game has started. Both timers begin here too, since Update is subscribed only now.
void TutorialIntro::OnGameStarted() {
    _gameStarted.Reset();
    if (_prevGenerator) {
        _gameController->SetGenerator(std::move(_prevGenerator));
    }
    _prevGenerator.reset();
    _gameController->SetWidth(_prevWidth);
    _gameController->SetIntroTutorialUI(false);
    SubscribeMatch();
    _updateProvider->SubscribeUpdate(Utils::UpdateMethod::Of<&TutorialIntro::Update>(this));
    _updateSubscribed = true;
    RunTutorial();
}

// ---- what the player does ----

void TutorialIntro::Update() {
    const float delta = Engine::Time::deltaTime();
    _stepTime += delta;
    _tutorialTime += delta;
}

void TutorialIntro::OnCellClicked(CellId cell) {
    // The game handles a click before the tutorial hears of it: the click
    // that completes a pair has already moved the tutorial on, and is judged
    // by the rule it was made under.
    const bool advancedByThisClick = _advanceFrame == Engine::Time::frameCount();
    // Example: the match of step 0 in frame 500 makes Next store that step's rule and the number
    // 500, so the click heard later in frame 500 is tested against the old pair. Both marks are
    // then cleared, and a second click in that frame is tested against the new rule.
    const auto& rule = advancedByThisClick ? _ruleBeforeAdvance : _allowanceRule;
    _ruleBeforeAdvance.reset();
    _advanceFrame = -1;
    const Gameplay::BoardInputCommandSelect select(cell);
    if (rule && !rule->IsAllowed(&select)) {
        ++_stepMisclicks;
    }
}

void TutorialIntro::OnForceComplete() {
    // Set before Complete, because OnComplete chooses its branch by it. The open stage is reported
    // here, as no later StartStage will do it.
    _isSkip = true;
    _services.Analytics->SendTutorialAction(_stageForAnalytics, _stepTime, false, _stepMisclicks);
    _stepTime = 0;
    _stepMisclicks = 0;
    Complete();
}

void TutorialIntro::SubscribeMatch() {
    // The match data is ignored: the step's allowance rule restricts which pair can be matched, so
    // any match counts as the step done.
    _match = _services.GameEvents->SubscribeMatch([this](CancellationToken, Gameplay::MatchEventData) {
        Next();
        return Core::Tasks::CompletedTask();
    });
}

void TutorialIntro::SubscribeRowsRemoved() {
    _rowsRemoved =
        _services.GameEvents->SubscribeRowsRemoved([this](CancellationToken, Gameplay::RowsRemovedData) {
            // One-shot, so that several removals in one step advance it once. Waiting a frame lets
            // this handler return before Next looks up cells and changes the rules.
            _rowsRemoved.Reset();
            AdvanceLater(NextFrame());
            return Core::Tasks::CompletedTask();
        });
}

void TutorialIntro::AdvanceLater(Engine::YieldInstruction wait) {
    StopAdvance();
    auto* host = _services.Routines;
    _routineHost = host;
    // The lambda takes parameters instead of captures because a coroutine only refers to its
    // closure, which dies at the end of this statement, whereas parameters are copied into the
    // coroutine's frame.
    _routine = host->StartCor([](TutorialIntro* self, Engine::YieldInstruction until) -> Engine::Routine {
        co_yield until;
        // Forgotten first: the step may complete the tutorial, which stops
        // the pending advance.
        self->_routine = {};
        self->Next();
    }(this, std::move(wait)));
}

void TutorialIntro::StopAdvance() {
    // The host may be gone when the program ends; its routines went with it.
    if (_routine.IsRunning()) {
        if (auto* host = _routineHost.Get()) {
            host->StopCor(_routine);
        }
    }
    _routine = {};
}

// ---- the step machine ----

void TutorialIntro::RunTutorial() {
    // Each step from 0 to 9 leaves its rule in _allowanceRule, and the lines after the switch
    // register it. LastStep returns before that, because Complete has already cleared the stage.
    switch (_step) {
    case 0:
        Step0();
        break;
    case 1:
        Step1();
        break;
    case 2:
        Step2();
        break;
    case 3:
        Step3();
        break;
    case 4:
        Step4();
        break;
    case 5:
        Step5();
        break;
    case 6:
        Step5Part1();
        break;
    case 7:
        Step6Part1();
        break;
    case 8:
        Step6Part2();
        break;
    case 9:
        Step6Part3();
        break;
    case LastStep:
        Complete();
        return;
    default:
        throw Base::ArgumentException(Base::Format("Invalid stage {0}", _step));
    }
    if (_allowanceRule) {
        _boardAllowance->AddRule(_allowanceRule);
    }
}

void TutorialIntro::ClearStage() {
    _services.SignalsToView->SendHintUnhighlightAll();
    // The pointer that was added is the one removed; resetting it keeps a second call from
    // removing the rule twice.
    if (_allowanceRule) {
        _boardAllowance->RemoveRule(_allowanceRule);
        _allowanceRule.reset();
    }
}

void TutorialIntro::Next() {
    // Saved before ClearStage empties _allowanceRule; OnCellClicked may need it for the click that
    // caused this advance.
    _ruleBeforeAdvance = _allowanceRule;
    _advanceFrame = Engine::Time::frameCount();
    ClearStage();
    ++_step;
    RunTutorial();
}

void TutorialIntro::StartStage(std::int32_t stage) {
    // A stage's result is sent when the next one opens: StartStage(4) reports stage 3 with its
    // time and misclicks, then announces 4 and zeroes both. Stage 1 has no predecessor.
    if (stage >= 2) {
        _services.Analytics->SendTutorialAction(stage - 1, _stepTime, true, _stepMisclicks);
    }
    _services.Analytics->SendTutorialDisplay(stage);
    _stageForAnalytics = stage;
    _stepTime = 0;
    _stepMisclicks = 0;
}

void TutorialIntro::ShowTexts(std::int32_t stepNumber) {
    const auto text = [this](const std::string& key) { return _services.Localization->GetValueByKey(key); };
    _services.SignalsToView->SendShowBottomText(text(_textKeyProvider->GetStepTitleTextKey(stepNumber)),
                                                text(_textKeyProvider->GetStepDescriptionTextKey(stepNumber)),
                                                text(_textKeyProvider->GetStepNumberTextKey(stepNumber)));
}

// Positions are {row, column} on the board as it is at this moment, so they count rows after
// earlier removals. They are turned into cell ids at once for the rule and the highlight. Both
// positions must hold a cell. The rule is only stored here; RunTutorial registers it.
std::pair<CellId, CellId> TutorialIntro::PairStep(int rowA, int columnA, int rowB, int columnB, float delay) {
    const auto board = _services.GameModel->Model();
    if (!board) {
        throw Base::InvalidOperationException("The tutorial's board is not there.");
    }
    const CellId a(board->FindCell(Gameplay::CellPos{rowA, columnA})->Id());
    const CellId b(board->FindCell(Gameplay::CellPos{rowB, columnB})->Id());
    _allowanceRule = std::make_shared<Gameplay::BoardAllowanceRuleSpecificMatch>(a, b);
    _services.SignalsToView->SendHintHighlight(a, b, false, delay);
    return {a, b};
}

// 1 and 1 side by side.
void TutorialIntro::Step0() {
    _services.SignalsToView->SendHintSuggestAllowance(false);
    StartStage(1);
    ShowTexts(1);
    const auto [a, b] = PairStep(0, 2, 0, 3, 0.75f);
    _services.SignalsToView->SendShowHandAtCells(a, b);
}

// 4 above 6.
void TutorialIntro::Step1() {
    // Without a StartStage, this step and Step2 continue stage 1 with its text, timer and misclick
    // count.
    PairStep(0, 0, 1, 0, 0.01f);
    _services.SignalsToView->SendStopHandsAnimations();
}

// 2 and 8 side by side.
void TutorialIntro::Step2() {
    PairStep(1, 1, 1, 2, 0.01f);
}

// 4 and 4 on a diagonal.
void TutorialIntro::Step3() {
    StartStage(2);
    ShowTexts(2);
    PairStep(1, 3, 2, 4, 0.01f);
}

// 7 and 3 on a diagonal, over the closed 8.
void TutorialIntro::Step4() {
    StartStage(3);
    ShowTexts(3);
    // The diagonal from (0, 1) to (2, 3) crosses (1, 2), which Step2 has closed, so this pair
    // depends on the order of the steps.
    const auto [a, b] = PairStep(0, 1, 2, 3, 0.01f);
    _services.SignalsToView->SendShowHandAtCells(a, b);
}

// 9 at the end of row 1 and 1 at the start of row 2; row 1 goes.
void TutorialIntro::Step5() {
    StartStage(4);
    ShowTexts(4);
    // Step1, Step2 and Step3 have closed columns 0 to 3 of row 1, so closing column 4 completes
    // it.
    PairStep(1, 4, 2, 0, 0.01f);
    _services.SignalsToView->SendStopHandsAnimations();
}

// The add button, once the removal of row 1 has been processed.
void TutorialIntro::Step5Part1() {
    StartStage(5);
    // Matches stop advancing the tutorial until Step6Part1 subscribes again; here the added cells
    // do it.
    _match.Reset();
    _cellsAdded =
        _services.GameEvents->SubscribeCellsAdded([this](CancellationToken, Gameplay::CellsAddedEventData) {
            _cellsAdded.Reset();
            _services.SignalsToView->SendStopHandsAnimations();
            AdvanceLater(Seconds(AddedCellsAdvanceDelay));
            return Core::Tasks::CompletedTask();
        });
    // Step5's match leads here before its row removal has been processed, so the text and the
    // tooltip wait for that event.
    _rowRemovalProcessed =
        _services.GameEvents->SubscribeRowRemovalProcessed([this](Gameplay::RowRemovalProcessedData) {
            _rowRemovalProcessed.Reset();
            ShowTexts(5);
            _services.SignalsToView->SendShowHintTooltip(std::nullopt, AddHandDelay);
        });
    _allowanceRule = std::make_shared<Gameplay::BoardAllowanceRuleOnlyAddPoints>();
}

// 6 above the third added cell.
void TutorialIntro::Step6Part1() {
    StartStage(6);
    ShowTexts(6);
    _cellsAdded.Reset();
    SubscribeMatch();
    // With the old row 1 gone, the former row 2 is row 1, and its 9 at column 1 and 6 at column 2
    // are still open. The open 5, 9 and 6 were added as row 2, which puts the added 6 at (2, 2).
    PairStep(1, 2, 2, 2, 1.0f);
}

// 9 above the second added cell; row 1 goes.
void TutorialIntro::Step6Part2() {
    _match.Reset();
    // Advances on the removal, not on the match: Step6Part3 addresses the added row as row 1,
    // which holds only once the present row 1 is gone.
    SubscribeRowsRemoved();
    PairStep(1, 1, 2, 1, 0.01f);
}

// 5 at the end of row 0 and the first added 5; the field is cleared.
void TutorialIntro::Step6Part3() {
    SubscribeRowsRemoved();
    // Column 4 is the last open cell of row 0, and the added 9 and 6 are closed, so this pair
    // finishes both rows.
    PairStep(0, 4, 1, 0, 0.75f);
}

// ---- completion ----

void TutorialIntro::OnComplete() {
    _services.UserProfile->Set(&UserData::UserProfileData::IsTutorialComplete, true);
    _services.Manager->InvokeTutorialCompleted();
    _services.SignalsToView->SendHideBottomText();
    if (!_isSkip) {
        if (_services.Improvements->UseNewEndGameAnimation()) {
            _services.Sounds->PlaySound("Win", 0);
        }
        // Stage 6 is reported here since no later StartStage does it; a skip has already sent its
        // own action in OnForceComplete.
        _services.Analytics->SendTutorialAction(6, _stepTime, true, _stepMisclicks);
        _stepTime = 0;
        _stepMisclicks = 0;
        _services.Analytics->SendTutorialFinish(_tutorialTime);
        // The cleared field has won the game; it ends on its own and the
        // game scene opens the result.
        return;
    }
    _services.SignalsToView->SendHideBoard();
    if (_services.Manager->IsInstallPlacement()) {
        _services.Games->PrepareGame(Gameplay::GameType::Default, nullptr, false);
        Data::UserProfileManager& profile = *_services.UserProfile;
        profile.SetTotalStartedLevels(profile.TotalStartedLevels() + 1);
        profile.Set(&UserData::UserProfileData::LevelAttempt, profile.Profile().LevelAttempt + 1);
        profile.SetLastShowInter(Core::CTime::Now());
        // Stands last: leaving the scene may dispose this tutorial during the call, and Complete
        // still uses the object afterwards.
        _services.LoadScene(ProjectScenes::Game, GameStartPlacement::tutorial);
    } else {
        _services.Manager->Return();
    }
}

void TutorialIntro::UnsubscribeUpdate() {
    if (!_updateSubscribed) {
        return;
    }
    _updateSubscribed = false;
    // A scene's update provider may go before the game scene's parts do.
    if (!_updateHost.IsSet() || _updateHost) {
        // _updateHost is unset when the provider is no Engine::Object; its life cannot be followed
        // then, and it is taken to be alive. When set, it must still refer to a living object.
        _updateProvider->UnsubscribeUpdate(Utils::UpdateMethod::Of<&TutorialIntro::Update>(this));
    }
}

void TutorialIntro::Clear() {
    UnsubscribeUpdate();
    _gameStarted.Reset();
    _forceComplete.Reset();
    _cellClicked.Reset();
    _match.Reset();
    _cellsAdded.Reset();
    _rowsRemoved.Reset();
    // A skip during a delayed advance must not run a step of a completed
    // tutorial.
    StopAdvance();
    ClearStage();
}

// Reached from the controller as well as the destructor, so each line has to bear repetition.
// Unlike Clear, it sends nothing to the view.
void TutorialIntro::Dispose() {
    _gameStarted.Reset();
    _forceComplete.Reset();
    _cellClicked.Reset();
    UnsubscribeUpdate();
    StopAdvance();
    _match.Reset();
    _cellsAdded.Reset();
    _rowsRemoved.Reset();
    _rowRemovalProcessed.Reset();
}

} // namespace Corvane::Tallyrun::GameUi
