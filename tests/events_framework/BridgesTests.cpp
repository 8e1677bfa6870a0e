/*
 * Checks that the event sub-controllers for rewards, awards and avatars pass calls on to the
 * service behind them in the right form, and drop them when there is nothing to pass them to. A
 * test hands a sub-controller a recording double through Initialize, drives it, then compares what
 * the double wrote down with the expected calls. The recorders append, so the compared lists show
 * sequence as well as content. The award tests also fix the static clock and time zone, because
 * claim times are taken from them.
 */
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/bridges/SubControllerRewards.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Avatars::AvatarSpritePtr;
using Avatars::AvatarType;
using Awards::AwardResourceType;

class RecordingRewards final : public IEventsAdapterRewards {
public:
    bool CanShowReward(EventsRewardType) override { return true; }
    void ClaimRewards(const std::vector<EventsReward>& rewards) override { Claimed.push_back(rewards); }
    std::vector<std::vector<EventsReward>> Claimed;
};

class RecordingAwards final : public IEventAwardsService {
public:
    void ClaimAward(const Awards::ClaimAwardModel& model) override { Claims.push_back(model); }
    void CacheSprite(std::uint32_t awardId, AwardResourceType type) override {
        Cached.push_back(awardId);
        EXPECT_EQ(type, AwardResourceType::Thumbnail);
    }
    // Answers before returning, with exactly one of the two callbacks. The success path hands over
    // a null sprite, which lets a test separate "succeeded" from "has a picture".
    void ProvideSprite(std::uint32_t, AwardResourceType,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)> onSprite,
                       std::function<void()> onFailed) override {
        if (Fail) {
            onFailed();
        } else {
            onSprite(nullptr);
        }
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>&) override {}
    bool Fail = false;
    std::vector<Awards::ClaimAwardModel> Claims;
    std::vector<std::uint32_t> Cached;
};

// Writes each call as a line; its specials are on unless told otherwise.
class RecordingAvatars final : public Avatars::IAvatarsController {
public:
    bool IsEnabled() const override { return true; }
    void AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>&) override {}
    bool IsSpecialEnabled() const override { return Specials; }
    // The ids of one call share one line, so {5, 6} gives "cache 5 6 special", while two calls
    // would give two lines. A type other than Special shows up as "other" and breaks the
    // comparison.
    void CacheAvatars(const std::vector<std::uint32_t>& ids, AvatarType type) override {
        std::string line = "cache";
        for (auto id : ids) {
            line += " " + std::to_string(id);
        }
        Log.push_back(line + (type == AvatarType::Special ? " special" : " other"));
    }
    void ClaimSpecialAvatar(std::uint32_t id, const std::string& source) override {
        Log.push_back("claim " + std::to_string(id) + " " + source);
    }
    // Runs the callback inside the call, so a flag captured by reference in the test is already
    // set when the call returns.
    void GetAvatar(std::uint32_t id, AvatarType, Avatars::AvatarsSpriteRequestCallback callback) override {
        Log.push_back("get " + std::to_string(id));
        callback(true, nullptr);
    }
    void ReleaseAvatar(const AvatarSpritePtr&) override { Log.push_back("release"); }
    bool SetUserAvatar(std::uint32_t id, AvatarType) override {
        Log.push_back("set " + std::to_string(id));
        return false;
    }
    bool TryOpenRewardScreen(const std::string&, bool) override { return false; }
    bool Specials = true;
    std::vector<std::string> Log;
};

TEST(EventsRewardsBridge, OneRewardReachesTheAdapterAsAOneElementListAndAListAsItIs) {
    RecordingRewards adapter;
    SubControllerRewards rewards;
    rewards.ClaimReward(EventsReward{EventsRewardType::Hints, 3, {}}); // before Initialize: nowhere to go
    EXPECT_FALSE(rewards.CanShowReward(EventsRewardType::Coins));
    rewards.Initialize(adapter);
    rewards.ClaimReward(EventsReward{EventsRewardType::Coins, 50, {}});
    const std::vector<EventsReward> two{{EventsRewardType::Hints, 3, {}}, {EventsRewardType::Custom, 1, "x"}};
    rewards.ClaimReward(two);
    // Two, not three: the claim made before Initialize was dropped, not held back for later
    // delivery.
    ASSERT_EQ(adapter.Claimed.size(), 2u);
    EXPECT_EQ(adapter.Claimed[0], (std::vector<EventsReward>{{EventsRewardType::Coins, 50, {}}}));
    EXPECT_EQ(adapter.Claimed[1], two);
    EXPECT_TRUE(rewards.CanShowReward(EventsRewardType::Coins));
}

// Fixes local time at two hours ahead of UTC and the clock at 07:08:09 UTC, so the claim time is a
// known number. The offset is static state, and the destructor takes it off again so that later
// tests in the same process don't inherit it.
struct EventsAwardsBridge : ::testing::Test {
    EventsAwardsBridge() {
        Corvane::Core::LocalTimeZone::SetFixedOffset(Corvane::Core::TimeSpan::FromHours(2));
        Corvane::Core::CTime::SetUtcNow(Corvane::Core::DateTime(2024, 5, 6, 7, 8, 9));
        bridge.Initialize(service);
    }
    ~EventsAwardsBridge() override { Corvane::Core::LocalTimeZone::SetFixedOffset(std::nullopt); }
    std::shared_ptr<RecordingAwards> service = std::make_shared<RecordingAwards>();
    SubControllerAwards bridge;
};

