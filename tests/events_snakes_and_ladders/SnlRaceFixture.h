/*
 * Sets up one race in memory, with a set clock, a fixed random seed and fakes that record what the
 * race asks for. The fixture holds the records, and _context hands them to the progress controller
 * together with the reward bridges and the save callbacks, which only raise counters. The
 * analytics source reads the same records, so its position and dice follow the controller's
 * changes. A test calls Started() to apply a balance before it plays, then Run() to let time pass.
 */
#pragma once

#include "base/Random.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventContext.h"
#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventProgressController.h"
#include "fakes/RecordingAnalytics.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The clock starts at 2024-03-01 09:00 local time, zone +01:00, and the
// engine's frames are stepped with it.
// One event of the race built directly over recording fakes: a 40-cell
// board of lines of 8, a rope 6→14, a portal 30→11, Coins 5 on 14 and
// Dices 2 on 6, the pattern [5, 3], the algorithm plan over 7 days with a
// median of 3 won games a day and a multiplier of 150 %.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {

// Each call allocates its own meta, so a changed balance does not affect the next caller. 40 cells
// in lines of 8 make 5 lines.
inline SnakesAndLaddersEventBalanceData RaceBalance() {
    SnakesAndLaddersEventBalanceData balance;
    auto meta = std::make_shared<SnakesAndLaddersEventBalanceBoardMeta>();
    meta->BoardSize = 40;
    meta->LineSize = 8;
    meta->Enemies = 3;
    meta->InitialDices = 5;
    meta->MedianDices = 60;
    meta->FinishMultiplierPercent = 150;
    meta->RollsPattern = SnakesAndLaddersRollsPatternMode::Enabled;
    balance.Meta = meta;
    balance.Movers = {{SnakesAndLaddersMoverType::Rope, 6, 14}, {SnakesAndLaddersMoverType::Portal, 30, 11}};
    // The rewards sit on the two ends of the rope, Coins on 14 and Dices on 6; each entry gives
    // the cell, the reward type and the amount.
    balance.Rewards = {{14, 2, 5}, {6, 100, 2}};
    balance.Segments = {{1, 3, 1, 3, 2, {{0, 4}}}};
    balance.RollsPatterns = {{5, 1, 2, {5, 3}}};
    return balance;
}

// Two difficulties, one throw pattern of 60 to 120 s, sessions 8-10 and 20-24.
inline SnakesAndLaddersEventBalanceEnemiesData RaceEnemies() {
    // Reaches the race only if a test assigns it to _enemies before calling Started().
    SnakesAndLaddersEventBalanceEnemiesData enemies;
    enemies.Difficulties = {{1, 50, 2, 5, 30}, {2, 100, 3, 0, 10}};
    enemies.PatternsThrow = {{1, 60, 120}};
    enemies.PatternsSession = {{1, {{8, 10}, {20, 24}}}};
    return enemies;
}

// The sounds the module asks for, in order.
class RecordingSounds final : public Core::IEventSounds {
public:
    void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings>) override {}
    void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>&) override {}
    void PlaySound(const std::string& id) override { Played.push_back(id); }
    std::vector<std::string> Played;
};

// Each ClaimRewards call adds one list, so one claim of two rewards can be told from two claims of
// one.
class RecordingRewards final : public Core::IEventsAdapterRewards {
public:
    bool CanShowReward(Core::EventsRewardType) override { return true; }
    void ClaimRewards(const std::vector<Core::EventsReward>& rewards) override { Claimed.push_back(rewards); }
    std::vector<std::vector<Core::EventsReward>> Claimed;
};

class RecordingAwards final : public Core::IEventAwardsService {
public:
    void ClaimAward(const Awards::ClaimAwardModel& model) override { Claims.push_back(model); }
    void CacheSprite(std::uint32_t, Awards::AwardResourceType) override {}
    void ProvideSprite(std::uint32_t, Awards::AwardResourceType,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)>,
                       std::function<void()> onFailed) override {
        // Fails inside the call itself, so the caller's failure path has run before ProvideSprite
        // returns. The success callback is never used.
        onFailed();
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>&) override {}
    std::vector<Awards::ClaimAwardModel> Claims;
};

// What the analytics read, straight from the fixture's records.
class RaceAnalyticsSource final : public SnakesAndLaddersAnalyticsSource {
public:
    // Keeps references, not copies: both records must outlive this object, and the getters read
    // their present values.
    RaceAnalyticsSource(const SnakesAndLaddersEventMetaData& meta, const SnakesAndLaddersEventData& data)
        : _analyticsMeta("snl_7", 7, "snakes-and-ladders", "1.6.2"), _meta(meta), _data(data) {}
    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    const SnakesAndLaddersEventMetaData& MetaData() const override { return _meta; }
    std::uint32_t StartDate() const override { return _meta.StartDate; }
    // A missing progress record reads as cell 1 here and as 0 dice below.
    std::uint32_t CellPosition() const override { return _data.Progress ? _data.Progress->CellPosition : 1; }
    std::uint32_t Dices() const override { return _data.Progress ? _data.Progress->Dices : 0; }
    std::uint32_t LeaderboardPosition() const override { return 1; }
    bool CanWinAwards() const override { return true; }
    std::uint32_t AwardIdForPlace(std::uint32_t) const override { return 0; }
    const SnakesAndLaddersEventData* EventData() const override { return &_data; }
    SnakesAndLaddersPackagesState Packages() const override { return {}; }
    std::uint32_t BalanceDays() const override { return 7; }

private:
    Core::Analytics::AnalyticsEventMeta _analyticsMeta;
    const SnakesAndLaddersEventMetaData& _meta;
    const SnakesAndLaddersEventData& _data;
};

