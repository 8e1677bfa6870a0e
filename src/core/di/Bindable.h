#pragma once

#include "core/di/TypeKey.h"

namespace Corvane::Core {

// Base of every object a context can hold. Interfaces need not derive from
// it; a class that implements them does (virtually, so several bases may).
class Bindable {
public:
    virtual ~Bindable() = default;
    // The object's own (most derived) class. Described classes override it;
    // see TypeKey.
    virtual TypeKey GetTypeKey() const;
};

} // namespace Corvane::Core
