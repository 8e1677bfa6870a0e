/*
 * Sets up a complete game window without a device: small fakes that record calls or return values
 * a test can set, and WindowFixture, which wires them into GameWindowServices. The constructor
 * builds the canvas, the manager and the services but opens nothing; Open then installs the
 * services, initializes the manager and opens the window. Tests change the public members between
 * those two points and read the fakes afterwards. The fixture and its services share the same
 * objects, so a change to a fake is seen by the window too.
 */
#pragma once

#include "core/data/IDataProvider.h"
#include "core/di/ProjectContext.h"
#include "core/runtime/Runtime.h"
#include "economy/ui/views/coins/ActualCoinsValueProvider.h"
#include "economy/ui/views/coins/GameViewCoinsValueProvider.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/RoutineManager.h"
#include "engine/core/ScreenUtils.h"
#include "fakes/DiscardingDataProvider.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FakeRewardedWrapper.h"
#include "fakes/FixedDeviceType.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "fakes/ServicesProjectContext.h"
#include "game_ui/window/GameWindowController.h"
#include "game_ui/window/GameWindowServices.h"
#include "game_ui/window/GameWindowTemplate.h"
#include "platform/api/IBannerAdverts.h"
#include "records/api/IGameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/scores/HighScoresFacade.h"
#include "session/api/IBoardScrollController.h"
#include "session/api/IBoardView.h"
#include "session/api/IBoardViewController.h"
#include "session/api/IScreenImprovementsWrapper.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "session/events/GameEvents.h"
#include "session/input/GameUiLocker.h"
#include "session/signals/SignalsToGameplay.h"
#include "session/signals/SignalsToView.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/DefaultBackButtonListener.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <memory>
#include <string>
#include <vector>

