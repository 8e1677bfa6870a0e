/*
 * Puts a complete tutorial game together in memory and lets a test play it by position, frame by
 * frame. The constructor loads the configuration and prepares the game and the placement manager;
 * Start then adds the controllers and the subscriptions and must come before a tap or a board
 * query. Input goes in as signals to the game, and the frames run afterwards let it act on them.
 * What the game does comes back through event handlers, which fill public fields that tests
 * compare. Requests for a scene, from the manager or the tutorial, meet in Load.
 */
#include "TutorialRun.h"

#include "board/model/CellPos.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/core/RoutineManager.h"
#include "platform/game_analytics/TutorialAnalyticsSender.h"
#include "records/game/GameModelManager.h"
#include "session/controller/GameController.h"
#include "session/input/BoardAllowance.h"
#include "session/preparation/GameManager.h"

namespace Corvane::Tallyrun::GameUi::Testing {

namespace {

constexpr const char* Seed = "00000000323";

} // namespace

TutorialRun::TutorialRun(const nlohmann::json& remote, std::optional<PlacementInfo> placement) {
    Config->Values = remote;
    Config->Load();
    Game = std::make_unique<Gameplay::Headless::HeadlessGame>(Dir.Path(), Config);
    // The seed sources of a default game; the tutorial's board ignores them.
    Game->PrepareDefaultGame(Seed);
    Game->Services().GameManager->PrepareTutorial();
    // Six steps with six endings give 36 texts that equal their own keys, so what is shown tells
    // which key was chosen.
    for (int step = 1; step <= 6; ++step) {
        for (const std::string suffix : {"", "_title", "_description", "_description_drag",
                                         "_description_remaining_numbers", "_description_more_numbers"}) {
            const std::string key = "tutorial_step_" + std::to_string(step) + suffix;
            Texts->SetText(key, key);
        }
    }
    // Hooks not set here stay empty: a return to the menu still shows up in Loads, which is as far
    // as a run follows it.
    TutorialManager::Services roads;
    roads.LoadScene = [this](ProjectScenes scene, std::optional<GameStartPlacement> start) {
        Load(scene, start);
    };
    roads.Routines = Corvane::Utils::RoutineManager::Instance();
    Manager = std::make_shared<TutorialManager>(std::move(roads));
    Manager->SetPlacement(std::move(placement));
    Update = Engine::GameObject::Create("Update")->AddComponent<Utils::UpdateProvider>();
}

// The handlers go first, as they write to this object. The tutorial is disposed before the
// controller it was given, and both may be null when Start never ran. The drain comes last, while
// the members still exist, for removal callbacks that were queued but not yet run.
TutorialRun::~TutorialRun() {
    _subscriptions.clear();
    if (Tutorial) {
        Tutorial->Dispose();
    }
    if (Controller) {
        Controller->Dispose();
    }
    Core::GamehostMainThreadDispatcher::Drain();
}

void TutorialRun::Start() {
    auto& game = Game->Services();
    Controller = std::make_shared<Gameplay::GameController>(
        game, std::make_shared<Gameplay::GameUiLocker>(Game->View()), Allowance);
    const auto& view = Game->View();
    _subscriptions.push_back(
        view->SubscribeShowBottomText([this](std::string title, std::string description, std::string step) {
            Shown.push_back({title, description, step});
        }));
    // The board view reports a removal processed once it has animated it.
    _subscriptions.push_back(Game->Events()->SubscribeRowsRemoved(
        [this](Core::Tasks::CancellationToken, Gameplay::RowsRemovedData data) {
            RowsRemovedFrame = Engine::Time::frameCount();
            if (HoldRemovals) {
                _heldRemovals.push_back(data.OnComplete);
            } else {
                // Queued instead of called here, so the game sees the removal as done only after
                // this handler has returned. The callback is copied since the event data ends with
                // the call.
                Core::GamehostMainThreadDispatcher::EnqueueNextDrain([done = data.OnComplete] {
                    if (done)
                        done();
                });
            }
            return Core::Tasks::CompletedTask();
        }));
    _subscriptions.push_back(Game->Events()->SubscribeCellsAdded(
        [this](Core::Tasks::CancellationToken, Gameplay::CellsAddedEventData) {
            CellsAddedFrame = Engine::Time::frameCount();
            return Core::Tasks::CompletedTask();
        }));
    _subscriptions.push_back(Game->Events()->SubscribeGameFinished(
        [this](Core::Tasks::CancellationToken, Gameplay::GameFinishedData data) {
            GameWon = data.IsWin;
            return Core::Tasks::CompletedTask();
        }));
    TutorialServices services;
    services.Params =
        std::dynamic_pointer_cast<const Economy::ExtendedParamsProvider>(game.ExtendedParamsProvider);
    services.UserProfile = game.UserProfileManager;
    services.GameModel = game.GameModelManager;
    services.GameEvents = Game->Events();
    services.SignalsToView = Game->View();
    services.Games = game.GameManager;
    services.Manager = Manager;
    // Taken at Start, so a test that wants other texts must replace Texts before it.
    services.Localization = Texts;
    services.Analytics = std::make_shared<Platform::TutorialAnalyticsSender>(
        [manager = Manager] { return manager->PlacementAnalyticsString(); });
    services.LoadScene = [this](ProjectScenes scene, std::optional<GameStartPlacement> start) {
        Load(scene, start);
    };
    services.Routines = ::Corvane::Utils::RoutineManager::Instance();
    Tutorial = std::make_unique<TutorialController>(Controller, Allowance, *Update, Game->Gameplay(),
                                                    std::move(services));
    // The tutorial is set up before the game starts, and the handlers above are in place by then,
    // so the first step's text is caught. The frame lets that step run.
    Tutorial->Initialize();
    Controller->StartGame();
    Frames(1);
}

void TutorialRun::Load(ProjectScenes scene, std::optional<GameStartPlacement> start) {
    Loads.push_back(std::string(scene == ProjectScenes::Game ? "Game" : "Menu") +
                    (start ? " " + std::string(Base::NameOf(*start)) : std::string()));
    // As the scene helper does: the game scene unloads at once, which
    // disposes the tutorial.
    if (Tutorial) {
        // Disposed but not released: tests still read Step after a load, and the destructor
        // disposes it again.
        Tutorial->Dispose();
    }
}

void TutorialRun::Frames(int count) {
    Harness.Step(count);
}

void TutorialRun::ReleaseRemovals() {
    // Cleared before the callbacks run, so a removal they cause takes the normal way. The list is
    // emptied first too, which keeps the loop apart from new entries.
    HoldRemovals = false;
    for (const auto& done : std::exchange(_heldRemovals, {})) {
        if (done) {
            done();
        }
    }
}

TutorialIntro& TutorialRun::Intro() const {
    return dynamic_cast<TutorialIntro&>(*Tutorial->Tutorial());
}

// Looks at the board as it is now: once a row is removed, the same position names another cell.
// The position must hold a cell.
Gameplay::CellId TutorialRun::CellAt(int row, int column) const {
    const auto board = Controller->Data()->GetBoardModel();
    return Gameplay::CellId(board->FindCell(Gameplay::CellPos{row, column})->Id());
}

void TutorialRun::Tap(int row, int column) {
    Game->Gameplay()->SendCellClick(CellAt(row, column));
    Frames(2);
}

void TutorialRun::Settle() {
    for (int i = 0; i < 600 && Controller->HasTasksInProgress(); ++i) {
        Frames(1);
    }
}

void TutorialRun::MatchPair(int rowA, int columnA, int rowB, int columnB) {
    Tap(rowA, columnA);
    Tap(rowB, columnB);
    Settle();
}

void TutorialRun::PressAdd() {
    Game->Gameplay()->SendAddPointsClick();
    Frames(2);
}

std::string TutorialRun::BoardText() const {
    std::string text;
    for (const auto& cell : Controller->Data()->GetBoardModel()->Cells()) {
        text += (cell->IsClosed() ? "*" : "") + std::to_string(cell->Number());
    }
    return text;
}

bool TutorialRun::IsMatchable(int rowA, int columnA, int rowB, int columnB) const {
    const auto board = Controller->Data()->GetBoardModel();
    return board->GetMatchInfo(CellAt(rowA, columnA), CellAt(rowB, columnB)).GetMatchType() !=
           Gameplay::MatchType::None;
}

std::vector<std::string> TutorialRun::TutorialEvents() const {
    std::vector<std::string> events;
    for (const auto& event : (*Analytics).Events()) {
        if (event.EventId.rfind("g_tutorial_", 0) != 0) {
            continue;
        }
        std::string line = event.EventId.substr(std::string("g_tutorial_").size());
        // Absent parameters are left out, so an action reads action 1 continue 2 install and a
        // display reads display 1 install. Times stay out and are compared apart.
        for (const char* key : {"screen", "action", "misclick_count", "placement"}) {
            if (const auto value = event.Param(key)) {
                line += " " + *value;
            }
        }
        events.push_back(line);
    }
    return events;
}

} // namespace Corvane::Tallyrun::GameUi::Testing
