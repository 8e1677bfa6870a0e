/*
 * Checks how the generator wrapper picks the seed for a field and turns it into generator
 * parameters. A valid forced seed wins; otherwise the registered sources are asked by ascending
 * priority until one gives a valid seed, and with no seed the parameters follow the game type and
 * the stage. Scripted sources keep their calls, so the tests can see who was asked as well as
 * which seed won.
 */
#include "SeedsTestSupport.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/RecordingGameErrors.h"
#include "session/seeds/GeneratorWrapper.h"

#include <gtest/gtest.h>
#include <memory>

namespace SeedsTests {
namespace {

using Corvane::Tallyrun::GameSettings;
using Corvane::Tallyrun::Generators::GeneratorParameters;
using Corvane::Tallyrun::Generators::GeneratorWrapper;

// The first eight digits are read as a hexadecimal number: 0000000A becomes a generator seed of
// 10.
constexpr const char* ValidA = "0000000A323";
constexpr const char* ValidB = "0000000B322";

// Params and Errors stand above Wrapper because its initializer uses both, and members are built
// in order of declaration.
struct Walk {
    std::shared_ptr<Corvane::Fakes::FakeExtendedParams> Params =
        std::make_shared<Corvane::Fakes::FakeExtendedParams>();
    Corvane::Fakes::ScopedRecordingGameErrors Errors;
    GeneratorWrapper Wrapper{Params, Errors.Shared()};
    GameSettings Settings;

