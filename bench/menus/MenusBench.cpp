// The main menu's title-row choice over columns of 5, 20 and 80 rows, and
// the popup queue's frame with 1, 10 and 100 popups waiting, on a phone
// screen drawn offscreen.

#include "core/di/ProjectContext.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "menus/kit/PopupQueue.h"
#include "menus/main_menu/IMenuGame.h"
#include "menus/main_menu/IMenuShell.h"
#include "menus/main_menu/MainMenuTemplate.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "menus/main_menu/MenuServices.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace Corvane;
using namespace Corvane::Tallyrun;

namespace {

// A default game with a best score, never started and never counted.
class BenchGame final : public Menus::IMenuGame {
public:
    bool IsGameConsideredStarted() const override { return false; }
    bool IsGameExist() const override { return false; }
    // The one getter here with a value other than false or zero, so the menu has a best score to
    // show.
    std::int32_t AllTimeHighScore() const override { return 4321; }
    void UpdateHighScore() override {}
    void DeleteBonusSaveData() override {}
    void PrepareDefaultGame() override {}
    void ResetDefaultGameId() override {}
    void DeleteGameData(bool) override {}
    void CountLevelAttempt() override {}
    void CountStartedLevel() override {}
    std::int32_t PlayTimesInCurrentSession() const override { return 0; }
    void SetLastShowInterNow() override {}
    void OnGameRestarted() override {}
    void CountEventsLevelLose() override {}
    void SendGameContinue() override {}
};

// A shell that does nothing: no scene loads, no sound plays, and an advert is always reported as
// not shown.
class BenchShell final : public Menus::IMenuShell {
public:
    void LoadGameScene(GameStartPlacement) override {}
    bool ShowInterstitialAd(const std::string&) override { return false; }
    // Returned by reference, so the event has to be a member that lives as long as the shell.
    // Nothing here raises it.
    Base::Event<Platform::AdState>& InterstitialStateChanged() override { return _states; }
    void GoToBackground() override {}
    void PlayClickSound() override {}

private:
    Base::Event<Platform::AdState> _states;
};

// Hands ready-made services to the container: they are kept from construction and bound when
// InitContainer is called, so a lookup by type finds the bench's own game and shell.
class BenchContext final : public Core::DI::ProjectContext {
public:
    explicit BenchContext(std::shared_ptr<Menus::MenuServices> services) : _services(std::move(services)) {}

protected:
    void InitContainer() override { Bind<Menus::MenuServices>(_services); }

private:
    std::shared_ptr<Menus::MenuServices> _services;
};

// The main menu open on a phone, its column holding `extraRows` more rows,
// in a runtime of its own.
class OpenMenu {
public:
    explicit OpenMenu(int extraRows) : _harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        Menus::MainMenuTemplate::Register();
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        Menus::MainMenuTemplate::AddTo(*scene);
        _manager = VaneUI::CreateWindowsCanvas("WindowsCanvas", {375, 667}, 1);
        // The canvas takes the screen's size in its first frame.
        _harness.Step(1);
        auto services = std::make_shared<Menus::MenuServices>(std::make_shared<BenchGame>(),
                                                              std::make_shared<BenchShell>());
        // Captures the pointer's present value, not this object, so the canvas must have been
        // created before this line.
        services->WindowsManager = [manager = _manager]() -> VaneUI::IWindowsManager* { return manager; };
        // The function shares ownership of the services, and each context it makes is bound to the
        // same ones.
        Core::DI::ProjectContext::SetTemplate(
            [services] { return std::make_shared<BenchContext>(services); });
        // The result is dropped; the call is made for its effect, and needs the template set just
        // above. It comes before the window opens.
        Core::DI::ProjectContext::GetInstance<Menus::MenuServices>();
        _manager->Initialize(
            std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}), nullptr);
        _manager->Open<Menus::MainMenuWindowController>();
        _harness.Step(12);
        _view = dynamic_cast<Menus::MainMenuWindowView*>(
            _manager->GetView(Core::TypeKey::Of<Menus::MainMenuWindowView>()));
        Engine::Transform* column = _view->Parts().ContentContainer->transform();
        // The rows are bare objects with a minimum height of 1: they add to the number of children
        // in the column while asking for almost no space. With 0 extra rows the column stays as
        // the menu made it.
        for (int i = 0; i < extraRows; ++i) {
            Engine::GameObject* row = Engine::GameObject::Create("ExtraRow", column);
            row->AddComponent<Engine::LayoutElement>()->SetMinHeight(1);
        }
        // Gives the added rows a frame before any timing starts.
        _harness.Step(1);
    }
    // A destructor's body runs before the members are destroyed, so the canvas goes while the
    // harness and runtime still exist.
    ~OpenMenu() { Engine::Object::DestroyImmediate(_manager->gameObject()); }
    // A copy would hold the same manager pointer, and both destructors would destroy the one
    // canvas.
    OpenMenu(const OpenMenu&) = delete;
    OpenMenu& operator=(const OpenMenu&) = delete;

    Menus::MainMenuWindowView& View() { return *_view; }
    Engine::HeadlessHarness& Harness() { return _harness; }
    VaneUI::WindowsManager* Manager() { return _manager; }

private:
    // The order of these members matters. They are built from the top down and destroyed in
    // reverse, so the runtime is there before the harness and outlasts it.
    Core::InstalledRuntime _runtime;
    Engine::HeadlessHarness _harness;
    // Plain pointers into the canvas's objects; the view is not deleted on its own, and neither
    // may be used after the destructor has run.
    VaneUI::WindowsManager* _manager = nullptr;
    Menus::MainMenuWindowView* _view = nullptr;
};

void BM_MainMenuUpdateContentLayout(benchmark::State& state) {
    // The menu's own rows and the tab bar come to 10; the rest are added.
    const int rows = static_cast<int>(state.range(0));
    // An argument of 20 adds 10 rows and 80 adds 70. An argument of 5 adds none and so measures
    // the menu's own column, which is why the counter below reports the real number of children
    // and not the argument.
    OpenMenu menu(rows > 10 ? rows - 10 : 0);
    for (auto _ : state) {
        menu.View().UpdateContentLayout();
        benchmark::DoNotOptimize(menu.View().CurrentTitleContainer());
    }
    state.counters["rows"] =
        static_cast<double>(menu.View().Parts().ContentContainer->transform()->childCount());
}

void BM_PopupQueueFrame(benchmark::State& state) {
    // The library may call a benchmark function several times while it settles the number of
    // passes, so each call builds its own menu and queue entries.
    OpenMenu menu(0);
    const int waiting = static_cast<int>(state.range(0));
    for (int i = 0; i < waiting; ++i) {
        // The predicate answers false whenever it is asked and the action is empty, so any cost
        // seen comes from the waiting and not from a popup's work. Each entry gets a different
        // number i.
        UI::PopupQueue::ScheduleAction(
            menu.Manager(), [] {}, [] { return false; }, i, std::nullopt, false);
    }
    for (auto _ : state) {
        // This is a whole frame with the menu open, so the queue's share shows in the difference
        // between the runs with 1, 10 and 100 entries.
        menu.Harness().Step(1);
    }
    // Read after the loop, so it shows how many entries were still queued once the frames had run;
    // compare it with the argument.
    state.counters["waiting"] = static_cast<double>(UI::PopupQueue::QueuedCount(menu.Manager()));
}

} // namespace

BENCHMARK(BM_MainMenuUpdateContentLayout)->Arg(5)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PopupQueueFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
