#pragma once

#include "base/Event.h"
#include "net/api/IResourcesProvider.h"

#include <cstdint>

namespace Corvane::Net {

// The handle of one request of the resources provider. A request answered
// wholly from the cache is finished before its handle is returned; a request
// that fails is never finished. Cancel() keeps the request running (its
// resources still reach the cache) but no caller callback runs after it.
// Main thread only.
class CGASRequest final : public IResourceRequest {
public:
    explicit CGASRequest(std::uint64_t id) : _id(id) {}

    std::uint64_t Id() const { return _id; }
    bool IsFinished() const { return _isFinished; }
    // Once for each downloaded resource handed to the cache: whether it was stored.
    Base::Event<bool>& CachedStateChanged() { return _cachedStateChanged; }
    Base::Event<>& Finished() { return _finished; }

    void Cancel() override { _cancelled = true; }
    bool Cancelled() const { return _cancelled; }

    void OnCachedStateChanged(bool isCached) { _cachedStateChanged.Invoke(isCached); }
    void OnFinished() {
        _isFinished = true;
        _finished.Invoke();
    }

private:
    std::uint64_t _id;
    bool _isFinished = false;
    bool _cancelled = false;
    Base::Event<bool> _cachedStateChanged;
    Base::Event<> _finished;
};

} // namespace Corvane::Net
