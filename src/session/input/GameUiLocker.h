#pragma once

#include "session/signals/ISignalsToViewSender.h"

#include <memory>
#include <unordered_set>

namespace Corvane::Tallyrun::Gameplay {

// The set of lock sources over board input. Whoever locks passes itself and
// later unlocks with itself; the views hear BlockUi(true) when the first
// source arrives and BlockUi(false) when the last leaves. Sources are
// compared by address and never dereferenced. Main thread only.
class GameUiLocker {
public:
    // A null sender throws ArgumentNullException("sender").
    explicit GameUiLocker(std::shared_ptr<ISignalsToViewSender> sender);

    bool IsLocked() const { return !_sources.empty(); }
    // A source already held changes nothing.
    void Lock(const void* source);
    // A source not held changes nothing and sends nothing.
    void Unlock(const void* source);
    void UnlockAll();

private:
    std::unordered_set<const void*> _sources;
    std::shared_ptr<ISignalsToViewSender> _sender;
};

} // namespace Corvane::Tallyrun::Gameplay
