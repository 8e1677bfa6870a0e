/*
 * Gives the menu scene's controller one interface to the scene's windows and binds it, with the
 * menus' services, into the scene's context. The adapter keeps a handle to the windows manager and
 * resolves it anew on each call that needs the manager, so a null result makes the call do nothing
 * or return false, null or an empty subscription. Opening the calendar goes through a callback
 * taken from the scene's services.
 */
#include "app/menu_scene/parts/MenuSceneParts.h"
#include "app/menu_scene/parts/MenuSceneServices.h"
#include "app/scenes/IMenuSceneWindows.h"
#include "core/di/ContextBase.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "menus/main_menu/MenuServices.h"
#include "ui/helpers/EmptyTransition.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::MenuScene {

namespace {

// The main menu over the scene's windows manager.
class MenuSceneWindows final : public IMenuSceneWindows {
public:
    MenuSceneWindows(
        VaneUI::WindowsManager& manager,
        std::function<bool(DailyChallenge::DailyChallengeCalendarOpener::OpenRequest)> openCalendar)
        : _manager(&manager), _openCalendar(std::move(openCalendar)) {}

    void OpenMainMenu() override {
        if (VaneUI::WindowsManager* manager = _manager.Get()) {
            manager->Open<Menus::MainMenuWindowController>(std::make_shared<UI::EmptyTransition>(), false);
        }
    }
    bool IsMainScreenOnTop() const override { return Menus::MainMenuWindowController::IsMainScreenOnTop(); }
    VaneUI::IWindowsManager* WindowsManager() const override { return _manager.Get(); }
    bool OpenDailyChallengeCalendar(
        const DailyChallenge::DailyChallengeCalendarOpener::OpenRequest& request) override {
        // No callback and a callback that declines both answer false, so the caller cannot tell
        // them apart.
        return _openCalendar && _openCalendar(request);
    }
    bool IsTopWindowSubscribed() const override {
        const VaneUI::WindowsManager* manager = _manager.Get();
        const VaneUI::WindowControllerPtr top = manager ? manager->GetTop() : nullptr;
        return top && top->IsSubscribed();
    }
    // The closed window is not passed on, so the handler learns only that some window closed. It
    // must not be empty, since calling an empty std::function throws.
    Base::Subscription SubscribeWindowClosed(std::function<void()> handler) override {
        VaneUI::WindowsManager* manager = _manager.Get();
        if (!manager) {
            return {};
        }
        return manager->WindowClosed().Subscribe(
            [handler = std::move(handler)](const VaneUI::WindowControllerPtr&) { handler(); });
    }

private:
    Engine::Handle<VaneUI::WindowsManager> _manager;
    std::function<bool(DailyChallenge::DailyChallengeCalendarOpener::OpenRequest)> _openCalendar;
};

// What the scene's controller works over, once every part has added to the
// menus' services.
void BindSceneWindows(MenuSceneServices& s) {
    s.Context->Bind<Menus::MenuServices>(s.Menu);
    // The calendar callback is copied here, so assigning it in the services afterwards has no
    // effect on this object. Windows is dereferenced and must already be set.
    s.Context->Bind<IMenuSceneWindows>(
        std::make_shared<MenuSceneWindows>(*s.Windows, s.OpenDailyChallengeCalendar));
}

} // namespace

const MenuScenePart SceneWindowsPart{nullptr, BindSceneWindows};

} // namespace Corvane::Tallyrun::MenuScene