    // Returns the source that was registered, so a test can read its Calls after the walk.
    std::shared_ptr<FakeSeedSource> Add(int priority, SeedInfo answer) {
        auto source = std::make_shared<FakeSeedSource>(std::move(answer));
        Wrapper.RegisterSeedSource(priority, source);
        return source;
    }
    std::pair<GeneratorParameters, SeedInfo> Get(GameType type = GameType::Default, int stage = 0,
                                                 SeedInfo forced = {}) {
        return Wrapper.GetParameters(type, Settings, stage, 9, std::nullopt, forced);
    }
};

TEST(SeedWalk, SourcesAreAskedInAscendingPriorityUntilAValidSeed) {
    Walk w;
    // Registered as 100, 10, 30, so asking in order of registration would fail the checks below.
    const auto late = w.Add(100, {ValidB, "db", 4});
    const auto invalid = w.Add(10, {"not a seed", "first", 1});
    const auto valid = w.Add(30, {ValidA, "smart", 2});
    const auto [parameters, info] = w.Get();
    // The invalid answer of 10 is replaced by the valid one of 30; 100 is never asked.
    EXPECT_EQ(invalid->Calls.size(), 1u);
    EXPECT_EQ(valid->Calls.size(), 1u);
    EXPECT_TRUE(late->Calls.empty());
    EXPECT_EQ(info, (SeedInfo{ValidA, "smart", 2}));
    EXPECT_EQ(parameters, GeneratorParameters::FromSeed(ValidA, 9, 3, 200));
    EXPECT_TRUE(w.Errors->Reports().empty());
    // The seed was consumed: the next field walks again.
    EXPECT_FALSE(w.Wrapper.UseSeededGenerator(GameType::Default));
}

TEST(SeedWalk, ASecondSourceAtATakenPriorityIsIgnored) {
    Walk w;
    const auto first = w.Add(20, {});
    const auto second = w.Add(20, {ValidA, "second", 1});
    // The first source has no seed to give. Had the second been kept, the walk would have gone on
    // to it and returned ValidA.
    EXPECT_EQ(w.Get().second, SeedInfo{});
    EXPECT_EQ(first->Calls.size(), 1u);
    EXPECT_TRUE(second->Calls.empty());
}

TEST(SeedWalk, AForcedValidSeedIsUsedWithEverySwitchOff) {
    Walk w;
    const auto source = w.Add(10, {ValidB, "first", 1});
    const auto [parameters, info] = w.Get(GameType::Daily, 2, {ValidA, "forced", 7});
    EXPECT_TRUE(source->Calls.empty());
    EXPECT_EQ(info, (SeedInfo{ValidA, "forced", 7}));
    EXPECT_EQ(parameters.Seed, 10);
}

TEST(SeedWalk, AForcedInvalidSeedIsReplacedByTheSourcesAskedWithTheSeededGenerator) {
    Walk w;
    const auto source = w.Add(10, {ValidB, "first", 1});
    const auto [parameters, info] = w.Get(GameType::Daily, 3, {"zz", "forced", 0});
    ASSERT_EQ(source->Calls.size(), 1u);
    // No switch was set here, yet the source is told that the seeded generator is in use: a forced
    // seed turns it on even when that seed is invalid.
    EXPECT_EQ(source->Calls[0], (FakeSeedSource::Call{GameType::Daily, 3, true}));
    EXPECT_EQ(info.Seed, ValidB);
}

TEST(SeedWalk, AnInvalidLastAnswerStillBuildsItsBoardAndIsReported) {
    Walk w;
    // With a single source there is nothing to replace the bad answer, so it is passed on. The
    // board gets seed 0 and 3 pairs, although stage 1 without a seed gets 2.
    w.Add(10, {"BAD", "remote", 1});
    const auto [parameters, info] = w.Get(GameType::Default, 1);
    EXPECT_EQ(info.Seed, "BAD");
    EXPECT_EQ(parameters.Seed, 0);
    EXPECT_EQ(parameters.Count, 35);
    EXPECT_EQ(parameters.Pairs, 3);
    const auto reports = w.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "[GameDataError] Type: content_file, Mode: 1");
    EXPECT_EQ(reports[0].Message, "Invalid seed: BAD");
}

TEST(SeedWalk, UseSeededGeneratorFollowsTheSwitchOfTheGameType) {
    struct Case {
        GameType Type;
        bool Lo, Dc, Default, Expected;
    };
    // Default follows its own switch, Daily follows Dc, and TeamRace and WaterSort follow Lo. The
    // other switches are mostly set the opposite way, so reading the wrong one shows. The
    // remaining types, and the unknown value 55, stay off with the three switches on.
    const Case cases[] = {
        {GameType::Default, false, false, true, true},
        {GameType::Default, true, true, false, false},
        {GameType::Daily, false, true, false, true},
        {GameType::Daily, true, false, true, false},
        {GameType::TeamRace, true, false, false, true},
        {GameType::WaterSort, true, false, false, true},
        {GameType::Postcard, false, true, true, false},
        {GameType::LiveOps, true, true, true, false},
        {GameType::Tutorial, true, true, true, false},
        {GameType::TodaysGoals, true, true, true, false},
        {static_cast<GameType>(55), true, true, true, false},
    };
    for (const auto& c : cases) {
        Walk w;
        w.Params->NewSeedGenForLo = c.Lo;
        w.Params->NewSeedGenForDc = c.Dc;
        w.Params->SeededGenerator = c.Default;
        EXPECT_EQ(w.Wrapper.UseSeededGenerator(c.Type), c.Expected) << static_cast<int>(c.Type);
    }
}

TEST(SeedWalk, WithoutASeedTheCountComesFromTheTypeAndThePairsFromTheStage) {
    Walk w;
    w.Add(10, {});
    EXPECT_EQ(w.Get(GameType::Default).first.Count, 35);
    EXPECT_EQ(w.Get(GameType::Daily).first.Count, 27);
    EXPECT_EQ(w.Get(GameType::TeamRace).first.Count, 27);
    // Params is shared with the wrapper and read at each call, so the change takes effect without
    // a new wrapper.
    w.Params->NewFieldEnabled = true;
    EXPECT_EQ(w.Get(GameType::Default).first.Count, 32);
    EXPECT_EQ(w.Get(GameType::Daily).first.Count, 32);
    std::vector<int> pairs;
    for (int stage = 0; stage < 4; ++stage) {
        pairs.push_back(GeneratorWrapper::CalculatePairsCount(w.Settings, stage));
        EXPECT_EQ(w.Get(GameType::Default, stage).first.Pairs, pairs.back());
    }
    // The count drops by one per stage from 3 and stays at 1 from stage 2 on.
    EXPECT_EQ(pairs, (std::vector<int>{3, 2, 1, 1}));
    EXPECT_EQ(w.Get().second, SeedInfo{});
}

} // namespace
} // namespace SeedsTests
