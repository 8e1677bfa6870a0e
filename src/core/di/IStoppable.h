#pragma once

namespace Corvane::Core {

// A pending wait that can be ended without firing. Stopping is final and
// stopping twice does nothing.
class IStoppable {
public:
    virtual ~IStoppable() = default;
    virtual void Stop() = 0;
};

// Marker of the waits that watch a context for one type.
class IContextCallback : public IStoppable {};

} // namespace Corvane::Core
