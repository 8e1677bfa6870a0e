/*
 * Keeps the ordered list of open windows, with the newest last, and moves between them by showing,
 * hiding and subscribing their controllers. Each operation changes the list and the top entry
 * first and leaves the rest to completion callbacks, which may run on later frames and so check
 * again what they captured. Entries outlive their controllers: a one-off window covered by a full
 * one loses its controller but keeps its place and type, from which the controller is made again
 * on return. A flag marks a switch in progress, and it must be cleared on each path that ends one,
 * or single pops stay refused.
 */
#include "ui/windows/NavigationStack.h"

#include "core/log/EngineConsole.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <algorithm>
#include <string>

namespace Corvane::VaneUI {

NavigationStack::NavigationStack(IControllersFactory& controllersFactory)
    : _controllersFactory(controllersFactory) {}

// Wraps a completion that captures this. The weak pointer does not keep the stack alive; once
// _alive has no owner left, a late completion does nothing instead of touching a destroyed stack.
std::function<void()> NavigationStack::Guard(std::function<void()> fn) const {
    return [alive = std::weak_ptr<int>(_alive), fn = std::move(fn)] {
        if (alive.lock())
            fn();
    };
}

WindowControllerPtr NavigationStack::GetTop() const {
    return _top ? _top->Controller : nullptr;
}

// Entries whose controller was released do not count as opened, even though they are still in the
// list.
bool NavigationStack::IsOpened(const Core::TypeKey& type) const {
    return std::ranges::any_of(_list, [&](const EntryPtr& e) {
        return e->Controller && type.IsInstanceOfType(e->Controller.get());
    });
}

bool NavigationStack::IsTopPopup() const {
    return _top && _top->IsPopup;
}

// Reuses a controller already in the list, searching from the bottom, before asking the factory.
// The same controller can therefore stand behind several entries, which CloseEntry and Unload have
// to allow for.
WindowControllerPtr NavigationStack::FindOrMake(const Core::TypeKey& type) {
    for (const auto& e : _list)
        if (e->Controller && type.IsInstanceOfType(e->Controller.get()))
            return e->Controller;
    return _controllersFactory.GetController(type);
}

// May return null when the factory cannot make the controller. The result is stored in the entry,
// so later calls get the same object.
WindowControllerPtr NavigationStack::GetCurrentOrNew(const EntryPtr& entry) {
    if (!entry->Controller)
        entry->Controller = _controllersFactory.GetController(entry->ControllerType);
    return entry->Controller;
}

Engine::GameObject* NavigationStack::ViewOf(const WindowControllerPtr& controller) {
    return controller ? controller->GetView() : nullptr;
}

void NavigationStack::RemoveEntry(const EntryPtr& entry) {
    std::erase(_list, entry);
}

// Reports the close, then releases the controller if it is one-off. The entry itself stays in the
// list unless the caller removes it. The handler can receive a null controller.
void NavigationStack::CloseEntry(const EntryPtr& entry) {
    auto controller = entry->Controller;
    if (WindowClosed)
        WindowClosed(controller);
    if (!controller || !controller->IsOneOff())
        return;
    // The entry is cleared on its own because callers have often taken it out of the list already.
    // The loop then clears the other entries sharing this controller, so that none keeps an
    // unloaded one; the local pointer keeps it alive until the factory has it.
    entry->Controller = nullptr;
    for (const auto& e : _list)
        if (e->Controller == controller)
            e->Controller = nullptr;
    _controllersFactory.UnloadController(controller);
}

void NavigationStack::ShowEntry(const EntryPtr& entry, bool playAnimation) {
    auto controller = GetCurrentOrNew(entry);
    if (!controller) {
        // Its template is gone: the operation ends with the entry hidden.
        _isTransition = false;
        return;
    }
    controller->Show(playAnimation, Guard([this, controller] {
                         // The flag is cleared before subscribing, so a handler that reacts at
                         // once by popping is not refused.
                         _isTransition = false;
                         controller->Subscribe();
                     }));
}

// Takes a controller down without animation, in the order the interface asks for: input off,
// hidden, unloaded. The close is reported last.
void NavigationStack::UnloadFromStack(const WindowControllerPtr& controller) {
    if (!controller)
        return;
    controller->Unsubscribe();
    controller->Hide(false, false);
    controller->Unload();
    if (WindowClosed)
        WindowClosed(controller);
}

WindowControllerPtr NavigationStack::Push(const Core::TypeKey& type, bool isPopup,
                                          std::shared_ptr<IWindowTransition> transition) {
    auto controller = FindOrMake(type);
    if (!controller)
        return nullptr;
    return PushController(controller, isPopup, std::move(transition));
}

WindowControllerPtr NavigationStack::Push(const Core::TypeKey& type,
                                          const std::function<void(IWindowController&)>& handOver,
                                          bool isPopup, std::shared_ptr<IWindowTransition> transition) {
    auto controller = FindOrMake(type);
    if (!controller)
        return nullptr;
    // A window already on top is returned before the argument is handed over. The hand-over in
    // turn comes before any change to the stack, so if it throws, the list and the top are as they
    // were.
    if (_top && _top->Controller == controller)
        return controller;
    handOver(*controller);
    return PushController(controller, isPopup, std::move(transition));
}

WindowControllerPtr NavigationStack::PushController(const WindowControllerPtr& controller, bool isPopup,
                                                    std::shared_ptr<IWindowTransition> transition) {
    // The entry records the controller's actual class, which may be derived from the type that was
    // asked for. Later searches by type compare against this one.
    auto entry = std::make_shared<NavigationObject>(
        NavigationObject{controller, isPopup, transition, Core::TypeKey::OfObject(*controller)});
    auto old = _top;
    auto oldController = old ? old->Controller : nullptr;
    _top = entry;
    _list.push_back(entry);
    _isTransition = true;

    // There are four ways in: a transition between two windows, a popup over whatever is there, a
    // full window after the old one has hidden, and a window with no old controller to hide.
    if (transition && oldController) {
        oldController->Unsubscribe();
        // The new window is made visible without its own animation first, since the transition
        // needs both windows on screen to move between them.
        controller->Show(false);
        transition->Transition(ViewOf(oldController), ViewOf(controller),
                               Guard([this, old, oldController, entry, controller, isPopup] {
                                   _isTransition = false;
                                   // Either window may have been unloaded meanwhile.
                                   if (old->Controller == oldController) {
                                       oldController->Hide(isPopup, false);
                                       // A window under a popup is still open, so only a full
                                       // window closes the one it covers.
                                       if (!isPopup)
                                           CloseEntry(old);
                                   }
                                   if (_top == entry && entry->Controller == controller)
                                       controller->Subscribe();
                               }));
    } else if (isPopup) {
        if (oldController) {
            oldController->Unsubscribe();
            oldController->Hide(true, false);
        }
        ShowEntry(entry, true);
    } else if (oldController) {
        oldController->Unsubscribe();
        // Beneath everything until its show puts it on top.
        if (auto* view = ViewOf(controller))
            view->transform()->SetAsFirstSibling();
        // Closing comes before showing. If both entries share a one-off controller, CloseEntry
        // clears it in the new entry too, and ShowEntry then makes a fresh one.
        oldController->Hide(false, true, Guard([this, old, entry] {
                                CloseEntry(old);
                                ShowEntry(entry, true);
                            }));
    } else {
        // With nothing to move from, a given transition cannot run; the window then appears
        // without its own animation either.
        ShowEntry(entry, transition == nullptr);
    }
    return controller;
}

// Ends a return whose target could not be made: the old window is still taken down and the flag
// cleared, but nothing is shown in its place.
void NavigationStack::EndWithoutTarget(const EntryPtr& old, const WindowControllerPtr& oldController) {
    if (oldController) {
        oldController->Unsubscribe();
        oldController->Hide(false, false);
    }
    CloseEntry(old);
    _isTransition = false;
}

// Common end of the ways back. The callers have already set the new top, removed the old entry
// from the list, unsubscribed the old controller and set the flag; here the old window goes and
// the target appears. The old controller may be null, the target's may not.
void NavigationStack::Reopen(const EntryPtr& old, const WindowControllerPtr& oldController,
                             const EntryPtr& target, const WindowControllerPtr& targetController,
                             const std::shared_ptr<IWindowTransition>& transition) {
    if (transition) {
        targetController->Show(false);
        transition->Transition(ViewOf(oldController), ViewOf(targetController),
                               Guard([this, old, oldController, target, targetController] {
                                   _isTransition = false;
                                   if (old->Controller == oldController) {
                                       if (oldController)
                                           oldController->Hide(false, false);
                                       CloseEntry(old);
                                   }
                                   if (_top == target && target->Controller == targetController)
                                       targetController->Subscribe();
                               }));
        return;
    }
    if (!oldController) {
        CloseEntry(old);
        ShowEntry(target, true);
        return;
    }
    oldController->Hide(false, true, Guard([this, old, target] {
                            CloseEntry(old);
                            ShowEntry(target, true);
                        }));
}

WindowControllerPtr NavigationStack::Pop(std::shared_ptr<IWindowTransition> transition,
                                         bool withOpenPrevious) {
    if (_isTransition)
        return nullptr;
    // Closes the top without showing what is beneath. The top becomes null while lower entries
    // stay listed, which is the state ReopenLast picks up: popping C this way from A, B, C leaves
    // A, B and no top.
    if (_list.size() < 2 || !withOpenPrevious) {
        if (auto entry = _top) {
            if (!_list.empty() && _list.back() == entry)
                _list.pop_back();
            if (auto controller = entry->Controller) {
                controller->Unsubscribe();
                controller->Hide(false, true, Guard([this, entry] {
                                     _isTransition = false;
                                     CloseEntry(entry);
                                 }));
            } else {
                CloseEntry(entry);
            }
        }
        _top = nullptr;
        return nullptr;
    }
    // With no top (after a pop that did not reopen) the last entry stands for it.
    auto old = _top ? _top : _list.back();
    auto oldController = old->Controller;
    // The target is read before the old entry is removed, while it is still second from the end: B
    // for A, B, C.
    auto target = _list[_list.size() - 2];
    _top = target;
    auto targetController = GetCurrentOrNew(target);
    RemoveEntry(old);
    _isTransition = true;
    if (!targetController) {
        EndWithoutTarget(old, oldController);
        return nullptr;
    }
    if (!transition && old->IsPopup) {
        // Still visible under the popup: only the input comes back.
        targetController->Show(false);
        if (oldController)
            oldController->Unsubscribe();
        if (!oldController) {
            _isTransition = false;
            CloseEntry(old);
            targetController->Subscribe();
            return targetController;
        }
        oldController->Hide(false, true, Guard([this, old, targetController] {
                                _isTransition = false;
                                CloseEntry(old);
                                targetController->Subscribe();
                            }));
        return targetController;
    }
    if (oldController)
        oldController->Unsubscribe();
    Reopen(old, oldController, target, targetController, transition);
    return targetController;
}

// Goes back several windows at once. A count equal to the list size is accepted and ends at the
// bottom window; a larger one, one below 1, or a list of fewer than two entries is logged and
// changes nothing.
WindowControllerPtr NavigationStack::Pop(int count, std::shared_ptr<IWindowTransition> transition) {
    const int size = static_cast<int>(_list.size());
    if (count < 1 || size < 2 || size < count) {
        Log::EngineConsole::LogError("[NavigationStack] Pop with count error : count in list : " +
                                     std::to_string(size) + ", count : " + std::to_string(count));
        return nullptr;
    }
    auto old = _top ? _top : _list.back();
    auto oldController = old->Controller;
    // k is the index of the window to land on. With five entries and a count of 2 it is 2: the
    // entry at 3 is closed silently, the one at 4 is the old window. With a count of 5 the clamp
    // turns -1 into 0.
    const int k = std::max(0, size - count - 1);
    _isTransition = true;
    for (int i = size - 2; i > k; --i) {
        const auto& e = _list[static_cast<std::size_t>(i)];
        // An entry sharing the old window's controller is left alone, because that controller is
        // still on screen and is hidden later by Reopen.
        if (e->Controller && e->Controller != oldController) {
            e->Controller->Unsubscribe();
            e->Controller->Hide(false, false);
            CloseEntry(e);
        }
    }
    _list.erase(_list.begin() + k + 1, _list.begin() + size - 1);
    auto target = _list[static_cast<std::size_t>(k)];
    _top = target;
    // Asked for only after the skipped entries are closed, since closing a one-off controller also
    // clears it in a target that shares it.
    auto targetController = GetCurrentOrNew(target);
    RemoveEntry(old);
    if (!targetController) {
        EndWithoutTarget(old, oldController);
        return nullptr;
    }
    if (oldController)
        oldController->Unsubscribe();
    Reopen(old, oldController, target, targetController, transition);
    return targetController;
}

WindowControllerPtr NavigationStack::BackToSelectedWindow(const Core::TypeKey& type,
                                                          std::shared_ptr<IWindowTransition> transition) {
    if (!_top)
        return nullptr;
    if (type.IsAssignableFrom(_top->ControllerType))
        Log::EngineConsole::LogError("Attempt to return to the top window");
    // Searches from the newest entry down and by recorded type, so a window whose one-off
    // controller was released can still be returned to.
    auto found = std::find_if(_list.rbegin(), _list.rend(),
                              [&](const EntryPtr& e) { return type.IsAssignableFrom(e->ControllerType); });
    if (found == _list.rend()) {
        Log::EngineConsole::LogError("No window in navigation stack");
        return nullptr;
    }
    auto target = *found;
    auto old = _top;
    // Turns the reverse iterator into a forward index: in a list of four with the match at index
    // 1, rend minus found is 2, which gives 1.
    const auto targetIndex = static_cast<std::ptrdiff_t>(_list.rend() - found - 1);
    _isTransition = true;
    for (auto i = static_cast<std::ptrdiff_t>(_list.size()) - 2; i > targetIndex; --i) {
        const auto& e = _list[static_cast<std::size_t>(i)];
        if (e == old || !e->Controller)
            continue;
        e->Controller->Unsubscribe();
        e->Controller->Hide(false, false);
        CloseEntry(e);
    }
    _list.erase(_list.begin() + targetIndex + 1, _list.end());
    _top = target;
    auto oldController = GetCurrentOrNew(old);
    if (oldController)
        oldController->Unsubscribe();
    auto targetController = GetCurrentOrNew(target);
    if (!targetController) {
        EndWithoutTarget(old, oldController);
        return nullptr;
    }
    Reopen(old, oldController, target, targetController, transition);
    return targetController;
}

// Closing the last entry is a normal pop and is refused during a switch. A window further down is
// removed in place and the top does not change. False means that nothing was closed.
bool NavigationStack::Close(const Core::TypeKey& type, bool withOpenPrevious) {
    if (_list.empty())
        return false;
    if (type.IsAssignableFrom(_list.back()->ControllerType)) {
        if (_isTransition)
            return false;
        Pop(nullptr, withOpenPrevious);
        return true;
    }
    // A one-off window under a full one has no controller left: its type
    // stands for it.
    auto found = std::find_if(_list.rbegin(), _list.rend(), [&](const EntryPtr& e) {
        return e->Controller ? type.IsInstanceOfType(e->Controller.get())
                             : type.IsAssignableFrom(e->ControllerType);
    });
    if (found == _list.rend())
        return false;
    auto entry = *found;
    // A full window above has hidden it and reported it closed (or will, when
    // its hide ends): hiding it again would report a second close.
    const bool covered =
        std::any_of(found.base(), _list.end(), [](const EntryPtr& e) { return !e->IsPopup; });
    RemoveEntry(entry);
    if (covered || !entry->Controller)
        return true;
    entry->Controller->Unsubscribe();
    // The entry has left the list by now; the captured pointer keeps it alive until the hide ends.
    entry->Controller->Hide(false, true, Guard([this, entry] { CloseEntry(entry); }));
    return true;
}

void NavigationStack::CloseAll() {
    while (!_list.empty()) {
        auto entry = _list.back();
        // Drops every entry of this type together, the current one included, so the loop always
        // shrinks the list and a type listed twice is closed once.
        std::erase_if(_list, [&](const EntryPtr& e) { return e->ControllerType == entry->ControllerType; });
        if (auto controller = entry->Controller) {
            controller->Unsubscribe();
            controller->Hide(false, false);
            CloseEntry(entry);
        }
    }
    _top = nullptr;
    _isTransition = false;
}

// Removes a controller wherever it appears, not just on top. Lower entries have their controller
// cleared and the top is reset to null before the unload, so the checks in a pending transition no
// longer match.
void NavigationStack::Unload(const WindowControllerPtr& controller) {
    if (!controller)
        return;
    if (_top && _top->Controller == controller) {
        RemoveEntry(_top);
        _top = nullptr;
        UnloadFromStack(controller);
    }
    // Entries are gathered first because unloading calls out to the close handler, which should
    // not happen while the list is being walked.
    std::vector<EntryPtr> holding;
    for (const auto& e : _list)
        if (e != _top && e->Controller == controller)
            holding.push_back(e);
    for (const auto& e : holding) {
        e->Controller = nullptr;
        UnloadFromStack(controller);
    }
    std::erase_if(_list, [&](const EntryPtr& e) { return std::ranges::find(holding, e) != holding.end(); });
}

// Shows the last entry again after a pop that left no top; with a top present or an empty list it
// does nothing. The controller is read after ShowEntry, which may have just made it, and is null
// if that failed.
WindowControllerPtr NavigationStack::ReopenLast() {
    if (_top || _list.empty())
        return nullptr;
    _top = _list.back();
    _isTransition = true;
    ShowEntry(_top, true);
    return _top->Controller;
}

void NavigationStack::Unload() {
    // These pointers keep the controllers alive once the entries are cleared below. Nulls may be
    // among them and are skipped by UnloadFromStack.
    std::vector<WindowControllerPtr> controllers;
    if (_top)
        controllers.push_back(_top->Controller);
    for (std::size_t i = 0; i + 1 < _list.size(); ++i)
        controllers.push_back(_list[i]->Controller);
    // Emptied first: a transition that ends while its windows go (a swipe
    // whose window is destroyed) finds nothing left to show or close.
    if (_top)
        _top->Controller = nullptr;
    for (const auto& e : _list)
        e->Controller = nullptr;
    _list.clear();
    _top = nullptr;
    _isTransition = false;
    for (const auto& controller : controllers)
        UnloadFromStack(controller);
}

} // namespace Corvane::VaneUI
