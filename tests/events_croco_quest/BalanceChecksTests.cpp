/*
 * Runs the balance, sequence and config validators on good, broken and null input and compares the
 * exact errors they give. The balance and sequence validators return a check with a Valid flag and
 * an Error string, where an empty string goes with valid and several errors are joined by commas.
 * The config validator returns only a bool and sends its findings to analytics, so its test reads
 * them back from a recorder. Small builders turn plain numbers into the shared-pointer structures
 * that the validators take.
 */
#include "events/croco_quest/balance/CrocoQuestBalanceChecks.h"
#include "fakes/RecordingAnalytics.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using Rewards = Serialization::Array<std::shared_ptr<CrocoQuestEventBalanceReward>>;

// The pairs stay a list so that order and repeated types survive: a token names a reward by its
// place, and one case needs type 2 twice.
Rewards RewardsOf(std::vector<std::pair<std::uint8_t, std::uint32_t>> items) {
    Rewards rewards;
    for (const auto& [type, amount] : items) {
        rewards.push_back(
            std::make_shared<CrocoQuestEventBalanceReward>(CrocoQuestEventBalanceReward{type, amount}));
    }
    return rewards;
}

CrocoQuestEventBalanceData BalanceOf(CrocoQuestEventBalanceMeta meta, Rewards rewards) {
    return {std::make_shared<CrocoQuestEventBalanceMeta>(meta), std::move(rewards)};
}

TEST(CrocoQuestBalanceChecks, BalancesGiveTheirTokensInOrder) {
    struct Case {
        const char* Name;
        CrocoQuestEventBalanceMeta Meta; // levels, bots, from, to, delay, sequence
        Rewards Items;
        std::string Error; // empty: valid
    };
    // A level count of 0 gives both the zero and the less-than-min token, but with the sequence
    // flag set a count of 2 passes. The amount token carries a zero-based index: {1, 0} is second,
    // so it reads reward-1. Rewards are looked at only once the meta has passed, so the last case
    // reports the bots alone. An empty reward list is valid.
    const std::vector<Case> cases = {
        {"valid", {3, 5, 10, 20, 60, false}, RewardsOf({{2, 10}}), ""},
        {"no levels, no bots",
         {0, 0, 10, 20, 60, false},
         {},
         "meta-levels-count-is-zero-not-sequence,meta-levels-count-is-less-than-min-not-sequence,"
         "meta-bots-count-is-zero"},
        {"few levels with a sequence", {2, 5, 10, 20, 60, true}, {}, ""},
        {"from above to", {2, 5, 30, 20, 60, true}, {}, "meta-bots-elimination-from-more-than-to"},
        {"above 100", {2, 5, 50, 101, 60, true}, {}, "meta-bots-elimination-is-more-than-100"},
        {"bad rewards",
         {3, 5, 10, 20, 60, false},
         RewardsOf({{2, 10}, {1, 0}, {2, 5}}),
         "reward-1-amount-is-zero,rewards-have-duplicate-type"},
        {"bad rewards hidden by a failing meta",
         {3, 0, 10, 20, 60, false},
         RewardsOf({{2, 0}, {2, 5}}),
         "meta-bots-count-is-zero"},
    };
    for (const Case& c : cases) {
        const CrocoQuestEventBalanceData balance = BalanceOf(c.Meta, c.Items);
        const CrocoQuestCheck check = CrocoQuestEventBalanceDataExt::IsValid(&balance);
        EXPECT_EQ(check.Valid, c.Error.empty()) << c.Name;
        EXPECT_EQ(check.Error, c.Error) << c.Name;
    }
    EXPECT_EQ(CrocoQuestEventBalanceDataExt::IsValid(nullptr).Error, "balance-is-null");
    CrocoQuestEventBalanceData noMeta;
    EXPECT_EQ(CrocoQuestEventBalanceDataExt::IsValid(&noMeta).Error, "meta-is-null");
}

TEST(CrocoQuestBalanceChecks, SequencesNeedThreeLevels) {
    const auto sequenceOf = [](std::size_t levels) {
        CrocoQuestEventSequenceData sequence;
        for (std::size_t i = 0; i < levels; ++i) {
            sequence.Levels.push_back(std::make_shared<CrocoQuestEventSequenceLevel>());
        }
        return sequence;
    };
    // Three is the least that passes. A length of 0 gives its own token alone, without the
    // less-than-min one that a meta's level count of 0 adds.
    const std::vector<std::pair<std::size_t, std::string>> cases = {
        {0, "sequence-length-is-zero"}, {2, "sequence-length-is-less-than-min"}, {3, ""}, {10, ""}};
    for (const auto& [levels, error] : cases) {
        const auto sequence = sequenceOf(levels);
        const CrocoQuestCheck check = CrocoQuestEventSequenceDataExt::IsValid(&sequence);
        EXPECT_EQ(check.Valid, error.empty()) << levels;
        EXPECT_EQ(check.Error, error) << levels;
    }
    EXPECT_EQ(CrocoQuestEventSequenceDataExt::IsValid(nullptr).Error, "sequence-is-null");
}

TEST(CrocoQuestBalanceChecks, ConfigsNeedAwardsAndEveryPackageType) {
    struct Case {
        const char* Name;
        bool Awards;
        std::vector<std::uint32_t> PackageTypes;
        std::vector<std::pair<std::string, std::string>> Reports; // object, message
    };
    // Each missing type gets a report of its own, Banner before Levels, but an empty list gets the
    // single "packages are null" instead of four.
    const std::vector<Case> cases = {
        {"complete", true, {1, 2, 3, 4}, {}},
        {"no Localization", true, {1, 2, 4}, {{"packages", "Localization package null. ev id: 7001"}}},
        {"no Banner nor Levels",
         true,
         {2, 3},
         {{"packages", "Banner package null. ev id: 7001"},
          {"packages", "Levels package null. ev id: 7001"}}},
        {"no awards", false, {1, 2, 3, 4}, {{"awards", "awards are null. ev id: 7001"}}},
        {"no packages", true, {}, {{"packages", "packages are null. ev id: 7001"}}},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the reports counted below come from this config alone.
        Fakes::ScopedRecordingAnalytics analytics;
        Core::Records::MasterConfigEvent config;
        config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
        config.Meta->EventId = 7001;
        if (c.Awards) {
            config.Awards = {{1, 1}};
        }
        for (const std::uint32_t type : c.PackageTypes) {
            config.Packages.push_back({type, type * 10, 0, 0, "", 0});
        }
        EXPECT_EQ(MasterConfigEventExt::ValidateCrocoQuest(&config), c.Reports.empty()) << c.Name;
        const auto reports = analytics->EventsNamed("game_handled_exception");
        // ASSERT stops before the loop, which uses one index for both lists and would run past the
        // end of c.Reports if more had been sent.
        ASSERT_EQ(reports.size(), c.Reports.size()) << c.Name;
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].Param("object"), c.Reports[i].first) << c.Name;
            EXPECT_EQ(reports[i].Param("message"), c.Reports[i].second) << c.Name;
            EXPECT_EQ(reports[i].Param("source"), "config") << c.Name;
            EXPECT_EQ(reports[i].Param("reason"), "invalid_value") << c.Name;
        }
    }
    EXPECT_FALSE(MasterConfigEventExt::ValidateCrocoQuest(nullptr));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