TEST_F(EventsAwardsBridge, ClaimingTwiceClaimsTwiceAsEventAwardsReceivedNowInLocalSeconds) {
    bridge.ClaimAward(17, true);
    // The overload with extra parameters takes the sync flag last; passing false here and true
    // above shows that each flag reaches its own claim.
    bridge.ClaimAward(17, Awards::DataModels::AdditionalParamsMap{{{3, 9}}}, false);
    ASSERT_EQ(service->Claims.size(), 2u);
    for (const auto& claim : service->Claims) {
        EXPECT_EQ(claim.AwardId(), 17u);
        EXPECT_EQ(claim.AwardType(), Awards::AwardType::Event);
        // The seconds count the local reading as if it were UTC: 07:08:09 plus two hours is
        // 09:08:09, which is 7200 above the true UTC value 1714979289.
        EXPECT_EQ(claim.ReceivedTime(), 1714986489u); // 2024-05-06 09:08:09, the local reading
        EXPECT_FALSE(claim.IsWatched());
    }
    EXPECT_TRUE(service->Claims[0].IsSyncRequired());
    EXPECT_FALSE(service->Claims[0].AdditionalParams());
    EXPECT_FALSE(service->Claims[1].IsSyncRequired());
    ASSERT_TRUE(service->Claims[1].AdditionalParams());
    EXPECT_EQ(service->Claims[1].AdditionalParams()->At(3), 9u);
}

TEST_F(EventsAwardsBridge, CachesListsInOrderAndNothingForEmptyOrNull) {
    bridge.CacheAwards(std::vector<std::uint32_t>{});
    bridge.CacheAwards(static_cast<const std::vector<std::uint32_t>*>(nullptr));
    bridge.CacheAwards(static_cast<const Serialization::Array<Records::MasterConfigEventAward>*>(nullptr));
    EXPECT_TRUE(service->Cached.empty());
    bridge.CacheAwards(std::vector<std::uint32_t>{5, 3, 9});
    Serialization::Array<Records::MasterConfigEventAward> configured(2);
    configured[0].AwardId = 8;
    configured[1].AwardId = 1;
    bridge.CacheAwards(&configured);
    // Ids are neither sorted nor regrouped: 5, 3, 9 from the plain list come first, then 8, 1 from
    // the configured records, as they were passed.
    EXPECT_EQ(service->Cached, (std::vector<std::uint32_t>{5, 3, 9, 8, 1}));
}

TEST_F(EventsAwardsBridge, APictureThatFailsCallsBackFalseWithNone) {
    std::vector<std::pair<bool, bool>> answers; // (success, has picture)
    const auto callback = [&](bool success, const std::shared_ptr<Engine::Sprite>& sprite) {
        answers.emplace_back(success, sprite != nullptr);
    };
    bridge.GetAwardSprite(4, callback);
    service->Fail = true;
    bridge.GetAwardSprite(4, callback);
    // The flag follows which callback the service ran, not whether a sprite came: the first answer
    // is true even though its sprite is null.
    EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));
}

// Every avatar operation once; whether the callback ran.
bool PlayAllAvatarCalls(const SubControllerAvatars& bridge) {
    bool called = false;
    bridge.CacheAvatar(4);
    // An empty list must leave no line in the log; the expected log goes straight from 4 to 5 6.
    bridge.CacheAvatars(std::vector<std::uint32_t>{});
    bridge.CacheAvatars(std::vector<std::uint32_t>{5, 6});
    Serialization::Array<Records::MasterConfigEventAvatar> configured(2);
    configured[0].AvatarId = 8;
    configured[1].AvatarId = 7;
    bridge.CacheAvatars(&configured);
    bridge.ClaimAvatar(9, "holiday");
    bridge.TryGetSpecialAvatar(10, [&](bool, AvatarSpritePtr) { called = true; });
    // A null sprite is still passed on: the enabled run expects a "release" line for it.
    bridge.ReleaseAvatar(nullptr);
    bridge.SetSpecialUserAvatar(11);
    return called;
}

TEST(EventsAvatarsBridge, WithoutAControllerOrWithSpecialsOffEveryCallDoesNothing) {
    SubControllerAvatars none;
    none.Initialize(nullptr, nullptr);
    EXPECT_FALSE(none.IsSupportAvatars());
    EXPECT_FALSE(PlayAllAvatarCalls(none));

    // Here IsEnabled still answers true, so the special switch alone has to stop the calls.
    RecordingAvatars off;
    off.Specials = false;
    SubControllerAvatars bridge;
    bridge.Initialize(&off, nullptr);
    EXPECT_FALSE(bridge.IsSupportAvatars());
    EXPECT_FALSE(PlayAllAvatarCalls(bridge));
    EXPECT_TRUE(off.Log.empty());
}

TEST(EventsAvatarsBridge, AnEnabledControllerGetsEveryCallAsSpecialAvatars) {
    RecordingAvatars avatars;
    SubControllerAvatars bridge;
    bridge.Initialize(&avatars, nullptr);
    EXPECT_TRUE(bridge.IsSupportAvatars());
    EXPECT_TRUE(PlayAllAvatarCalls(bridge));
    EXPECT_EQ(avatars.Log,
              (std::vector<std::string>{"cache 4 special", "cache 5 6 special", "cache 8 7 special",
                                        "claim 9 holiday", "get 10", "release", "set 11"}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
