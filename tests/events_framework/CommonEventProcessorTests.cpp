#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "events/framework/common/CommonEventsProcessorBase.h"
#include "fakes/RecordingAnalytics.h"

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Records::MasterConfigEvent;

MasterConfigEvent Config(std::uint32_t id, std::uint32_t updatedAt = 1) {
    MasterConfigEvent config;
    config.Meta = std::make_shared<Records::MasterConfigEventMeta>();
    config.Meta->EventType = 104;
    config.Meta->EventId = id;
    config.Meta->UpdatedAtUnix = updatedAt;
    return config;
}

class FakeEvent final : public ICommonEventInstance {
public:
    explicit FakeEvent(const MasterConfigEvent& config) : Updated(config.Meta->UpdatedAtUnix), _id(config.Meta->EventId) {}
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
    bool Playable = false;

private:
    std::uint32_t _id;
    CanShowFullUiEvent _canShowFullUi;
};

// A module whose saved data is a few sets the test fills; every call of the
// base into the module is noted in order.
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
    bool IsConfigValid(const MasterConfigEvent& config) override { return !Invalid.contains(config.Meta->EventId); }
    void WorkWithInvalidConfig(const MasterConfigEvent& config) override {
        Calls.push_back("invalid " + std::to_string(config.Meta->EventId));
    }
    void MarkEventsFinishedAsRemoved(Configs presented) override {
        Calls.push_back("removed absent of " + std::to_string(presented.size()));
    }
    std::optional<CommonEventFinishedState> IsEventFinished(const MasterConfigEvent& config) override {
        const auto it = Finished.find(config.Meta->EventId);
        return it == Finished.end() ? std::nullopt : std::optional(it->second);
    }
    void RestoreRemovedEvent(const MasterConfigEvent& config) override {
        Calls.push_back("restore " + std::to_string(config.Meta->EventId));
        Finished.erase(config.Meta->EventId);
    }
    InstancePtr CreateEventInstance(const MasterConfigEvent& config) override {
        Calls.push_back("create " + std::to_string(config.Meta->EventId));
        return std::make_shared<FakeEvent>(config);
    }
    void MoveEventToFullyFinished(FakeEvent& instance) override {
        Calls.push_back("fully finished " + std::to_string(instance.EventId()));
    }
};

class CommonEventsProcessor : public testing::Test {
protected:
    CommonEventsProcessor() {
        _modified = processor.OnEventCollectionModified().Subscribe([this] { ++modified; });
    }
    void Set(std::vector<MasterConfigEvent> configs) {
        processor.Calls.clear();
        processor.SetEvents(configs);
    }
    std::vector<std::uint32_t> Ids() const {
        std::vector<std::uint32_t> ids;
        for (const auto& instance : processor.Events()) {
            ids.push_back(instance->EventId());
        }
        return ids;
    }

    Fakes::ScopedRecordingAnalytics analytics;
    FakeProcessor processor;
    int modified = 0;

private:
    Base::Subscription _modified;
};

TEST_F(CommonEventsProcessor, CreatesInOrderThenUpdatesTheSameIdWithoutASecondInstance) {
    Set({Config(5), Config(3)});
    EXPECT_EQ(processor.Calls, (std::vector<std::string>{"before", "removed absent of 2", "create 5", "create 3"}));
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{5, 3}));
    EXPECT_EQ(modified, 2);
    EXPECT_EQ(processor.GetEvent(5)->Initialized, 1);

    Set({Config(5, 9)});
    EXPECT_EQ(processor.Calls, (std::vector<std::string>{"before", "removed absent of 1"}));
    EXPECT_EQ(processor.GetEvent(5)->Updated, 9u);
    EXPECT_EQ(processor.GetEvent(5)->Initialized, 1);
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{5, 3})) << "a vanished configuration leaves its instance";
    EXPECT_EQ(modified, 2) << "an update is no collection change";
}

