/*
 * Answers the condition queries with constants, whatever id is asked for, and keeps an event that
 * nothing here raises, because ConditionCountChanged must return a reference to an object that
 * lives as long as the adapter.
 */
#pragma once

#include "events/framework/contract/EventsAdapters.h"

namespace Corvane::Tallyrun::Events::Binding {

// The game counts no gradual-launch conditions.
class EventsAdapterGradualDummy final : public Core::IEventsAdapterGradual {
public:
    Base::Event<std::uint32_t, std::uint32_t>& ConditionCountChanged() override {
        return _conditionCountChanged;
    }
    bool IsConditionAvailable(std::uint32_t) override { return false; }
    std::uint32_t GetConditionCount(std::uint32_t) override { return 0; }

private:
    Base::Event<std::uint32_t, std::uint32_t> _conditionCountChanged;
};

} // namespace Corvane::Tallyrun::Events::Binding
