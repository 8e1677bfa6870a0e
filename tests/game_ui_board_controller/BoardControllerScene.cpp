#include "game_ui_board_controller/BoardControllerScene.h"

#include "board/format/BoardDataSerializer.h"
#include "board/generators/GeneratorTutorialIntro.h"
#include "board/model/BoardData.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskClock.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/image/RawImage.h"
#include "engine/render/RectMask2D.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/input/InputListener.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/board/view/BoardTemplates.h"
#include "game_ui/board/view/BoardView.h"
#include "game_ui/board/view/CellViewFactory.h"
#include "game_ui/window/background/BoardViewBackground.h"

namespace Corvane::Tallyrun::GameUi::Testing {

using Engine::GameObject;
using Engine::RectTransform;

namespace {

constexpr int GameSceneIndex = 3;

RectTransform* Stretched(const char* name, Engine::Transform* parent) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

RectTransform* TopStretched(const char* name, Engine::Transform* parent) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 100});
    return rect;
}

std::shared_ptr<ScriptableBoardStyle> PlainStyle() {
    std::vector<ScriptableBoardStyle::ColorContainer> colors;
    for (const auto& entry : EnumNames(BoardStyleColorKey{})) {
        colors.push_back({entry.Value, Engine::Color(static_cast<float>(entry.Value) / 40.0f, 0.5f, 0.5f, 1)});
    }
    std::vector<std::shared_ptr<Engine::Sprite>> numbers;
    for (int d = 1; d <= 9; ++d) {
        auto sprite = Engine::Sprite::Create(Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false),
                                             Engine::Rect{0, 0, 4, 4});
        sprite->SetName("num_" + std::to_string(d));
        numbers.push_back(sprite);
    }
    return std::make_shared<ScriptableBoardStyle>(std::move(colors), nullptr, std::move(numbers));
}

class PlainStyleCreator final : public IBoardStyleProviderCreator {
public:
    const std::shared_ptr<IBoardStyleProvider>& GetBoardStyleProvider() override { return _provider; }

private:
    std::shared_ptr<IBoardStyleProvider> _provider = std::make_shared<BoardStyleProviderDefault>(PlainStyle());
};

Engine::Image* Plain(const char* name, Engine::Transform* parent) {
    auto* image = Stretched(name, parent)->gameObject()->AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

} // namespace

std::string TutorialBoard(const std::string& cells) {
    Generators::GeneratorTutorialIntro tutorial;
    const std::vector<std::int32_t> digits = tutorial.GeneratePreset({});
    Gameplay::BoardData::CellList list;
    for (std::size_t i = 0; i < cells.size() && i < digits.size(); ++i) {
        list.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(digits[i]), cells[i] == 'c', 0));
    }
    const Gameplay::BoardData data(5, std::move(list), Gameplay::BoardRules(), std::nullopt, std::nullopt,
                                   std::nullopt, 0, Gameplay::MatchSettings::Everything);
    return Gameplay::BoardDataSerializer::SerializeToBase64(data, Gameplay::BoardDataSerializer::NoAddsCount);
}

BoardControllerScene::BoardControllerScene() {
    // The rows-removed reaction checks that the game scene is still active.
    Harness.host().RegisterScene(GameSceneIndex, "Game", [] {});
    Engine::SceneManager::LoadScene(GameSceneIndex);
    Harness.Step();
}

BoardControllerScene::~BoardControllerScene() {
    if (Controller) {
        Controller->Destroyed();
    }
    Game.reset();
    Controller.reset();
    BoardView.reset();
    Factory.reset();
    Scroll.reset();
    for (GameObject* go : Harness.host().GetRootGameObjects()) {
        Engine::Object::DestroyImmediate(go);
    }
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
}

