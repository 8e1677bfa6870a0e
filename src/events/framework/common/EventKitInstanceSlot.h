#pragma once

#include "core/runtime/Runtime.h"

namespace Corvane::Tallyrun::Events::Core {

// Where the code that cannot be handed a module's root finds it: the live
// root registers itself through this member while it lives, in the
// process's runtime. Declared as the root's last member, it is taken once
// every other member is made and given up before any of them goes.
// Main thread.
template <class T> class EventKitInstanceSlot {
public:
    // `takeOver`: a later root replaces the one registered; otherwise the
    // first keeps the slot until it goes.
    EventKitInstanceSlot(T& owner, bool takeOver) : _owner(&owner) {
        if (Held& slot = Slot(); takeOver || !slot.Value) {
            slot.Value = _owner;
        }
    }
    ~EventKitInstanceSlot() {
        if (Held& slot = Slot(); slot.Value == _owner) {
            slot.Value = nullptr;
        }
    }
    EventKitInstanceSlot(const EventKitInstanceSlot&) = delete;
    EventKitInstanceSlot& operator=(const EventKitInstanceSlot&) = delete;

    // The registered root; null when none lives.
    static T* Current() { return Slot().Value; }

private:
    struct Held {
        T* Value = nullptr;
    };
    static Held& Slot() { return Corvane::Core::Runtime::Current().GetOrCreate<Held>(); }

    T* _owner;
};

} // namespace Corvane::Tallyrun::Events::Core
