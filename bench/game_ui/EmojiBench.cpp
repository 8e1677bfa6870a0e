// The emoji popups' cost: the choice after one match (the masks, two
// best-score lookups and the digit counter's answer), which must not grow
// with the board, and a game-window frame while a popup and the digits
// panel animate.

#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "board/model/BoardModel.h"
#include "core/api/NoGameErrors.h"
#include "core/api/QueueConstants.h"
#include "core/async/VaneQueueManager.h"
#include "core/data/IDataProvider.h"
#include "economy/api/NoExtraChallenge.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "game_ui/board/emoji/EmojiDataProvider.h"
#include "game_ui/board/emoji/EmojiPopupContainerView.h"
#include "game_ui/board/emoji/EmojiPopupController.h"
#include "game_ui/board/emoji/EmojiPopupEvents.h"
#include "game_ui/board/emoji/EmojiPopupTemplate.h"
#include "game_ui/window/digits/DigitsPanelTemplate.h"
#include "game_ui/window/digits/DigitsPanelView.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/scores/HighScoresFacade.h"
#include "session/api/platform/NoGameAnalytics.h"
#include "session/api/platform/NoRemoteConfig.h"
#include "session/counting/BoardDigitCounter.h"
#include "session/counting/BoardDigitCounterActivation.h"
#include "session/events/GameEvents.h"
#include "session/signals/SignalsToView.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace Corvane;
using namespace Corvane::Tallyrun;

namespace {

// Keeps nothing: no best score, no saved board.
struct NoRecords final : DataManagement::IDataProvider {
    void DeleteAll() override {}
    void ForceSave() override {}
    void SetEntry(const std::string&, const DataManagement::DataValue&) override {}
    // Agrees with HasEntry: each key reads as missing, and the slot passed in is left untouched.
    DataManagement::EntryRead ReadEntry(const std::string&, DataManagement::DataSlot&) const override {
        return DataManagement::EntryMissing();
    }
    void DeleteEntry(const std::string&) override {}
    bool HasEntry(const std::string&) const override { return false; }
};

// Builds a board nine wide with all cells open. Digits run 1 to 9 and repeat, so each column holds
// a single digit. The count need not fill the last row: 100 cells make 11 full rows and one cell
// over.
std::shared_ptr<Gameplay::BoardModel> Board(int cells) {
    Gameplay::BoardData::CellList list;
    for (int i = 0; i < cells; ++i) {
        list.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(1 + i % 9), false, 0));
    }
    auto data = std::make_shared<Gameplay::BoardData>(9, std::move(list), Gameplay::BoardRules(),
                                                      std::nullopt, std::nullopt, std::nullopt, 0,
                                                      Gameplay::MatchSettings::Everything);
    return std::make_shared<Gameplay::BoardModel>(std::move(data), Gameplay::BoardModelSettings{});
}

} // namespace