class RaceFixture : public ::testing::Test {
protected:
    // Counts local wall time as if it were UTC: midnight is 1'709'251'200, and 9 hours add 32'400.
    // It is therefore 3600 more than the real Unix time of the 08:00 UTC set in the constructor.
    static constexpr std::uint32_t Start = 1'709'283'600; // 2024-03-01 09:00 local
    static constexpr std::uint32_t Week = 7 * 86400;

    RaceFixture() {
        Corvane::Core::LocalTimeZone::SetFixedOffset(Corvane::Core::TimeSpan::FromHours(1));
        Corvane::Core::CTime::SetUtcNow(
            Corvane::Core::DateTime(2024, 3, 1, 8, 0, 0, Corvane::Core::DateTimeKind::Utc));
        // The same id as in RaceAnalyticsSource's fixed analytics meta. With this start and
        // duration the event ends at 1'709'283'600 + 604'800 = 1'709'888'400.
        _meta.EventId = 7;
        _meta.StartDate = Start;
        _meta.Duration = Week;
        _data.Board = std::make_shared<SnakesAndLaddersEventBoardData>();
        _data.Progress = std::make_shared<SnakesAndLaddersEventProgressData>();
        _data.Progress->CellPosition = 1;
        _rewardsBridge.Initialize(_rewards);
        _awardsBridge.Initialize(_awardsService);
    }

    // The fixed offset is not tied to the fixture's lifetime, so it is cleared here to keep +01:00
    // out of tests that run later in the process.
    ~RaceFixture() override { Corvane::Core::LocalTimeZone::SetFixedOffset(std::nullopt); }

    static std::uint32_t Now() {
        return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
    }
    // Moves the clock and the engine's frames on together.
    void Run(double seconds) {
        // The clock moves first, so code run by the frame sees the new time. StepFrames gets the
        // same arguments whatever the length: Run(3600) moves the clock an hour but still makes a
        // single call.
        Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(seconds));
        _host.StepFrames(1, 1.0f);
    }

    // Applies the fixture balance (or `balance`) as a new event's first start.
    SnakesAndLaddersEventProgressController&
    Started(const SnakesAndLaddersEventBalanceData& balance = RaceBalance()) {
        // Uses _enemies as it is now, so a test that wants opponents has to set them before this
        // call.
        _controller.ApplyBalances({}, nullptr, balance, _enemies, 1, Week);
        // Saves made by the start itself are dropped, so the counters show only what the test
        // causes afterwards.
        _dataSaves = 0;
        _commonSaves = 0;
        return _controller;
    }

    // The first field, so the engine host is built before the rest of the fixture and destroyed
    // after it.
    Engine::Gamehost _host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Fakes::ScopedRecordingAnalytics _recorder;
    SnakesAndLaddersEventBalanceEnemiesData _enemies; // none unless a test sets them
    SnakesAndLaddersEventMetaData _meta;
    Serialization::Array<Core::Records::MasterConfigEventAward> _awards;
    SnakesAndLaddersEventData _data;
    SnakesAndLaddersCommonData _common;
    RecordingRewards _rewards;
    std::shared_ptr<RecordingAwards> _awardsService = std::make_shared<RecordingAwards>();
    Core::SubControllerRewards _rewardsBridge;
    Core::SubControllerAwards _awardsBridge;
    // The fixed seed gives the same draws on every run; an extra draw in the code under test
    // shifts all the later ones.
    Base::Random _random{5};
    RaceAnalyticsSource _source{_meta, _data};
    int _dataSaves = 0;
    int _commonSaves = 0;
    // The bridges are built by now but get their fakes only in the constructor's body, so nothing
    // may claim through the context before that. The lambdas capture this, which ties the context
    // to this one fixture object.
    SnakesAndLaddersEventContext _context{[this]() -> SnakesAndLaddersEventMetaData& { return _meta; },
                                          _awards,
                                          _data,
                                          _common,
                                          [this] { ++_dataSaves; },
                                          [this] { ++_commonSaves; },
                                          _rewardsBridge,
                                          _awardsBridge,
                                          &RaceFixture::Now,
                                          Core::EventsTimerBehaviour::Instance(),
                                          _random,
                                          _source};
    // The last field, so it is built over a finished context and destroyed before anything that
    // context refers to.
    SnakesAndLaddersEventProgressController _controller{_context};
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
