/*
 * Gives CommonEventsProcessorBase a concrete event and processor to work with. The processor
 * answers the base's questions from Invalid, Finished and an event's Playable flag, and turns the
 * base's instructions into lines in Calls. A test fills the sets, hands in configs and compares
 * Calls with the sequence it expects. The questions leave no line there, so a missing entry does
 * not show that the base did not ask.
 */
#pragma once

#include "events/framework/common/CommonEventsProcessorBase.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A small common event module for the processor base's tests and benchmark:
// its saved data is a few sets the caller fills, and every call of the base
// into it is noted in order.
namespace Corvane::Tallyrun::Events::Core::Testing {

using Records::MasterConfigEvent;

// The type is 104, the one FakeProcessor is built for. Config(7) followed by Config(7, 2) makes
// the same event with a later update time.
inline MasterConfigEvent Config(std::uint32_t id, std::uint32_t updatedAt = 1) {
    MasterConfigEvent config;
    config.Meta = std::make_shared<Records::MasterConfigEventMeta>();
    config.Meta->EventType = 104;
    config.Meta->EventId = id;
    config.Meta->UpdatedAtUnix = updatedAt;
    return config;
}

class FakeEvent final : public ICommonEventInstance {
public:
    // Needs a config whose Meta is set. The id is fixed here; UpdateConfig changes Updated alone
    // and does not compare ids.
    explicit FakeEvent(const MasterConfigEvent& config)
        : Updated(config.Meta->UpdatedAtUnix), _id(config.Meta->EventId) {}
    std::uint32_t EventId() const override { return _id; }
    bool IsLevelsValid() const override { return LevelsValid; }
    bool IsCanShowBanner() const override { return false; }
    bool IsCanShowFullUi() const override { return false; }
    CanShowFullUiEvent& CanShowFullUi() override { return _canShowFullUi; }
    void Initialize() override { ++Initialized; }
    void UpdateConfig(const MasterConfigEvent& config) override { Updated = config.Meta->UpdatedAtUnix; }

    std::uint32_t Updated;
    int Initialized = 0;
    bool LevelsValid = false;
    // False at creation, so GetEventInfo gives nothing for a new event until the test sets this.
    bool Playable = false;

private:
    std::uint32_t _id;
    CanShowFullUiEvent _canShowFullUi;
};

class FakeProcessor final : public CommonEventsProcessorBase<FakeEvent> {
public:
    FakeProcessor() : CommonEventsProcessorBase(104) {}

    std::vector<std::string> Calls;
    std::set<std::uint32_t> Invalid;
    std::map<std::uint32_t, CommonEventFinishedState> Finished;

protected:
    std::optional<EventPlayInfo> GetEventInfo(const FakeEvent& instance) override {
        if (!instance.Playable) {
            return std::nullopt;
        }
        return EventPlayInfo{EventTypeId(), instance.EventId()};
    }
    void OnBeforeSetEvents() override { Calls.push_back("before"); }
    void MarkEventsFinishedAsRemoved() override { Calls.push_back("removed all"); }
    bool IsConfigValid(const MasterConfigEvent& config) override {
        return !Invalid.contains(config.Meta->EventId);
    }
    void WorkWithInvalidConfig(const MasterConfigEvent& config) override {
        Calls.push_back("invalid " + std::to_string(config.Meta->EventId));
    }
    void MarkEventsFinishedAsRemoved(Configs presented) override {
        // The number is how many configs were presented, not how many events were removed: three
        // presented configs give "removed absent of 3". The overload without arguments writes
        // "removed all", which keeps the two apart.
        Calls.push_back("removed absent of " + std::to_string(presented.size()));
    }
    std::optional<CommonEventFinishedState> IsEventFinished(const MasterConfigEvent& config) override {
        // An id missing from the map counts as not finished.
        const auto it = Finished.find(config.Meta->EventId);
        return it == Finished.end() ? std::nullopt : std::optional(it->second);
    }
    void RestoreRemovedEvent(const MasterConfigEvent& config) override {
        Calls.push_back("restore " + std::to_string(config.Meta->EventId));
        // From here on IsEventFinished gives nullopt for this id. Left in the map, the event would
        // still be answered as finished after its restore.
        Finished.erase(config.Meta->EventId);
    }
    InstancePtr CreateEventInstance(const MasterConfigEvent& config) override {
        Calls.push_back("create " + std::to_string(config.Meta->EventId));
        return std::make_shared<FakeEvent>(config);
    }
    void MoveEventToFullyFinished(FakeEvent& instance) override {
        // Just noted: Finished stays as the test filled it.
        Calls.push_back("fully finished " + std::to_string(instance.EventId()));
    }
};

} // namespace Corvane::Tallyrun::Events::Core::Testing
