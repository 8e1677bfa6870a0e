#pragma once

#include "base/Exceptions.h"
#include "ui/windows/IControllersFactory.h"
#include "ui/windows/IWindowController.h"
#include "ui/windows/IWindowTransition.h"
#include "ui/windows/IWindowsManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::VaneUI {

// The ordered record of the windows open in one windows manager, and the
// machine that shows, hides, animates and closes them in a fixed order.
// A full window hides the one below (reported closed through WindowClosed);
// a popup leaves it visible without input. While a push or a reopening pop
// runs (until its show or transition completes) the ordinary Pop is refused;
// the other operations run regardless. One-off windows are unloaded when
// they close and made again through the factory when they come back on top.
//
// The factory must outlive the stack. Completions that arrive after the
// stack is destroyed do nothing. Main thread only.
class NavigationStack {
public:
    struct NavigationObject {
        WindowControllerPtr Controller;
        bool IsPopup = false;
        // Consulted only by the push that made the entry.
        std::shared_ptr<IWindowTransition> Transition;
        // The controller's class at the push: remakes it and answers type tests.
        Core::TypeKey ControllerType;
    };
    using EntryPtr = std::shared_ptr<NavigationObject>;

    explicit NavigationStack(IControllersFactory& controllersFactory);

    WindowEventHandler WindowClosed;

    // The top entry's controller (never remade), or null.
    WindowControllerPtr GetTop() const;
    // Some entry holds a live controller of that type.
    bool IsOpened(const Core::TypeKey& type) const;
    template <typename T> bool IsOpened() const { return IsOpened(Core::TypeKey::Of<T>()); }
    bool IsTopPopup() const;
    bool IsTransition() const { return _isTransition; }
    // Bottom first, for inspection.
    const std::vector<EntryPtr>& Entries() const { return _list; }

    // The controller pushed, or null when the factory cannot make one.
    WindowControllerPtr Push(const Core::TypeKey& type, bool isPopup,
                             std::shared_ptr<IWindowTransition> transition = {});
    template <typename T>
    WindowControllerPtr Push(bool isPopup, std::shared_ptr<IWindowTransition> transition = {}) {
        return Push(Core::TypeKey::Of<T>(), isPopup, std::move(transition));
    }
    // Hands `value` to the window before it is shown. The window already on
    // top is returned as it is, without the value. Throws
    // InvalidOperationException when the controller is not an IOpen<TValue>;
    // nothing is pushed then.
    template <typename T, typename TValue>
    WindowControllerPtr Push(const TValue& value, bool isPopup,
                             std::shared_ptr<IWindowTransition> transition = {}) {
        return Push(Core::TypeKey::Of<T>(), IWindowsManager::HandOver(value), isPopup, std::move(transition));
    }
    // The same with the hand-over as a call that throws for a window that
    // does not take the argument.
    WindowControllerPtr Push(const Core::TypeKey& type,
                             const std::function<void(IWindowController&)>& handOver, bool isPopup,
                             std::shared_ptr<IWindowTransition> transition = {});

    // Returns to the topmost window of that type, closing everything above.
    WindowControllerPtr BackToSelectedWindow(const Core::TypeKey& type,
                                             std::shared_ptr<IWindowTransition> transition = {});
    template <typename T>
    WindowControllerPtr BackToSelectedWindow(std::shared_ptr<IWindowTransition> transition = {}) {
        return BackToSelectedWindow(Core::TypeKey::Of<T>(), std::move(transition));
    }
    // Closes the top window and answers the new top, or null (refused during
    // a transition; with one entry or without `withOpenPrevious` nothing is
    // reopened and no top remains).
    WindowControllerPtr Pop(std::shared_ptr<IWindowTransition> transition = {}, bool withOpenPrevious = true);
    // Closes `count` windows; needs at least two entries and 1 <= count <= size.
    WindowControllerPtr Pop(int count, std::shared_ptr<IWindowTransition> transition);
    // Closes the topmost window of that type; false when none was found or
    // the pop of the top was refused. A window a full window covers only
    // leaves the record: it is hidden and reported closed already.
    bool Close(const Core::TypeKey& type, bool withOpenPrevious);
    template <typename T> bool Close(bool withOpenPrevious) {
        return Close(Core::TypeKey::Of<T>(), withOpenPrevious);
    }
    void CloseAll();
    // Takes the controller out of every entry and unloads it; the window
    // below is not shown.
    void Unload(const WindowControllerPtr& controller);
    void Unload();
    // After an unload left no top: the last entry becomes the top and is
    // shown and subscribed, as a return would; its controller, or null
    // (nothing left, or it cannot be remade).
    WindowControllerPtr ReopenLast();

private:
    WindowControllerPtr FindOrMake(const Core::TypeKey& type);
    WindowControllerPtr PushController(const WindowControllerPtr& controller, bool isPopup,
                                       std::shared_ptr<IWindowTransition> transition);
    WindowControllerPtr GetCurrentOrNew(const EntryPtr& entry);
    static Engine::GameObject* ViewOf(const WindowControllerPtr& controller);
    void CloseEntry(const EntryPtr& entry);
    void ShowEntry(const EntryPtr& entry, bool playAnimation);
    void UnloadFromStack(const WindowControllerPtr& controller);
    void RemoveEntry(const EntryPtr& entry);
    // The last step of every reopening pop: old window away, target shown.
    void Reopen(const EntryPtr& old, const WindowControllerPtr& oldController, const EntryPtr& target,
                const WindowControllerPtr& targetController,
                const std::shared_ptr<IWindowTransition>& transition);
    // The target could not be remade: the old window closes, the operation ends.
    void EndWithoutTarget(const EntryPtr& old, const WindowControllerPtr& oldController);
    // Wraps a completion so that it does nothing once the stack is gone.
    std::function<void()> Guard(std::function<void()> fn) const;

    IControllersFactory& _controllersFactory;
    std::vector<EntryPtr> _list;
    EntryPtr _top;
    bool _isTransition = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::VaneUI
