/*
 * Opens popups at once when their conditions hold, and otherwise keeps them per windows manager
 * until they do. ScheduleAction builds the readiness test and, if it fails, puts the action into
 * the queue of the PopupQueueHost on the manager's object, adding the host and a destroy listener
 * when they are absent. The host's Serve routine retests the entries each frame and opens at most
 * one. Host and routine share the queue, so DestroyManager empties it as well as letting go of it.
 */
#include "menus/kit/PopupQueue.h"

#include "base/Format.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "engine/GameObject.h"
#include "menus/kit/OnDestroyListener.h"
#include "ui/windows/WindowsManager.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::UI::PopupQueue {

namespace {

struct Entry {
    std::function<bool()> IsReady;
    std::function<void()> Open;
};
// One entry per priority, lowest first.
using Queue = std::map<std::int32_t, Entry>;

// The queue of the windows manager on the same object, and the routine that
// tests it each frame. Being a component of the manager's object, it goes
// with the manager.
class PopupQueueHost final : public Engine::Behaviour {
public:
    std::shared_ptr<Queue> Current;

    // A new queue and the routine that serves it.
    Queue& Begin(VaneUI::WindowsManager& manager) {
        Current = std::make_shared<Queue>();
        manager.StartCoroutine(Serve(Engine::Handle<VaneUI::WindowsManager>(&manager), Current));
        return *Current;
    }

private:
    Engine::Routine Serve(Engine::Handle<VaneUI::WindowsManager> manager, std::shared_ptr<Queue> queue) {
        // ScheduleAction adds the first entry only after Begin has returned, so without this pause
        // a routine that starts running at once would find the queue empty and end.
        co_yield nullptr;
        while (manager && !queue->empty()) {
            for (auto it = queue->begin(); it != queue->end(); ++it) {
                if (it->second.IsReady()) {
                    // The action is moved out and its entry erased before the call, since the
                    // action may itself schedule into this queue or clear it. Erasing invalidates
                    // the iterator, so the loop must break. With priorities 10 and 20 both ready,
                    // 10 opens now and 20 is tested again next frame.
                    const std::function<void()> open = std::move(it->second.Open);
                    queue->erase(it);
                    if (open) {
                        open();
                    }
                    break;
                }
            }
            co_yield nullptr;
        }
        // After DestroyManager the host may already hold a newer queue, which this routine must
        // leave alone.
        if (Current == queue) {
            Current.reset();
        }
    }
};

PopupQueueHost* HostOf(const VaneUI::WindowsManager& manager) {
    return manager.gameObject() ? manager.gameObject()->GetComponent<PopupQueueHost>() : nullptr;
}

std::function<bool()> ReadinessTest(VaneUI::WindowsManager& manager, std::function<bool()> condition,
                                    std::optional<Core::TypeKey> parentType, bool parentIsNotPopup) {
    // The test may run many frames later, so it holds a handle and fails once the manager is gone.
    // The caller's condition is asked last, after the window checks have passed, and an empty one
    // counts as true.
    return [manager = Engine::Handle<VaneUI::WindowsManager>(&manager), condition = std::move(condition),
            parentType = std::move(parentType), parentIsNotPopup] {
        VaneUI::WindowsManager* windows = manager.Get();
        if (!windows) {
            return false;
        }
        if (parentType) {
            const VaneUI::WindowControllerPtr top = windows->GetTop();
            if (!top || Core::TypeKey::OfObject(*top) != *parentType || !top->IsSubscribed()) {
                return false;
            }
        }
        if (parentIsNotPopup) {
            const VaneUI::WindowControllerPtr top = windows->GetTop();
            if (windows->IsTopPopup() || !top || !top->IsSubscribed()) {
                return false;
            }
        }
        return condition ? condition() : true;
    };
}

} // namespace

void ScheduleAction(VaneUI::WindowsManager* manager, std::function<void()> openAction,
                    std::function<bool()> condition, std::int32_t priority,
                    std::optional<Core::TypeKey> parentType, bool parentIsNotPopup) {
    if (!manager || !manager->gameObject()) {
        return;
    }
    std::function<bool()> isReady =
        ReadinessTest(*manager, std::move(condition), std::move(parentType), parentIsNotPopup);
    // A ready action does not enter the queue, so it opens ahead of entries still waiting,
    // whatever their priority.
    if (isReady()) {
        if (openAction) {
            openAction();
        }
        return;
    }
    Engine::GameObject& object = *manager->gameObject();
    PopupQueueHost* host = object.GetComponent<PopupQueueHost>();
    if (!host) {
        host = object.AddComponent<PopupQueueHost>();
        // One clean-up handler per manager, however many queues it has.
        auto* listener = object.GetComponent<OnDestroyListener>();
        if (!listener) {
            listener = object.AddComponent<OnDestroyListener>();
        }
        listener->DestroyEvent()
            .Subscribe(
                [handle = Engine::Handle<VaneUI::WindowsManager>(manager)] { DestroyManager(handle.Get()); })
            .Detach();
    }
    Queue& queue = host->Current ? *host->Current : host->Begin(*manager);
    // The first action under a priority stays and the new one is dropped; for priorities other
    // than EventCore the drop is reported when a sender exists.
    if (queue.contains(priority)) {
        if (priority != Priority::EventCore) {
            if (const auto errors = Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance()) {
                errors->SendGameHandledException(
                    "PopupQueue", Platform::ExceptionReason::invalid_value, object.name(),
                    Base::Format("Action with priority {0} already exists.", priority));
            }
        }
        return;
    }
    queue.emplace(priority, Entry{std::move(isReady), std::move(openAction)});
}

void DestroyManager(VaneUI::WindowsManager* manager) {
    if (!manager) {
        return;
    }
    if (PopupQueueHost* host = HostOf(*manager); host && host->Current) {
        // Serve holds its own reference to the queue, so resetting Current alone would not stop
        // it; emptying the queue ends its loop.
        host->Current->clear();
        host->Current.reset();
    }
}

std::size_t QueuedCount(const VaneUI::WindowsManager* manager) {
    const PopupQueueHost* host = manager ? HostOf(*manager) : nullptr;
    return host && host->Current ? host->Current->size() : 0;
}

} // namespace Corvane::Tallyrun::UI::PopupQueue