// Wires the real popup controller to real managers over an empty store, all before the loop, so
// only the choice itself is timed. The signals, emoji provider, models and counter are single
// shared instances: the controller must ask about the same board that the counter was given.
static void RunOnMatchEmoji(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    auto records = std::make_shared<NoRecords>();
    // Every switch at its default.
    auto config = std::make_shared<Platform::NoRemoteConfig>();
    // One config object fills both config parameters.
    auto params = std::make_shared<Economy::ExtendedParamsProvider>(config, config, nullptr);
    auto queues = std::make_shared<Queue::VaneQueueManager>();
    auto emoji = std::make_shared<GameUi::EmojiDataProvider>(params, queues);
    auto profile = std::make_shared<Data::GameProfileManager>(records, nullptr);
    // The profile and the models are prepared with the same game type and name, so both refer to
    // one game.
    profile->PrepareGame(Gameplay::GameType::Default, "default");
    auto models = std::make_shared<Data::GameModelManager>(records);
    models->PrepareData(Gameplay::GameType::Default, "default");
    // The board has to be in place before the game is announced as started and before the match
    // below takes its cells from it.
    models->SetModel(Board(cells));
    auto hub = std::make_shared<Gameplay::GameEvents>();
    auto signals = std::make_shared<Gameplay::SignalsToView>();
    // Switches digit counting on regardless of the config, so the counter's part of the choice is
    // not skipped for being inactive.
    struct Always final : Gameplay::CountingDigits::IBoardDigitCounterActivation {
        bool IsDigitCountingActivated() override { return true; }
        bool IsDigitCountingPanelActivated() override { return true; }
    };
    auto counter = std::make_shared<Gameplay::CountingDigits::BoardDigitCounter>(
        Gameplay::CountingDigits::BoardDigitCounter::Services{models, emoji, std::make_shared<Always>(), hub,
                                                              signals});
    // Raised only once the counter exists and holds this hub; an event sent earlier could not have
    // reached it.
    hub->InvokeGameStarted();
    GameUi::EmojiPopupController controller(
        {signals, std::make_shared<GameUi::EmojiPopupEvents>(), emoji,
         std::make_shared<Data::HighScoresFacade>(records, profile, models), models,
         std::make_shared<Economy::NoExtraChallenge>(), counter,
         std::make_shared<Platform::NoGameAnalytics>(), std::make_shared<Platform::NoGameErrors>()});
    // A plain neighbour match: every step of the choice is asked, none earns a popup.
    const auto& board = *models->Model();
    // Cells 0 and 1 lie side by side in the first row at each board size, so the question stays
    // the same while only the board around it grows.
    const Gameplay::MatchInfo match(board.Cells()[0], board.Cells()[1], {0, 0}, {0, 1},
                                    Gameplay::MatchType::Horizontal, Gameplay::MatchKind::Sum, 0,
                                    std::nullopt, false);
    // The same match is put to the controller each time, with nothing reset between iterations.
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            controller.RunOnMatchEmoji(match, GameUi::EmojiMatchScores{10, 20}, {}, false));
    }
    state.counters["cells"] = cells;
}
// Sizes span a factor of ten: a choice that walked the whole board would show it as a time rising
// with the cell count.
BENCHMARK(RunOnMatchEmoji)->Arg(100)->Arg(300)->Arg(1000);

// One frame of the window's emoji container and digits panel while a
// popup plays and the digits return for a new stage.
static void PopupAndPanelFrame(benchmark::State& state) {
    // Declared first, so the host exists before the first object is created and is destroyed after
    // the other locals.
    Engine::Gamehost host;
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* area = Engine::GameObject::Create("BoardSize", canvas->transform())->rectTransform();
    // Fills the canvas, giving the popup container and the digits panel, both built under it, the
    // same area.
    area->Stretch();
    auto signals = std::make_shared<Gameplay::SignalsToView>();
    GameUi::EmojiPopupContainerView* container = GameUi::EmojiPopupTemplate::Build(area);
    container->Init(signals, nullptr);
    // Init has to come first, since it hands over the signals to subscribe to; without the
    // subscription the popup sent in the loop would not arrive here.
    container->Subscribe();
    GameUi::DigitsPanelView* panel = GameUi::DigitsPanelTemplate::Build(area);
    panel->Show();
    for (auto _ : state) {
        // Asks for both a popup on screen and one still waiting, so a new one is sent only when
        // the container has neither and popups do not pile up. The digits panel restarts at the
        // same moment, so its animation follows the popup's rhythm and its own end is not checked.
        if (!container->Shown() && !container->NextToShow()) {
            signals->SendShowEmojiPopup(GameUi::EmojiPopupKind::RowClear, "Row!", {}, 0);
            // The same two digits, 2 and 8, are set up first and then animated.
            panel->StartDigitsValue({2, 8});
            panel->PlayEndGameAnimation({2, 8});
        }
        // A fixed step of simulated time, so the animations pass through the same stages whatever
        // the speed of the machine.
        host.StepFrames(1, 1.0f / 60);
    }
}
BENCHMARK(PopupAndPanelFrame);
