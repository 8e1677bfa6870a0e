#include "ui/helpers/WindowsManagerExtensions.h"

#include "core/tasks/Yield.h"
#include "engine/Object.h"
#include "records/game/GameProfileManager.h"
#include "records/game/MainWindowArgs.h"
#include "ui/runtime/FrameTasks.h"
#include "ui/runtime/SceneHelper.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::UI::WindowsManagerExtensions {

using Core::Tasks::CancellationToken;
using Core::Tasks::Task;
using VaneUI::IWindowsManager;

namespace {

// The main menu and the result windows belong to the menus, the game window
// and the daily challenge, which build on this library, so they are found by
// their class names. A class whose key was never made has never had a window
// opened.
constexpr std::string_view MainMenuClass = "Corvane.Tallyrun.Menus.MainMenuWindowController";
constexpr std::array<std::string_view, 3> ResultWindowClasses = {
    "Corvane.Tallyrun.GameUi.WinScreenController",
    "Corvane.Tallyrun.DailyChallenge.DailyChallengeWinScreenTallyrun",
    "Corvane.Tallyrun.DailyChallenge.DailyChallengeLoseScreenTallyrun",
};

bool IsTopOfType(const IWindowsManager& manager, const Core::TypeKey& type) {
    const VaneUI::WindowControllerPtr top = manager.GetTop();
    return top && type.IsInstanceOfType(top.get());
}

// Whether the manager still exists: an engine object can be destroyed under
// a wait; any other manager is taken to outlive it.
std::function<bool()> AliveCheck(IWindowsManager& manager) {
    auto* object = dynamic_cast<Engine::Object*>(&manager);
    if (!object) {
        return [] { return true; };
    }
    return [handle = Engine::Handle<Engine::Object>(object)] { return static_cast<bool>(handle); };
}

} // namespace

bool IsTop(const IWindowsManager& manager, const VaneUI::IWindowController& controller) {
    const VaneUI::WindowControllerPtr top = manager.GetTop();
    return top && top->ScreenId() == controller.ScreenId();
}

void OpenMainMenu(IWindowsManager& manager, Data::GameProfileManager* profile) {
    if (SceneHelper::IsMenuScene()) {
        // The menu scene opens the main menu first, so its key exists there.
        if (const std::optional<Core::TypeKey> type = Core::TypeKey::ForName(MainMenuClass)) {
            BackOrOpen(manager, *type);
        }
        return;
    }
    if (profile) {
        profile->SetMainWindowArgs(
            std::make_shared<Data::MainWindowArgs>(Gameplay::GameType::Default, false, nullptr));
    }
    SceneHelper::LoadScene(ProjectScenes::Menu);
}

void ReturnToWinScreen(IWindowsManager& manager) {
    for (std::string_view name : ResultWindowClasses) {
        const std::optional<Core::TypeKey> type = Core::TypeKey::ForName(name);
        if (type && manager.IsOpened(*type) && !IsTopOfType(manager, *type)) {
            manager.BackToSelectWindow(*type, nullptr);
            return;
        }
    }
    manager.Back(nullptr);
}

void BackOrOpen(IWindowsManager& manager, const Core::TypeKey& controllerType) {
    if (manager.IsOpened(controllerType)) {
        if (!IsTopOfType(manager, controllerType)) {
            manager.BackToSelectWindow(controllerType, nullptr);
        }
        return;
    }
    manager.Open(controllerType, nullptr, false);
}

bool CloseIfOpened(IWindowsManager& manager, const Core::TypeKey& controllerType) {
    if (!manager.IsOpened(controllerType)) {
        return false;
    }
    return manager.Close(controllerType, true);
}

VaneUI::WindowControllerPtr OpenIfNotOpened(IWindowsManager& manager, const Core::TypeKey& controllerType,
                                            bool isPopup) {
    if (manager.IsOpened(controllerType)) {
        return nullptr;
    }
    return manager.Open(controllerType, nullptr, isPopup);
}

Task<> AwaitClosingPopup(IWindowsManager& manager, std::function<bool()> isTopPopup,
                         CancellationToken token) {
    const std::function<bool()> alive = AliveCheck(manager);
    while (alive() && isTopPopup()) {
        co_await Core::Tasks::Yield();
        token.ThrowIfCancellationRequested();
    }
    co_await Utils::GamehostTask::DelayFrames(1, token);
}

Task<> AwaitClosingPopup(IWindowsManager& manager, CancellationToken token) {
    return AwaitClosingPopup(
        manager, [&manager] { return manager.IsTopPopup(); }, std::move(token));
}

Task<> AwaitClosing(IWindowsManager& manager, Core::TypeKey controllerType, CancellationToken token) {
    const std::function<bool()> alive = AliveCheck(manager);
    // Shared with the handler, which the manager may call after this frame
    // has gone (it unsubscribes on its first hit).
    struct Wait {
        bool Done = false;
        Base::Subscription Closed;
    };
    auto wait = std::make_shared<Wait>();
    wait->Closed = manager.WindowClosed().Subscribe(
        [weak = std::weak_ptr<Wait>(wait), controllerType](const VaneUI::WindowControllerPtr& closed) {
            auto w = weak.lock();
            if (w && !w->Done && controllerType.IsInstanceOfType(closed.get())) {
                w->Done = true;
                w->Closed.Reset();
            }
        });
    while (!wait->Done) {
        if (!alive()) {
            wait->Closed.Reset();
            break;
        }
        co_await Core::Tasks::Yield();
        if (token.IsCancellationRequested()) {
            wait->Closed.Reset();
            token.ThrowIfCancellationRequested();
        }
    }
    co_await Utils::GamehostTask::DelayFrames(1, token);
}

} // namespace Corvane::Tallyrun::UI::WindowsManagerExtensions
