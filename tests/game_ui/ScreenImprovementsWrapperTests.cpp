/*
 * Checks how a wrapper turns remote boolean parameters into feature flags, using a fake that holds
 * values by key and records reads and reports. The tests set raw numbers in the fake and ask for
 * the flags through the wrapper, which shares the same fake.
 */
#include "fakes/FakeRemoteBoolParams.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

struct Flags {
    // Declared before Wrapper because members are initialised in this order and Wrapper's
    // initialiser takes Params.
    std::shared_ptr<Fakes::FakeRemoteBoolParams> Params = std::make_shared<Fakes::FakeRemoteBoolParams>();
    ScreenImprovementsWrapper Wrapper{Params};

    std::vector<bool> All() const {
        // The order here gives the indices used by the key test: 0 is the add animation, 8 the
        // match animation and 9 the coloured one.
        return {Wrapper.UseNewAddAnimation(),   Wrapper.UseNewScoreAnimation(),
                Wrapper.UseBoosterAnimations(), Wrapper.UseNewEndGameAnimation(),
                Wrapper.UseStageAddAnimation(), Wrapper.UseAdaptiveUi(),
                Wrapper.UseToolbarLocking(),    Wrapper.UseEndGameSecondChance(),
                Wrapper.UseMatchAnimation(),    Wrapper.UseColoredMatchAnimation()};
    }
};

TEST(ScreenImprovementsWrapper, NoConfigurationGivesEveryFlagOff) {
    const Flags flags;
    EXPECT_EQ(flags.All(), std::vector<bool>(10, false));
    EXPECT_TRUE(flags.Params->Reports.empty());
}

TEST(ScreenImprovementsWrapper, EachFlagReadsItsOwnKey) {
    // The coloured key has no entry, since setting it turns on two flags, indices 8 and 9.
    const std::vector<std::pair<std::string, std::size_t>> keys = {
        {"new_add_animation_enabled", 0}, {"new_score_animation_enabled", 1}, {"hint_new_anim_enabled", 2},
        {"new_end_game_animation", 3},    {"stage_add_animation", 4},         {"adaptive_ui", 5},
        {"toolbar_locking", 6},           {"new_second_chance", 7},           {"match_animation", 8}};
    for (const auto& [key, index] : keys) {
        Flags flags;
        flags.Params->Values[key] = 1;
        std::vector<bool> expected(10, false);
        expected[index] = true;
        EXPECT_EQ(flags.All(), expected) << key;
    }
}

TEST(ScreenImprovementsWrapper, ColoredMatchAnimationAloneSwitchesOnTheMatchAnimation) {
    Flags flags;
    flags.Params->Values["colored_match_animation"] = 1;
    flags.Params->Values["match_animation"] = 0;
    EXPECT_TRUE(flags.Wrapper.UseMatchAnimation());
    EXPECT_TRUE(flags.Wrapper.UseColoredMatchAnimation());
}

TEST(ScreenImprovementsWrapper, MatchAnimationOnDoesNotReadTheColoredKey) {
    Flags flags;
    flags.Params->Values["match_animation"] = 1;
    EXPECT_TRUE(flags.Wrapper.UseMatchAnimation());
    // Compared before the coloured flag is asked, because that call would add a read of its own.
    EXPECT_EQ(flags.Params->Reads, std::vector<std::string>{"match_animation"});
    EXPECT_FALSE(flags.Wrapper.UseColoredMatchAnimation());
}

TEST(ScreenImprovementsWrapper, MalformedValueKeepsTheDefaultWithOneReport) {
    Flags flags;
    // 2 is neither 0 nor 1, so the flag falls back to off.
    flags.Params->Values["adaptive_ui"] = 2;
    EXPECT_FALSE(flags.Wrapper.UseAdaptiveUi());
    ASSERT_EQ(flags.Params->Reports.size(), 1u);
    EXPECT_EQ(flags.Params->Reports[0].rfind("Incorrect bool value: adaptive_ui", 0), 0u);
}

TEST(ScreenImprovementsWrapper, EveryReadAsksAgain) {
    Flags flags;
    EXPECT_FALSE(flags.Wrapper.UseNewEndGameAnimation());
    // The same wrapper sees the new value, so the earlier false was not kept.
    flags.Params->Values["new_end_game_animation"] = 1;
    EXPECT_TRUE(flags.Wrapper.UseNewEndGameAnimation());
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
