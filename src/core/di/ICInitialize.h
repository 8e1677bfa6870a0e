#pragma once

#include "base/Event.h"

namespace Corvane::Core {

class ICInitialize;

// Raised with the module that has become ready; the pointer is valid for the call.
using CInitializedEvent = Base::Event<ICInitialize*>;

// The initialisation contract: the owner calls Initialize once; the module
// raises Initialized once, when it is ready (possibly later).
class ICInitialize {
public:
    virtual ~ICInitialize() = default;
    virtual bool IsInitialized() const = 0;
    virtual CInitializedEvent& Initialized() = 0;
    virtual void Initialize() = 0;
};

// Objects that a context unloads with itself.
class ICUnload {
public:
    virtual ~ICUnload() = default;
    virtual bool IsUnloaded() const = 0;
    virtual void Unload() = 0;
};

} // namespace Corvane::Core
