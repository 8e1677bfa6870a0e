#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "core/di/ServiceBinding.h"
#include "engine/Object.h"
#include "events/framework/binding/EventsAdapterUi.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "events/framework/ui/install/EventsSceneTemplates.h"
#include "game_ui/window/win/WinScreenController.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// An event's card on the result screen opens the event's screen over it: the
// scene's windows learn the events' templates, and the events take them for
// such a screen only (see events/framework/ui/WinScreenWindows.h).
void BindEventCards(GameSceneServices& s) {
    if (!s.EventsBinding || !s.Windows) {
        return;
    }
    if (const auto scenes = Corvane::Core::DI::FindService<Events::EventsSceneSettings>()) {
        for (const auto& registry : scenes->Registries) {
            s.Windows->AddUiSceneSettings(registry);
        }
    }
    const Engine::Handle<VaneUI::WindowsManager> windows(s.Windows);
    s.EventsBinding->Ui().SetWinScreenWindows(
        {[windows]() -> VaneUI::IWindowsManager* { return windows.Get(); },
         [windows] {
             const VaneUI::WindowsManager* manager = windows.Get();
             return manager && dynamic_cast<const WinScreenController*>(manager->GetTop().get()) != nullptr;
         },
         [windows] {
             if (VaneUI::WindowsManager* manager = windows.Get()) {
                 manager->Back();
             }
         }});
}

} // namespace

const GameScenePart EventCardsPart{nullptr, BindEventCards};

} // namespace Corvane::Tallyrun::GameUi
