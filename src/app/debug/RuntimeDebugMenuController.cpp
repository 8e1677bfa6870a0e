/*
 * Puts the developer menu into a game scene and turns its eight buttons into changes of the
 * running game. TryCreate checks the conditions; the constructor then fetches the services,
 * instantiates the template and gives the view one callback per button. The handlers edit the
 * board or the profile and, where the game must react, go through its controller and signal
 * senders. Those that end the game or cut down the board do nothing while tasks are in progress.
 * The callbacks capture this controller, so Dispose, which the destructor also runs, unsubscribes
 * them.
 */
#include "app/debug/RuntimeDebugMenuController.h"

#include "app/context/ProjectServices.h"
#include "app/debug/RuntimeDebugMenuTemplate.h"
#include "app/debug/RuntimeDebugMenuView.h"
#include "base/Exceptions.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardMatches.h"
#include "board/model/BoardModel.h"
#include "core/log/EngineConsole.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/TemplateRegistry.h"
#include "engine/Transform.h"
#include "records/balance/GameSettings.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/scores/HighScoresViewData.h"
#include "records/user/UserProfileManager.h"
#include "session/api/ISignalsToGameplaySender.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/api/StageMatchScoreInfo.h"
#include "session/controller/GameController.h"
#include "ui/runtime/SceneHelper.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace Corvane::Tallyrun {

namespace {

// Every menu view of the loaded scenes, inactive ones included.
std::vector<RuntimeDebugMenuView*> FindViews() {
    std::vector<RuntimeDebugMenuView*> views;
    if (Engine::Gamehost* host = Engine::Gamehost::CurrentOrNull()) {
        for (Engine::GameObject* root : host->GetRootGameObjects()) {
            for (RuntimeDebugMenuView* view : root->GetComponentsInChildren<RuntimeDebugMenuView>(true)) {
                views.push_back(view);
            }
        }
    }
    return views;
}

// Used in the constructor's initialiser list, so a missing service throws before a menu is
// instantiated. The name only tells the exception which service was missing.
template <class T> std::shared_ptr<T> Require(const char* name) {
    auto service = FindService<T>();
    if (!service) {
        throw Base::ArgumentNullException(name);
    }
    return service;
}

// Removes every row but `keepA` and `keepB` (bottom up, so the kept rows'
// indices stay valid) and closes every open cell but the kept ones.
void KeepOnly(Gameplay::BoardModel& board, int keepA, int keepB, const Gameplay::BoardCellPtr& cellA,
              const Gameplay::BoardCellPtr& cellB) {
    // Both kept rows may be the same, as in OnNextStage, which leaves a single row. Rows go before
    // cells are closed, so the loop below deals with what is left of the board.
    for (int row = board.Height() - 1; row >= 0; --row) {
        if (row != keepA && row != keepB) {
            board.RemoveLine(row);
        }
    }
    for (const Gameplay::BoardCellPtr& cell : board.Cells()) {
        if (!cell->IsClosed() && cell != cellA && cell != cellB) {
            cell->Close();
        }
    }
}

} // namespace

// Either source is enough: the user's developer flag is read only when the parameters are missing
// or do not enable the menu.
bool RuntimeDebugMenuController::IsAllowed() {
    if (const auto params = FindService<Economy::ExtendedParamsProvider>();
        params && params->GetIsRuntimeDebugMenuEnabled()) {
        return true;
    }
    const auto user = FindService<Data::UserProfileManager>();
    return user && user->Dev().IsRuntimeDebugEnabled();
}

std::unique_ptr<RuntimeDebugMenuController> RuntimeDebugMenuController::TryCreate(Game game,
                                                                                  Engine::Transform* parent) {
    if (!IsAllowed() || !SceneHelper::IsGameScene()) {
        return nullptr;
    }
    // Only a view that is active in the hierarchy counts as an existing menu; a hidden one does
    // not prevent a new one.
    for (RuntimeDebugMenuView* view : FindViews()) {
        if (view->gameObject()->activeInHierarchy()) {
            return nullptr;
        }
    }
    if (!parent) {
        Log::EngineConsole::LogError("Parent not found");
        return nullptr;
    }
    return std::unique_ptr<RuntimeDebugMenuController>(
        new RuntimeDebugMenuController(std::move(game), parent));
}

