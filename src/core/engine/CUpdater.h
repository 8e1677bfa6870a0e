#pragma once

#include <deque>
#include <vector>

#include "engine/Behaviour.h"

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

// Calls CUpdate on its entries once a frame. Removals wait for the next
// frame; an entry added during the pass is called in the same frame.
class CUpdater : public Engine::Behaviour {
public:
    static CUpdater* Instance();
    // Duplicates are allowed: an entry added twice is called twice.
    void Add(ICUpdate* obj) { _updates.push_back(obj); }
    void Remove(ICUpdate* obj) { _toRemove.push_back(obj); }

protected:
    void Update() override;

private:
    std::vector<ICUpdate*> _updates;
    std::deque<ICUpdate*> _toRemove;
};

// Calls CLateUpdate on its entries after the frame's updates.
class CLateUpdater : public Engine::Behaviour {
public:
    static CLateUpdater* Instance();
    void Add(ICLateUpdate* obj) { _lateUpdates.push_back(obj); }
    // Removes the first occurrence at once.
    void Remove(ICLateUpdate* obj);

protected:
    void LateUpdate() override;

private:
    std::vector<ICLateUpdate*> _lateUpdates;
};

} // namespace Corvane::Utils
