#pragma once

namespace Corvane::Tallyrun::Gameplay {

// The set of lock sources over board input. Whoever locks passes itself and
// later unlocks with itself; the views hear BlockUi(true) when the first
// source arrives and BlockUi(false) when the last leaves. Sources are
// compared by address and never dereferenced. Main thread only.
class IGameUiLocker {
public:
    virtual ~IGameUiLocker() = default;

    virtual bool IsLocked() const = 0;
    // A source already held changes nothing.
    virtual void Lock(const void* source) = 0;
    // A source not held changes nothing and sends nothing.
    virtual void Unlock(const void* source) = 0;
    virtual void UnlockAll() = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