// Fakes of what the game window uses, and a windows manager on a phone
// screen with the game window's template, its services bound in a project
// context.
namespace Corvane::Tallyrun::GameUi::Testing {

// Logs each show, also a repeated one, but a hide only while the banner is shown. Showing at "x"
// and hiding twice leaves "show x" and "hide".
struct FakeBanner final : Platform::IBannerAdverts {
    bool Shown = false;
    std::vector<std::string> Log;
    bool IsBannerShown() const override { return Shown; }
    void ShowBanner(Platform::VaneBannerPosition, const std::string& placement) override {
        Shown = true;
        Log.push_back("show " + placement);
    }
    void HideBanner() override {
        if (Shown)
            Log.emplace_back("hide");
        Shown = false;
    }
};

using FakeRewarded = Fakes::FakeRewardedWrapper;

// Only the type and id can be set. There is no board model behind it: Model() is null, nothing is
// reported as existing, and preparing, saving or deleting leaves it as it was.
struct FakeModel final : Data::IGameModelManager {
    Gameplay::GameType Type = Gameplay::GameType::Default;
    std::string Id = "default";
    Gameplay::GameType GameType() const override { return Type; }
    const std::string& GameId() const override { return Id; }
    std::shared_ptr<Gameplay::BoardModel> Model() const override { return nullptr; }
    void PrepareData(Gameplay::GameType, const std::string&) override {}
    bool Exists(Gameplay::GameType, const std::string&) const override { return false; }
    void Save() override {}
    void SetModel(std::shared_ptr<Gameplay::BoardModel>) override {}
    void DeleteData(bool) override {}
};

// The two flags may be switched by a test; the other two answers are fixed.
struct FakeImprovements final : IScreenImprovementsWrapper {
    bool NewScore = false;
    bool NewEnd = false;
    bool UseEndGameSecondChance() const override { return false; }
    bool UseNewScoreAnimation() const override { return NewScore; }
    bool UseMatchAnimation() const override { return true; }
    bool UseNewEndGameAnimation() const override { return NewEnd; }
};

// Cell views as plain objects nine to a row under one parent, `side` apart.
struct FakeBoardView final : IBoardView {
    // Parent of the cells, not owned. It has to be set before Fill.
    Engine::RectTransform* Content = nullptr;
    std::vector<Engine::Transform*> Cells;
    std::size_t CellViewsCount() const override { return Cells.size(); }
    // The id is used as an index into Cells, and one past the end gives null.
    Engine::Transform* FindCellView(Gameplay::CellId id) const override {
        return id.Value < Cells.size() ? Cells[id.Value] : nullptr;
    }
    Engine::Transform* LastCellView() const override { return Cells.empty() ? nullptr : Cells.back(); }
    // Replaces all cells. Pointers taken from Cells before the call are no longer valid after it,
    // because the old objects are destroyed at once. Cell i goes to column i % 9 and row i / 9,
    // with rows going down: cell 13 with side 30 is at x 4 * 31 = 124 and y -31.
    void Fill(std::size_t count, float side = 30) {
        for (Engine::Transform* cell : Cells)
            Engine::Object::DestroyImmediate(cell->gameObject());
        Cells.clear();
        for (std::size_t i = 0; i < count; ++i) {
            Engine::GameObject* cell = Engine::GameObject::Create("Cell", Content);
            cell->rectTransform()->SetSizeDelta({side, side});
            cell->transform()->SetLocalPosition(
                {static_cast<float>(i % 9) * (side + 1), -static_cast<float>(i / 9) * (side + 1), 0});
            Cells.push_back(cell->transform());
        }
    }
};

struct FakeBoardViewController final : IBoardViewController {
    // Not owned, and null until a fixture sets it; View() then returns null too.
    FakeBoardView* Board = nullptr;
    int Hides = 0;
    int Appears = 0;
    // The emptiness test comes first because size() - 1 on no cells would wrap round to a huge
    // number. Twelve cells give id 11.
    Gameplay::CellId GetLastCellId() const override {
        return Board && !Board->Cells.empty()
                   ? Gameplay::CellId(static_cast<std::uint32_t>(Board->Cells.size() - 1))
                   : Gameplay::CellId::Invalid();
    }
    IBoardView* View() const override { return Board; }
    void HideBoard() override { ++Hides; }
    void AnimateAppear() override { ++Appears; }
};

struct FakeScroll final : IBoardScrollController {
    bool Enabled = true;
    // A test raises this event itself to tell the window that scrolling began or ended; changing
    // Enabled raises nothing.
    Base::Event<bool> Scrolling;
    bool IsScrollEnabled() const override { return Enabled; }
    Base::Subscription SubscribeIsScrollingChanged(Base::Event<bool>::Handler handler) override {
        return Scrolling.Subscribe(std::move(handler));
    }
};

using Fakes::DiscardingDataProvider;

// A popup that covers the game window.
class CoverView final : public VaneUI::AbstractWindowView {
public:
    // CoverView has no fields of its own, so the description of its base is all there is to add.
    static void DescribeCopy(Engine::CopyDescription<CoverView>& d) { d.Base<VaneUI::AbstractWindowView>(); }

protected:
    void OnUnsubscribe() override {}
};
class CoverWindow final : public VaneUI::AbstractWindowController<CoverView> {
public:
    std::string ScreenId() const override { return "cover"; }

protected:
    void OnSubscribe() override {}
};

// Everything a window test needs, in a runtime of its own (so fixtures made
// one after the other in one test start afresh). Services are bound on first
// Open, so a test changes them before.
class WindowFixture {
public:
    explicit WindowFixture(const Engine::DeviceProfile& device = Engine::DeviceProfile::ForWindow(375, 667,
                                                                                                  160))
        : harness(device) {
        GameWindowTemplate::Register();
        Engine::TemplateRegistry::Register<CoverView>("Cover", [](Engine::Transform* parent) {
            Engine::GameObject* go = Engine::GameObject::Create("Cover", parent);
            go->rectTransform()->Stretch();
            go->AddComponent<CoverView>();
            return go;
        });
        GameWindowTemplate::AddTo(*scene);
        // Added for phone and for tablet, so the cover can be opened whichever of the two the
        // device profile leads to.
        scene->Phone().AddWindow(Engine::TemplateReference::ByName("Cover"));
        scene->Tablet().AddWindow(Engine::TemplateReference::ByName("Cover"));
        // The provider discards what is saved, so no profile outlives its fixture or reaches the
        // next test.
        profile =
            std::make_shared<Data::GameProfileManager>(std::make_shared<DiscardingDataProvider>(), nullptr);
        profile->PrepareGame(Gameplay::GameType::Default, "default");
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
        manager = canvas->AddComponent<VaneUI::WindowsManager>();
        canvas->AddComponent<VaneUI::DefaultBackButtonListener>();
        cells = Engine::GameObject::Create("Cells", canvas->transform())->rectTransform();
        cells->SetSizeDelta({340, 600});
        boardView.Content = cells;
        // Both are members of the fixture, so the plain pointer stays valid as long as the fixture
        // does.
        boardController->Board = &boardView;
        services->GameProfile = profile;
        services->GameModel = model;
        // Gets the same profile and model as the window, so that scores and window agree on the
        // current game.
        services->HighScores = std::make_shared<Data::HighScoresFacade>(
            std::make_shared<DiscardingDataProvider>(), profile, model);
        services->Analytics = analytics;
        services->Rewarded = rewarded;
        services->Banner = banner;
        services->Improvements = improvements;
        services->GameEvents = events;
        // One object serves both directions: what is sent through the sender arrives at the
        // receiver's subscribers.
        services->SignalsReceiver = signals;
        services->SignalsSender = signals;
        services->Params = params;
        services->UiLocker = locker;
        services->BoardViewController = boardController;
        services->BoardScroll = scroll;
        // Loading the menu is only counted, no scene is changed.
        services->LoadMenuScene = [this] { ++menuLoads; };
        services->IsGameScene = [] { return true; };
        services->Localization = localization.Controller();
        services->Routines = ::Corvane::Utils::RoutineManager::Instance();
        // The canvas's first size is recorded, not reported.
        harness.Step(1);
    }
    // The canvas goes first, while the runtime, the harness and the services that its components
    // may still use are alive.
    ~WindowFixture() { Engine::Object::DestroyImmediate(canvas); }