void BoardControllerScene::Start(const std::string& board) {
    Game = std::make_unique<Gameplay::Headless::HeadlessGame>(Dir.Path(), Config);
    Params = std::dynamic_pointer_cast<Economy::ExtendedParamsProvider>(Game->Services().ExtendedParamsProvider);
    Improvements = std::make_shared<ScreenImprovementsWrapper>(Params);

    GameObject* canvas = GameObject::Create("BoardCanvas");
    canvas->AddComponent<Engine::Canvas>();
    Root = canvas;
    UiData.Canvas = canvas;
    UiData.CanvasGroup = canvas->AddComponent<Engine::CanvasGroup>();
    RectTransform* area = Stretched("BoardArea", canvas->transform());
    area->SetSizeDelta({-40, -200});
    UiData.Borders = Plain("Borders", area);
    UiData.Background = Plain("Background", area);
    ScrollViews.BoardUiRoot = area->gameObject();
    ScrollViews.ScrollRect = area->gameObject()->AddComponent<Engine::ScrollRect>();
    RectTransform* touchArea = Stretched("TouchArea", area);
    touchArea->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0));
    touchArea->gameObject()->AddComponent<Engine::RectMask2D>();
    Listener = touchArea->gameObject()->AddComponent<InputListener>();
    ScrollViews.ScrollContent = TopStretched("Content", touchArea);
    ScrollViews.ScrollCellsContent = TopStretched("Cells", ScrollViews.ScrollContent);
    ScrollViews.ScrollRect->SetViewport(touchArea);
    ScrollViews.ScrollRect->SetContent(ScrollViews.ScrollContent);
    ScrollViews.ScrollRect->SetHorizontal(false);
    ScrollViews.ScrollRect->SetVertical(true);
    ScrollViews.ScrollRect->SetInertia(false);
    ScrollViews.ScrollRect->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    ScrollViews.Grid = GameObject::Create("Grid", ScrollViews.ScrollCellsContent)->AddComponent<Engine::RawImage>();
    ScrollViews.Grid->SetRaycastTarget(false);
    ScrollViews.CustomBackground =
        GameObject::Create("MeshBackground", ScrollViews.ScrollCellsContent)->AddComponent<BoardViewBackground>();
    ScrollViews.CustomBackground->SetRaycastTarget(false);
    UiData.ScrollContent = ScrollViews.ScrollContent;
    UiData.Grid = ScrollViews.Grid;
    UiData.CustomBackground = ScrollViews.CustomBackground;
    UiData.WhiteHider = Plain("WhiteHider", canvas->transform());
    Harness.Step();

    // In the scene start's order: the scroll controller sees InitModel first.
    const auto& services = Game->Services();
    Scroll = std::make_unique<BoardScrollController>(ScrollViews, services.GameModelManager, Game->View(),
                                                     Game->View(), Game->Events());
    Factory = std::make_shared<CellViewFactory>(
        BoardTemplates::Create(canvas->transform(), BoardSprites{}, ScrollViews.ScrollCellsContent));
    auto styles = std::make_shared<PlainStyleCreator>();
    BoardView = std::make_shared<GameUi::BoardView>(Factory, *styles, *Improvements, Params,
                                                    services.GameModelManager);
    BoardViewControllerServices controllerServices;
    controllerServices.SignalsReceiver = Game->View();
    controllerServices.SignalsSender = Game->View();
    controllerServices.GameEvents = Game->Events();
    controllerServices.ScrollController = Scroll.get();
    controllerServices.ExtendedParamsProvider = Params;
    controllerServices.GameModelManager = services.GameModelManager;
    controllerServices.StyleProviderCreator = styles;
    controllerServices.ScreenImprovements = Improvements;
    Controller = std::make_shared<BoardViewController>(UiData, BoardView, controllerServices);
    Controller->Init(canvas);

    Game->StartDefaultGame("00000000323", board);
    Harness.Step(2, static_cast<float>(Frame));
}

void BoardControllerScene::Advance(double seconds) {
    Harness.Step(static_cast<int>(seconds / Frame + 0.5), static_cast<float>(Frame));
}

double BoardControllerScene::Now() const { return Core::Tasks::TaskClock::Game().Now(); }

CellController* BoardControllerScene::View(Gameplay::CellId id) const { return Controller->GetView(id); }

Engine::Vector2 BoardControllerScene::CellPoint(Gameplay::CellId id) const {
    const auto corners = View(id)->View()->RectTransform->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

Gameplay::MatchInfo BoardControllerScene::MatchOf(Gameplay::CellId a, Gameplay::CellId b) const {
    return Game->Controller().Data()->GetBoardModel()->GetMatchInfo(a, b);
}

} // namespace Corvane::Tallyrun::GameUi::Testing
