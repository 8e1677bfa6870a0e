/*
 * Steps the windows manager back on behalf of one controller, but only while that controller's
 * screen is on top. The plain close tries once; the forced one tries once directly and, if
 * refused, hands the work to a coroutine hosted by the manager itself.
 */
#include "ui/helpers/WindowControllerExtensions.h"

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "ui/helpers/WindowsManagerExtensions.h"

#include <memory>
#include <utility>

namespace Corvane::Tallyrun::UI::WindowControllerExtensions {

namespace {

Engine::Routine RetryBack(const VaneUI::IWindowController* controller, VaneUI::IWindowsManager* manager,
                          std::shared_ptr<VaneUI::IWindowTransition> transition) {
    // The routine runs on the manager's own object, so it ends with it.
    while (true) {
        co_yield nullptr;
        // The top check comes first and short-circuits, so a retry never steps back from a
        // different window that has since come on top.
        if (!WindowsManagerExtensions::IsTop(*manager, *controller) || manager->Back(transition)) {
            co_return;
        }
    }
}

} // namespace

void CloseIfTop(const VaneUI::IWindowController& controller, VaneUI::IWindowsManager* manager,
                std::shared_ptr<VaneUI::IWindowTransition> transition) {
    if (manager && WindowsManagerExtensions::IsTop(*manager, controller)) {
        manager->Back(std::move(transition));
    }
}

void ForceCloseIfTop(const VaneUI::IWindowController& controller, VaneUI::IWindowsManager* manager,
                     std::shared_ptr<VaneUI::IWindowTransition> transition) {
    if (!manager || !WindowsManagerExtensions::IsTop(*manager, controller)) {
        return;
    }
    // Passed as a copy, because a refused call still needs the transition for the retries.
    if (manager->Back(transition)) {
        return;
    }
    auto* host = dynamic_cast<Engine::Behaviour*>(manager);
    if (!host) {
        return;
    }
    host->StartCoroutine(RetryBack(&controller, manager, std::move(transition)));
}

} // namespace Corvane::Tallyrun::UI::WindowControllerExtensions
