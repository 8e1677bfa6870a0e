#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/framework/contract/EventsAdapters.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {

// The framework's one bridge to the game's gradual-launch counters: the
// event modules' gates ask it and hear its count changes. Before Initialize
// no condition is available and every count is 0. Main thread; the adapter
// outlives the framework.
class SubControllerGradualLaunch {
public:
    void Initialize(IEventsAdapterGradual& adapter) {
        _adapter = &adapter;
        _adapterChanged =
            adapter.ConditionCountChanged().Subscribe([this](std::uint32_t conditionId, std::uint32_t count) {
                OnConditionCountChanged(conditionId, count);
            });
    }

    IEventsAdapterGradual* Adapter() const { return _adapter; }
    bool IsConditionAvailable(std::uint32_t conditionId) const {
        return _adapter && _adapter->IsConditionAvailable(conditionId);
    }
    std::uint32_t GetConditionCount(std::uint32_t conditionId) const {
        return _adapter ? _adapter->GetConditionCount(conditionId) : 0;
    }
    // (condition id, new count), as the game reports them.
    Base::Event<std::uint32_t, std::uint32_t>& ConditionCountChanged() { return _conditionCountChanged; }
    void OnConditionCountChanged(std::uint32_t conditionId, std::uint32_t updatedCount) {
        _conditionCountChanged.Invoke(conditionId, updatedCount);
    }

private:
    IEventsAdapterGradual* _adapter = nullptr;
    Base::Event<std::uint32_t, std::uint32_t> _conditionCountChanged;
    Base::Subscription _adapterChanged;
};

} // namespace Corvane::Tallyrun::Events::Core