    // Keeps to an order: the services are installed before the window is opened, since it gets
    // them from the project context, and the manager must be initialized with the scene before it
    // can open anything. The tablet question is answered from the screen as it is now, not as it
    // was in the constructor.
    std::shared_ptr<GameWindowController> Open() {
        Fakes::ServicesProjectContext<GameWindowServices>::Install(services);
        manager->Initialize(
            std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
            std::make_shared<Fakes::FixedDeviceType>(::Corvane::Utils::ScreenUtils::IsTablet()), nullptr,
            manager->MakeStack());
        GameWindowSettings settings(gameplay, cells, locker, gameplay);
        window = manager->Open<GameWindowController>(settings);
        return window;
    }
    // Null until Open has been called.
    GameWindowView* View() const { return window ? window->WindowView() : nullptr; }
    // Turns seconds into steps at 60 a second, rounded to the nearest: 1.01 s is 60.6, plus 0.5 is
    // 61.1, cut to 61. Without the 0.5 it would be cut to 60.
    void Seconds(float seconds) { harness.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Members are made in the order they are declared and destroyed in reverse. The runtime
    // therefore comes first, the harness after it, and everything that lives inside them below.
    Core::InstalledRuntime runtime;
    Engine::HeadlessHarness harness;
    // Puts the fake localization in place for the lifetime of the fixture; tests set their texts
    // through it.
    Fakes::ScopedFakeLocalization localization;
    std::shared_ptr<VaneUI::UiSceneSettings> scene = std::make_shared<VaneUI::UiSceneSettings>();
    std::shared_ptr<Data::GameProfileManager> profile;
    std::shared_ptr<FakeModel> model = std::make_shared<FakeModel>();
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    std::shared_ptr<FakeRewarded> rewarded = std::make_shared<FakeRewarded>();
    std::shared_ptr<FakeBanner> banner = std::make_shared<FakeBanner>();
    std::shared_ptr<FakeImprovements> improvements = std::make_shared<FakeImprovements>();
    std::shared_ptr<Gameplay::GameEvents> events = std::make_shared<Gameplay::GameEvents>();
    std::shared_ptr<Gameplay::SignalsToView> signals = std::make_shared<Gameplay::SignalsToView>();
    std::shared_ptr<Gameplay::SignalsToGameplay> gameplay = std::make_shared<Gameplay::SignalsToGameplay>();
    std::shared_ptr<Fakes::FakeExtendedParams> params = std::make_shared<Fakes::FakeExtendedParams>();
    // Built from signals, which has to stay declared above it, or the locker would be given a
    // pointer not yet made.
    std::shared_ptr<Gameplay::GameUiLocker> locker = std::make_shared<Gameplay::GameUiLocker>(signals);
    std::shared_ptr<FakeBoardViewController> boardController = std::make_shared<FakeBoardViewController>();
    std::shared_ptr<FakeScroll> scroll = std::make_shared<FakeScroll>();
    std::shared_ptr<GameWindowServices> services = std::make_shared<GameWindowServices>();
    FakeBoardView boardView;
    // This and the two pointers below refer to objects of the canvas tree; they are not owned and
    // end with the canvas.
    Engine::GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = nullptr;
    Engine::RectTransform* cells = nullptr;
    // Set by Open. Holding it here keeps the controller reachable for a test even after its window
    // has closed.
    std::shared_ptr<GameWindowController> window;
    int menuLoads = 0;
};

} // namespace Corvane::Tallyrun::GameUi::Testing
