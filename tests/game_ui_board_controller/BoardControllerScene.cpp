/*
 * Sets up a headless game together with its board view for controller tests, and gives them small
 * steps for starting a board, running time and finding cells. Build creates the game first and
 * then the scene objects over it; Start builds on demand and loads a serialised board; Advance
 * runs whole frames. A second controller can be made over the same board view and signals.
 * Teardown goes the other way round and ends by emptying the main-thread queue.
 */
#include "game_ui_board_controller/BoardControllerScene.h"

#include "board/format/BoardDataSerializer.h"
#include "board/generators/GeneratorTutorialIntro.h"
#include "board/model/BoardData.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskClock.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "records/game/GameModelManager.h"

namespace Corvane::Tallyrun::GameUi::Testing {

namespace {

// Every key its own colour, and named digit sprites.
std::shared_ptr<ScriptableBoardStyle> PlainStyle() {
    std::vector<ScriptableBoardStyle::ColorContainer> colors;
    for (const auto& entry : EnumNames(BoardStyleColorKey{})) {
        // Dividing the key's value by 40 puts it in the red channel, so keys with different values
        // get different colours.
        colors.push_back(
            {entry.Value, Engine::Color(static_cast<float>(entry.Value) / 40.0f, 0.5f, 0.5f, 1)});
    }
    std::vector<std::shared_ptr<Engine::Sprite>> numbers;
    for (int d = 1; d <= 9; ++d) {
        auto sprite =
            Engine::Sprite::Create(Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false),
                                   Engine::Rect{0, 0, 4, 4});
        sprite->SetName("num_" + std::to_string(d));
        numbers.push_back(sprite);
    }
    return std::make_shared<ScriptableBoardStyle>(std::move(colors), nullptr, std::move(numbers));
}

class PlainStyleCreator final : public IBoardStyleProviderCreator {
public:
    // Hands out a reference to the member, so each call gives the same provider and the creator
    // must outlive the reference.
    const std::shared_ptr<IBoardStyleProvider>& GetBoardStyleProvider() override { return _provider; }

private:
    std::shared_ptr<IBoardStyleProvider> _provider =
        std::make_shared<BoardStyleProviderDefault>(PlainStyle());
};

} // namespace

std::string TutorialBoard(const std::string& cells) {
    Generators::GeneratorTutorialIntro tutorial;
    const std::vector<std::int32_t> digits = tutorial.GeneratePreset({});
    Gameplay::BoardData::CellList list;
    // Stops at the shorter of the pattern and the tutorial's digits. Only 'c' sets the cell's
    // flag; with five cells to a row, "c..c" gives ids 0 to 3 with the first and last set.
    for (std::size_t i = 0; i < cells.size() && i < digits.size(); ++i) {
        list.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(digits[i]), cells[i] == 'c', 0));
    }
    const Gameplay::BoardData data(5, std::move(list), Gameplay::BoardRules(), std::nullopt, std::nullopt,
                                   std::nullopt, 0, Gameplay::MatchSettings::Everything);
    return Gameplay::BoardDataSerializer::SerializeToBase64(data, Gameplay::BoardDataSerializer::NoAddsCount);
}

BoardControllerScene::BoardControllerScene() {
    EnterEmptyGameScene(Harness.host());
}

BoardControllerScene::~BoardControllerScene() {
    // Objects was built on *Game, so it goes first. Draining can queue further work, hence the
    // loop until nothing is pending.
    Objects.reset();
    Game.reset();
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
}

void BoardControllerScene::Build(bool dragSelect) {
    Game = std::make_unique<Gameplay::Headless::HeadlessGame>(Dir.Path(), Config);
    Params =
        std::dynamic_pointer_cast<Economy::ExtendedParamsProvider>(Game->Services().ExtendedParamsProvider);
    BoardSceneOptions options;
    options.DragSelect = dragSelect;
    // Kept in a member so that ControllerWithCover uses the same style.
    _styles = std::make_shared<PlainStyleCreator>();
    Objects = std::make_unique<BoardSceneObjects>(*Game, _styles, BoardSprites{}, options);
    Harness.Step();
}

void BoardControllerScene::Start(const std::string& board) {
    // A test that wants its own dragSelect must call Build before this.
    if (!Objects) {
        Build();
    }
    Objects->Start("00000000323", board);
    Harness.Step(2, static_cast<float>(Frame));
}

void BoardControllerScene::Advance(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so less than half a frame runs none.
    Harness.Step(static_cast<int>(seconds / Frame + 0.5), static_cast<float>(Frame));
}

double BoardControllerScene::Now() const {
    return Core::Tasks::TaskClock::Game().Now();
}

CellController* BoardControllerScene::View(Gameplay::CellId id) const {
    return Controller()->GetView(id);
}

Engine::Vector2 BoardControllerScene::CellPoint(Gameplay::CellId id) const {
    // Corners 0 and 2 are diagonal, so their mean is the centre. The id must be one that has a
    // view.
    const auto corners = View(id)->View()->RectTransform->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

Gameplay::MatchInfo BoardControllerScene::MatchOf(Gameplay::CellId a, Gameplay::CellId b) const {
    return Game->Controller().Data()->GetBoardModel()->GetMatchInfo(a, b);
}

std::shared_ptr<BoardViewController> BoardControllerScene::ControllerWithCover(Engine::Image* cover) {
    // Needs Build to have run, because it reads Game and Objects. The controller is given the
    // address of the scene's scroll controller, so it must not be used once the scene is gone.
    BoardViewControllerViews views;
    views.WhiteHider = cover;
    BoardViewControllerServices services;
    services.SignalsReceiver = Game->View();
    services.SignalsSender = Game->View();
    services.GameEvents = Game->Events();
    services.ScrollController = &Objects->Scroll();
    services.ExtendedParamsProvider = Params;
    services.GameModelManager = Game->Services().GameModelManager;
    services.StyleProviderCreator = _styles;
    services.ScreenImprovements = std::make_shared<ScreenImprovementsWrapper>(Params);
    auto controller = std::make_shared<BoardViewController>(views, Objects->BoardView(), services);
    controller->Init(nullptr);
    return controller;
}

} // namespace Corvane::Tallyrun::GameUi::Testing