TEST_F(CommonEventsProcessor, AnEmptyListOnlyMarksEverythingRemovedAndKeepsTheInstances) {
    Set({Config(5)});
    Set({});
    EXPECT_EQ(processor.Calls, (std::vector<std::string>{"before", "removed all"}));
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{5}));
}

TEST_F(CommonEventsProcessor, FinishedInvalidAndRemovedConfigurations) {
    Set({Config(5, 1)});
    processor.Invalid = {5};
    processor.Finished[7] = {.ByRemove = false, .Fully = true};
    processor.Finished[8] = {.ByRemove = true, .Fully = false};
    processor.Finished[9] = {.ByRemove = false, .Fully = false};
    Set({Config(5, 2), Config(7), Config(8), Config(9)});
    EXPECT_EQ(processor.Calls, (std::vector<std::string>{"before", "removed absent of 4", "invalid 5", "restore 8",
                                                         "create 8", "create 9"}));
    EXPECT_EQ(processor.GetEvent(5)->Updated, 1u) << "an invalid configuration keeps the old one";
    EXPECT_EQ(processor.GetEvent(7), nullptr) << "fully finished and not removed is skipped";
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{5, 8, 9}));
}

TEST_F(CommonEventsProcessor, EventIdZeroIsSkippedAndReportedOncePerPass) {
    Set({Config(0), Config(0), Config(4)});
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{4}));
    Set({Config(0)});
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{4}));
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Param("source"), "config");
    EXPECT_EQ(reports[0].Param("reason"), "invalid_value");
    EXPECT_EQ(reports[0].Param("object"), "0");
    EXPECT_EQ(reports[0].Param("message"), "event id is 0");
    EXPECT_EQ(processor.FindEvent(0), nullptr);
}

TEST_F(CommonEventsProcessor, InfosLevelsAndRetirement) {
    EXPECT_EQ(processor.GetEventsInfosOrNone(), std::nullopt) << "none for an empty collection";
    EXPECT_TRUE(processor.GetEventsInfos().empty());
    EXPECT_FALSE(processor.IsLevelsValidated(42));

    Set({Config(5), Config(6)});
    ASSERT_TRUE(processor.GetEventsInfosOrNone().has_value());
    EXPECT_TRUE(processor.GetEventsInfosOrNone()->empty()) << "none playable: an empty list";
    processor.GetEvent(6)->Playable = true;
    processor.GetEvent(6)->LevelsValid = true;
    EXPECT_EQ(processor.GetEventsInfos(), (std::vector<EventPlayInfo>{{104, 6}}));
    EXPECT_TRUE(processor.IsLevelsValidated(6));
    EXPECT_FALSE(processor.IsLevelsValidated(5));

    processor.Calls.clear();
    processor.MoveToFullyFinished(processor.GetEvent(5));
    EXPECT_EQ(processor.Calls, (std::vector<std::string>{"fully finished 5"}));
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{6}));
    EXPECT_EQ(processor.GetEvent(5), nullptr);
    EXPECT_EQ(modified, 3);
}

TEST_F(CommonEventsProcessor, StateEventsCarryTypeIdAndSegment) {
    using Raised = std::tuple<std::string, std::uint32_t, std::uint32_t, std::uint32_t>;
    std::vector<Raised> raised;
    auto note = [&raised](std::string name) {
        return [&raised, name](std::uint32_t type, std::uint32_t id, std::uint32_t segment) {
            raised.emplace_back(name, type, id, segment);
        };
    };
    const auto a = processor.EventLaunched().Subscribe(note("launched"));
    const auto b = processor.EventFinished().Subscribe(note("finished"));
    const auto c = processor.EventLevelsValidated().Subscribe(note("validated"));
    processor.InvokeLaunched(5, 2);
    processor.InvokeFinished(6, 0);
    processor.InvokeLevelsValidated(7, 3);
    EXPECT_EQ(raised, (std::vector<Raised>{{"launched", 104, 5, 2}, {"finished", 104, 6, 0}, {"validated", 104, 7, 3}}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