RuntimeDebugMenuController::RuntimeDebugMenuController(Game game, Engine::Transform* parent)
    : _highScoresFacade(Require<Data::HighScoresFacade>("HighScoresFacade")),
      _gameProfileManager(Require<Data::GameProfileManager>("GameProfileManager")),
      _gameModelManager(Require<Data::GameModelManager>("GameModelManager")), _game(std::move(game)) {
    // Calling an empty std::function throws, so a missing callback becomes one that answers "not
    // busy" and IsBusy needs no test.
    if (!_game.HasTasksInProgress) {
        _game.HasTasksInProgress = [] { return false; };
    }
    Engine::GameObject* instance =
        Engine::Instantiate(RuntimeDebugMenuTemplate::Name, parent, Engine::TemplateTarget{});
    auto* view = instance ? instance->GetComponent<RuntimeDebugMenuView>() : nullptr;
    // The controller still exists without a view; _view stays empty and Dispose then has nothing
    // to undo.
    if (!view) {
        return;
    }
    _view = view;
    // The callbacks are matched to the buttons by position, so their order here must follow that
    // of the view's structure.
    view->Subscribe({[this] { OnWin(); }, [this] { OnNextStage(); }, [this] { OnMakeMove(); },
                     [this] { OnOneToWin(); }, [this] { OnNewHighScore(); }, [this] { OnAddPlus(); },
                     [this] { OnRemovePlus(); }, [this] { OnLose(); }});
}

RuntimeDebugMenuController::~RuntimeDebugMenuController() {
    Dispose();
}

void RuntimeDebugMenuController::Dispose() {
    RuntimeDebugMenuView* view = _view.Get();
    // Cleared before the early return, so a second call, such as the destructor's after an
    // explicit Dispose, does nothing.
    _view = {};
    if (!view) {
        return;
    }
    view->Unsubscribe();
    Engine::Object::Destroy(view->gameObject());
}

void RuntimeDebugMenuController::OnEnabledChanged(bool isOn) {
    if (!SceneHelper::IsGameScene()) {
        return;
    }
    // The search includes inactive views; otherwise a menu switched off here could not be found
    // and switched on again.
    const auto views = FindViews();
    if (!views.empty()) {
        views.front()->gameObject()->SetActive(isOn);
    }
}

bool RuntimeDebugMenuController::IsBusy() const {
    return _game.HasTasksInProgress();
}

void RuntimeDebugMenuController::OnWin() {
    if (IsBusy()) {
        return;
    }
    // The points are stored before the game ends, so whatever reads the score at game over finds
    // them included. The stage score and the total each get the same points and are capped
    // separately.
    if (_game.ScoresTheClear) {
        const std::int32_t points = ClearScore();
        _gameProfileManager->Change([points](Data::GameProfileData& data) {
            data.UserScoreCurrentStage =
                Gameplay::StageMatchScoreInfo::AddCapped(data.UserScoreCurrentStage, points);
            data.UserScore = Gameplay::StageMatchScoreInfo::AddCapped(data.UserScore, points);
        });
        if (_game.UpdateScoreText) {
            _game.UpdateScoreText(_gameProfileManager->Data().UserScore);
        }
    }
    if (_game.BeforeWin) {
        _game.BeforeWin();
    }
    _game.Controller->CallGameOver(true, false);
}

// Values what is still open as if it were cleared now. With assumed scores of 4 per pair, 10 per
// row, 150 for the field and a coefficient of 2, 9 open cells in 3 rows give 4 * 4 + 3 * 10 + 150
// = 196, doubled to 392. Without a board or settings it is 0.
std::int32_t RuntimeDebugMenuController::ClearScore() const {
    const auto board = _gameModelManager->Model();
    const auto settings = _gameProfileManager->GameSettings();
    if (!board || !settings) {
        return 0;
    }
    std::int64_t open = 0;
    std::set<int> rows;
    for (const Gameplay::BoardCellPtr& cell : board->Cells()) {
        if (!cell->IsClosed()) {
            ++open;
            rows.insert(board->FindPos(cell).Row);
        }
    }
    // The division comes first and drops an odd cell, so 9 open cells count as 4 pairs.
    const std::int64_t points =
        open / 2 * settings->NumbersNearby.IntValue(GameSettings::ScoreIdxSameNumberStraight) +
        static_cast<std::int64_t>(rows.size()) * settings->RowClearScore() + settings->FieldClearScore();
    const auto& coefficients = settings->Coefficients.Values;
    // Clears beyond the table use its last entry: with 3 coefficients, 5 clears read index 2. An
    // empty table is handled apart because the upper bound would be -1, below the lower one, which
    // std::clamp does not allow.
    const std::int64_t multiplier =
        coefficients.empty()
            ? 1
            : settings->Coefficients.IntValue(std::clamp(_gameProfileManager->Data().Clears, 0,
                                                         static_cast<int>(coefficients.size()) - 1));
    // The sum is kept in 64 bits and limited before it is narrowed, so a large product cannot
    // wrap.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(points * multiplier, 0, Gameplay::StageMatchScoreInfo::MaxScore));
}

