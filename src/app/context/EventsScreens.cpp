#include "app/context/EventsScreens.h"

#include "app/context/StartGameHelper.h"
#include "app/scenes/IMenuSceneWindows.h"
#include "app/screens/ActionSheetWindowController.h"
#include "core/di/ProjectContext.h"
#include "core/di/ServiceBinding.h"
#include "events/framework/binding/EventsAdapterUi.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "session/api/platform/AdState.h"
#include "session/api/platform/IAdsManagerTallyrun.h"
#include "ui/elements/popups/LoadingScreens.h"
#include "ui/helpers/InterstitialAdverts.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/WindowsManager.h"

#include <utility>

namespace Corvane::Tallyrun {

namespace {

// Event screens open over the menu; a menu scene still building its
// windows has none yet.
VaneUI::IWindowsManager* MenuWindows() {
    if (!SceneHelper::IsMenuScene()) {
        return nullptr;
    }
    const auto windows = Core::DI::ProjectContext::TryGetInstance<IMenuSceneWindows>();
    return windows ? windows->WindowsManager() : nullptr;
}

// One "game_start" interstitial at a time: the closing action of the one
// showing runs once, at `closed`, and the subscription ends there.
class GameStartInterstitial {
public:
    explicit GameStartInterstitial(std::shared_ptr<Platform::IAdsManagerTallyrun> ads)
        : _adverts(std::move(ads)) {}

    // Subscribes first: an interstitial may close within Show.
    bool Show(std::function<void()> onClosed) {
        _onClosed = std::move(onClosed);
        _closed = _adverts.StateChanged().Subscribe([this](Platform::AdState state) {
            if (state != Platform::AdState::closed) {
                return;
            }
            _closed.Reset();
            if (auto done = std::exchange(_onClosed, nullptr)) {
                done();
            }
        });
        if (_adverts.Show("game_start")) {
            return true;
        }
        _closed.Reset();
        _onClosed = nullptr;
        return false;
    }

private:
    UI::InterstitialAdverts _adverts;
    Base::Subscription _closed;
    std::function<void()> _onClosed;
};

} // namespace

void AddEventsScreens(Events::Binding::EventsBindingServices& services,
                      std::shared_ptr<Platform::IAdsManagerTallyrun> ads) {
    services.WindowsManager = MenuWindows;
    // The events' way to the start screen: the main menu on top, from the
    // game scene by loading the menu.
    services.OpenMainMenu = [] {
        if (!SceneHelper::IsMenuScene()) {
            SceneHelper::LoadScene(ProjectScenes::Menu);
            return;
        }
        if (const auto windows = Core::DI::ProjectContext::TryGetInstance<IMenuSceneWindows>()) {
            windows->OpenMainMenu();
        }
    };
    services.LevelStart.StartGameWithInterstitial = [](Gameplay::GameType type, GameStartPlacement placement,
                                                       std::shared_ptr<Gameplay::IGameData> data,
                                                       bool hasProgress, bool restart) {
        // Bound as a service (not a context object): asked for by its type
        // directly it was never found, so an event's game went to the game
        // scene unprepared, with no score target, and was won at once.
        if (const auto start = Core::DI::FindService<StartGameHelper>()) {
            start->StartGameWithInterstitial(type, placement, std::move(data), hasProgress, restart);
        } else {
            SceneHelper::LoadScene(ProjectScenes::Game, placement);
        }
    };
    auto interstitial = std::make_shared<GameStartInterstitial>(std::move(ads));
    services.LevelStart.ShowGameStartInterstitial = [interstitial](std::function<void()> onClosed) {
        return interstitial->Show(std::move(onClosed));
    };
    // The request's play button is a rectangle on the screen, not a node
    // the popover could follow, so the sheet slides up on tablets too.
    services.LevelStart.OpenContinueOrRestart =
        [](const Events::EventPlayRequest&, std::function<void()> restart, std::function<void()> resume) {
            if (VaneUI::IWindowsManager* windows = MenuWindows()) {
                ActionSheetWindowController::Open(*windows, nullptr, std::move(resume), std::move(restart));
            }
        };
}

Base::Subscription WatchEventsStatusBar(std::weak_ptr<Events::Binding::EventsCoreWrapper> events) {
    return VaneUI::WindowsManager::OpenWindowStatic().Subscribe(
        [events = std::move(events)](const VaneUI::WindowControllerPtr& window, VaneUI::IWindowsManager&) {
            const auto wrapper = events.lock();
            if (!window || !wrapper) {
                return;
            }
            wrapper->Ui().OnWindowOpened(
                {.IsLoadingScreen =
                     dynamic_cast<const UiElements::VaneLoadingScreenController*>(window.get()) != nullptr,
                 .WantsStatusBar = window->IsStatusBar(),
                 .Style = window->StatusBar()});
        });
}

} // namespace Corvane::Tallyrun
