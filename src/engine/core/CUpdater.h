#pragma once

#include "engine/Behaviour.h"

#include <deque>
#include <vector>

namespace Corvane::Utils {

class ICUpdate {
public:
    virtual ~ICUpdate() = default;
    virtual void CUpdate() = 0;
};

class ICLateUpdate {
public:
    virtual ~ICLateUpdate() = default;
    virtual void CLateUpdate() = 0;
};

// An updater's entry. An entry that is an engine object (a behaviour) is
// held by handle: once destroyed it is skipped, as if removed.
template <typename I> class UpdaterEntry {
public:
    explicit UpdaterEntry(I* obj) : _obj(obj), _life(dynamic_cast<Engine::Object*>(obj)) {}
    // Null once an engine object entry is destroyed.
    I* Get() const { return !_life.IsSet() || _life.Get() ? _obj : nullptr; }
    bool Is(const I* obj) const { return _obj == obj; }

private:
    I* _obj;
    Engine::Handle<Engine::Object> _life;
};

// Calls CUpdate on its entries once a frame. Removals wait for the next
// frame; an entry added during the pass is called in the same frame.
class CUpdater : public Engine::Behaviour {
public:
    static CUpdater* Instance();
    // Duplicates are allowed: an entry added twice is called twice.
    void Add(ICUpdate* obj) { _updates.emplace_back(obj); }
    void Remove(ICUpdate* obj) { _toRemove.push_back(obj); }

protected:
    void Update() override;

private:
    std::vector<UpdaterEntry<ICUpdate>> _updates;
    std::deque<ICUpdate*> _toRemove;
};

// Calls CLateUpdate on its entries after the frame's updates.
class CLateUpdater : public Engine::Behaviour {
public:
    static CLateUpdater* Instance();
    void Add(ICLateUpdate* obj) { _lateUpdates.emplace_back(obj); }
    // Removes the first occurrence at once.
    void Remove(ICLateUpdate* obj);

protected:
    void LateUpdate() override;

private:
    std::vector<UpdaterEntry<ICLateUpdate>> _lateUpdates;
};

} // namespace Corvane::Utils