void RuntimeDebugMenuController::OnLose() {
    if (IsBusy()) {
        return;
    }
    // Lost at once, as a player out of moves and adds loses: no second
    // chance is offered.
    _game.Controller->CallGameOver(false, false);
}

void RuntimeDebugMenuController::OnNextStage() {
    const auto board = _gameModelManager->Model();
    // A board with rules is left alone here and in OnOneToWin.
    if (IsBusy() || !board || !board->Rules().empty()) {
        return;
    }
    Gameplay::BoardCellPtr open;
    for (const Gameplay::BoardCellPtr& cell : board->Cells()) {
        if (!cell->IsClosed()) {
            open = cell;
            break;
        }
    }
    if (!open) {
        return;
    }
    // Read before KeepOnly, because removing rows above the cell changes its row index.
    const int row = board->FindPos(open).Row;
    KeepOnly(*board, row, row, open, open);
    _game.SignalsToView->SendInitModel(board);
    // The one open cell stands for both halves of the match, and the controller processes it
    // through the usual path. The view was given the reduced board first, so it no longer shows
    // the removed rows.
    _game.Controller->ProcessMatch(board->GetMatchInfo(open, open), false);
}

void RuntimeDebugMenuController::OnMakeMove() {
    const auto board = _gameModelManager->Model();
    if (!board) {
        return;
    }
    const auto pair = board->Matches().TryFindRandomPairNonUniformly(_random);
    if (!pair) {
        return;
    }
    // Plays the pair as a player would: the first cell is made the active one, then a click on the
    // second is sent. The order matters, since the click has to find its partner already selected.
    _game.Controller->Data()->ActiveCellId = Gameplay::CellId(pair->CellA->Id());
    _game.SignalsToGameplay->SendCellClick(Gameplay::CellId(pair->CellB->Id()));
}

void RuntimeDebugMenuController::OnOneToWin() {
    const auto board = _gameModelManager->Model();
    if (IsBusy() || !board || !board->Rules().empty()) {
        return;
    }
    const auto pair = board->Matches().TryFindFirstPair(false);
    if (!pair) {
        return;
    }
    // The two cells of the pair stay open, on one row or two, and the match itself is left to the
    // player. Only the view is told, as no move has been made.
    KeepOnly(*board, pair->PosA.Row, pair->PosB.Row, pair->CellA, pair->CellB);
    _game.SignalsToView->SendInitModel(board);
}

void RuntimeDebugMenuController::OnNewHighScore() {
    const auto nearest = _highScoresFacade->GetNearestHighScore(_gameProfileManager->Data().UserScore, true);
    if (!nearest) {
        return;
    }
    // Only the total score is raised to the nearest record; the stage score keeps its value. With
    // no such record nothing changes.
    _gameProfileManager->Set(&Data::GameProfileData::UserScore, nearest->Score);
    if (_game.UpdateScoreText) {
        _game.UpdateScoreText(nearest->Score);
    }
}

// Counts adds used, not adds left, so the sign is reversed: -1 gives the player one back and 1
// takes one away. Both new values are worked out before the first is stored, and the total and
// stage counts move together.
void RuntimeDebugMenuController::ChangeAddsUsed(std::int32_t by) {
    const Data::GameProfileData& data = _gameProfileManager->Data();
    const std::int32_t total = data.TotalAddsUsed + by;
    const std::int32_t stage = data.StageAddsUsed + by;
    _gameProfileManager->Set(&Data::GameProfileData::TotalAddsUsed, total);
    _gameProfileManager->Set(&Data::GameProfileData::StageAddsUsed, stage);
}

void RuntimeDebugMenuController::OnAddPlus() {
    ChangeAddsUsed(-1);
}

void RuntimeDebugMenuController::OnRemovePlus() {
    // Takes an add only while one is left. Losing the last one can leave the player without a
    // move, so the controller is then asked to check for the end of the game.
    if (_gameProfileManager->AddsLeft() > 0) {
        ChangeAddsUsed(1);
        if (_game.Controller) {
            _game.Controller->EndIfNoMoveLeft();
        }
    }
}

} // namespace Corvane::Tallyrun
