/*
 * Checks how remote config values become game parameters: which are accepted, which are replaced
 * by a default, and which of those replacements are reported. A test fills the fake config, reads
 * through the provider and looks at the recorded errors. Table drives the broad tests, so a
 * parameter added there is covered by its check family without new test code. Reports appear only
 * while sending is switched on, either by the test or by the validator during its pass. Tests that
 * expect silence therefore switch it on first when the silence has to mean something.
 */
#include "app/context/ConfigControllerCached.h"
#include "base/Exceptions.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/params/ExtendedParamsValidator.h"
#include "fakes/FakeConfigController.h"
#include "fakes/RecordingGameErrors.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Economy {
namespace {

using ExtendedParamsConstants::Table;

struct ParamsFixture : ::testing::Test {
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Fakes::RecordingGameErrors> Errors = std::make_shared<Fakes::RecordingGameErrors>();
    // Wraps the same Config that the provider also gets directly, so a test can change one source
    // and see which reads go through the cache.
    std::shared_ptr<ConfigControllerCached> Cached = std::make_shared<ConfigControllerCached>(Config);
    std::shared_ptr<ExtendedParamsProvider> Params =
        std::make_shared<ExtendedParamsProvider>(Config, Cached, Errors);

    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& report : Errors->Reports()) {
            messages.push_back(report.Object.value_or("<none>") + ": " + report.Message.value_or("<none>"));
        }
        return messages;
    }
};

// Reads a parameter through its own family, as text, so one comparison
// serves every family.
std::string Read(const ExtendedParamsProvider& params, const ParamEntry& entry) {
    // The default branch serves all the integer families. The record branch ignores the entry's id
    // and reads the slow-player record, so a second record parameter would need its own branch.
    switch (entry.Check) {
    case ParamCheck::Bool:
        return params.ReadBool(entry.Id) ? "true" : "false";
    case ParamCheck::Text:
        return params.ReadText(entry.Id).value_or("<none>");
    case ParamCheck::Record:
        return params.GetInteractionParamsSlow().IsClear() ? "clear" : "set";
    default:
        return std::to_string(params.ReadInt(entry.Id));
    }
}

std::string DefaultOf(const ParamEntry& entry) {
    switch (entry.Check) {
    case ParamCheck::Bool:
        return entry.Default == 1 ? "true" : "false";
    case ParamCheck::Text:
        return entry.TextDefault ? entry.TextDefault : "<none>";
    case ParamCheck::Record:
        return "clear";
    default:
        return std::to_string(entry.Default);
    }
}

TEST_F(ParamsFixture, EveryAbsentKeyGivesItsDefaultWithoutReport) {
    // Without this the empty report list at the end would prove nothing, since replaced values are
    // silent by default.
    Params->SetShouldSendErrorsToAnalytics(true);
    for (const ParamEntry& entry : Table) {
        EXPECT_EQ(Read(*Params, entry), DefaultOf(entry)) << entry.Key;
    }
    // With coins off every coins-dependent default passes the non-negative check.
    EXPECT_TRUE(Errors->Reports().empty());
}

// One config value tried on every key of a check family, with the text that Read must give and the
// report that must follow.
struct FamilyCase {
    const char* Name;
    ParamCheck Check;
    bool CoinsOn;
    nlohmann::json Value;
    // "default" for the parameter's default.
    std::string Expected;
    // Empty when nothing is reported.
    std::string Report;
};

class ParamFamilies : public ParamsFixture, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(ParamFamilies, EveryKeyOfTheFamilyChecksItsValue) {
    const FamilyCase& c = GetParam();
    Params->SetShouldSendErrorsToAnalytics(true);
    // Counts the entries tried, so that a family without any entry fails at the end and does not
    // pass with nothing checked.
    int keys = 0;
    for (const ParamEntry& entry : Table) {
        if (entry.Check != c.Check) {
            continue;
        }
        ++keys;
        // Starts from an empty object for each entry, so a value left by the previous key cannot
        // influence this one.
        Config->Values = nlohmann::json::object();
        Config->Values[std::string(entry.Key)] = c.Value;
        if (c.CoinsOn) {
            // Set after the value under test. It would overwrite that value for the coins switch
            // itself, so rows of the Bool family leave CoinsOn false.
            Config->Values["coins_enabled"] = 1;
        }
        // Reports pile up over the loop, so each entry is judged by the growth since this point.
        const auto before = Errors->Reports().size();
        // Each key is read once per case, and the fixture is new for each case. The cached family
        // therefore sees the value under test and not an older one.
        EXPECT_EQ(Read(*Params, entry), c.Expected == "default" ? DefaultOf(entry) : c.Expected) << entry.Key;
        const auto reports = Errors->Reports();
        if (c.Report.empty()) {
            EXPECT_EQ(reports.size(), before) << entry.Key;
        } else {
            // Asserts and does not just expect, because the lines below look at the last report.
            ASSERT_EQ(reports.size(), before + 1) << entry.Key;
            EXPECT_EQ(reports.back().Source, "[GameDataError] Type: game_config, Mode: 1");
            EXPECT_EQ(reports.back().Reason, Platform::ExceptionReason::invalid_value);
            EXPECT_EQ(reports.back().Object, std::string(entry.Key));
            EXPECT_EQ(reports.back().Message, c.Report) << entry.Key;
        }
    }
    EXPECT_GT(keys, 0);
}

// Each family is tried at the edge of its range. Zero is fine for a coins-dependent value while
// coins are off and is replaced once they are on. A null text gives no text at all and not the
// default, and a text in place of a number gives the default without a report. The names become
// part of the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, ParamFamilies,
    ::testing::Values(FamilyCase{"BoolOne", ParamCheck::Bool, false, 1, "true", ""},
                      FamilyCase{"BoolZero", ParamCheck::Bool, false, 0, "false", ""},
                      FamilyCase{"BoolTwo", ParamCheck::Bool, false, 2, "default", "Incorrect bool value: 2"},
                      FamilyCase{"BoolNegative", ParamCheck::Bool, false, -1, "default",
                                 "Incorrect bool value: -1"},
                      FamilyCase{"NonNegativeZero", ParamCheck::NonNegative, false, 0, "0", ""},
                      FamilyCase{"NonNegativeLarge", ParamCheck::NonNegative, false, 7000, "7000", ""},
                      FamilyCase{"NonNegativeBelow", ParamCheck::NonNegative, false, -1, "default",
                                 "Value is less than a zero: -1"},
                      FamilyCase{"PositiveOne", ParamCheck::Positive, false, 1, "1", ""},
                      FamilyCase{"PositiveZero", ParamCheck::Positive, false, 0, "default",
                                 "Value is less or equals zero: 0"},
                      FamilyCase{"CoinsOffZero", ParamCheck::CoinsDependent, false, 0, "0", ""},
                      FamilyCase{"CoinsOffBelow", ParamCheck::CoinsDependent, false, -1, "default",
                                 "Value is less than a zero: -1"},
                      FamilyCase{"CoinsOnZero", ParamCheck::CoinsDependent, true, 0, "default",
                                 "Value is less or equals zero: 0"},
                      FamilyCase{"CoinsOnBelow", ParamCheck::CoinsDependent, true, -1, "default",
                                 "Value is less or equals zero: -1"},
                      FamilyCase{"CoinsOnFive", ParamCheck::CoinsDependent, true, 5, "5", ""},
                      FamilyCase{"IntNegative", ParamCheck::Int, false, -5, "-5", ""},
                      FamilyCase{"CachedNegative", ParamCheck::CachedInt, false, -5, "-5", ""},
                      FamilyCase{"TextAny", ParamCheck::Text, false, "abc", "abc", ""},
                      FamilyCase{"TextNull", ParamCheck::Text, false, nullptr, "<none>", ""},
                      FamilyCase{"IntAsTextIsNoInt", ParamCheck::Int, false, "x", "default", ""}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(ParamsFixture, AnInvalidValueOutsideTheValidationPassIsReplacedSilently) {
    // Both values are out of range and give false and 1, but nobody switched sending on, so no
    // report is made.
    Config->Values = {{"coins_enabled", 2}, {"hammer_reward", -3}};
    EXPECT_FALSE(Params->GetAreCoinsEnabled());
    EXPECT_EQ(Params->GetHammerRewardCount(), 1);
    EXPECT_TRUE(Errors->Reports().empty());
}

TEST_F(ParamsFixture, CoinsSwitchOfTwoIsReportedOnceForEveryReadOfTheValidationPass) {
    Config->Values = {{"coins_enabled", 2}};
    ExtendedParamsValidator(Params).Validate();
    // Eight reports stand for eight reads of the switch in one pass, since nothing merges equal
    // reports. The number has to be adjusted when the validator reads the switch more or less
    // often.
    EXPECT_EQ(Messages(), std::vector<std::string>(8, "coins_enabled: Incorrect bool value: 2"));
    // The validator switches sending on for its own pass and leaves it off afterwards, so later
    // reads in the game stay silent.
    EXPECT_FALSE(Params->ShouldSendErrorsToAnalytics());
}

TEST_F(ParamsFixture, ValidationPassReportsNothingWhenAllKeysAreAbsent) {
    // Both values are out of range, yet the pass reports neither. Reading them afterwards still
    // gives the defaults, 20 and 3.
    Config->Values = {{"random_plus_fixed_count", 0}, {"hammer_coins_price", -5}};
    ExtendedParamsValidator(Params).Validate();
    EXPECT_TRUE(Errors->Reports().empty());
    EXPECT_EQ(Params->GetRandomPlusFixedCount(), 20);
    EXPECT_EQ(Params->GetHammerCoinsPrice(), 3);
}

TEST_F(ParamsFixture, BoxMinimumAboveMaximumIsReportedAndKept) {
    Config->Values = {{"coins_box_count_min", 10}, {"coins_box_count_max", 5}};
    ExtendedParamsValidator(Params).Validate();
    // The pair is reported once, under the key of the minimum and with its value of 10.
    EXPECT_EQ(Messages(), std::vector<std::string>{"coins_box_count_min: Min value is more than max: 10"});
    // Both numbers stay as configured, so code that uses them cannot rely on the minimum being the
    // smaller one.
    EXPECT_EQ(Params->GetCoinsBoxCountMin(), 10);
    EXPECT_EQ(Params->GetCoinsBoxCountMax(), 5);
}

TEST_F(ParamsFixture, NegativeHintPriceReadsZeroWithTheCheckOfTheCoinsSwitch) {
    Params->SetShouldSendErrorsToAnalytics(true);
    Config->Values = {{"hint_coins_price", -1}};
    EXPECT_EQ(Params->GetHintCoinsPrice(), 0);
    // The switch changes the rule from not negative to above zero, which shows only in the second
    // message. The default of 0 is returned in both cases, although it would not pass the stricter
    // rule: defaults are not checked.
    Config->Values["coins_enabled"] = 1;
    EXPECT_EQ(Params->GetHintCoinsPrice(), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"hint_coins_price: Value is less than a zero: -1",
                                                    "hint_coins_price: Value is less or equals zero: -1"}));
}

TEST_F(ParamsFixture, SlowPlayerRecordFallsBackToZerosUnlessValid) {
    // Parts that are absent count as 0, as the first row shows. One bad part discards the whole
    // record: a switch of 2 also drops the valid delay of 10 beside it. A negative delay, a text,
    // an array and null end the same way.
    const struct {
        nlohmann::json Value;
        InteractionParams Expected;
    } cases[] = {
        {{{"is_clear_on", 1}, {"delay_clear", 30}, {"is_match_on", 1}, {"delay_match", 7}},
         InteractionParams{1, 30, 0, 0, 0, 0, 1, 7}},
        {{{"is_add_on", 2}, {"delay_add", 10}}, InteractionParams{}},
        {{{"is_row_on", 1}, {"delay_row", -1}}, InteractionParams{}},
        {{{"is_clear_on", "yes"}}, InteractionParams{}},
        {nlohmann::json::array({1, 2}), InteractionParams{}},
        {nullptr, InteractionParams{}},
    };
    Params->SetShouldSendErrorsToAnalytics(true);
    for (const auto& c : cases) {
        Config->Values = {{"interaction_slow", c.Value}};
        EXPECT_EQ(Params->GetInteractionParamsSlow(), c.Expected) << c.Value.dump();
    }
    // Sending is on, so this shows that a rejected record is replaced without any report, unlike a
    // bad number or switch.
    EXPECT_TRUE(Errors->Reports().empty());
}

TEST_F(ParamsFixture, CachedKeyKeepsItsFirstValue) {
    Config->Values = {{"digit_gameview_panel_games_required", 5}, {"scroll_rows_count", 4}};
    // This first read fixes the cached value at 5. If the config changed before it, the later read
    // would give 9.
    EXPECT_EQ(Params->GetDigitGameViewPanelGamesRequired(), 5);
    EXPECT_EQ(Params->GetScrollRowsCount(), 4);
    Config->Values = {{"digit_gameview_panel_games_required", 9}, {"scroll_rows_count", 8}};
    EXPECT_EQ(Params->GetDigitGameViewPanelGamesRequired(), 5);
    EXPECT_EQ(Params->GetScrollRowsCount(), 8);
}

TEST_F(ParamsFixture, HintsOfANewProfileDependOnWhetherBoostersCanBeBought) {
    // A new profile gets no hints when boosters can be bought for coins, and the configured count
    // otherwise. Coins alone are enough for that unless boosters_for_coins is 0. With the store
    // on, store_boosters_for_coins has to be set as well, so the row without it keeps its 5. A
    // negative count falls back to the default of 3.
    const struct {
        nlohmann::json Values;
        std::int32_t Expected;
    } cases[] = {
        {nlohmann::json::object(), 3},
        {{{"hints_start_count", 5}}, 5},
        {{{"coins_enabled", 1}, {"hints_start_count", 5}}, 0},
        {{{"coins_enabled", 1}, {"boosters_for_coins", 0}, {"hints_start_count", 5}}, 5},
        {{{"coins_enabled", 1}, {"store_enabled", 1}, {"hints_start_count", 5}}, 5},
        {{{"coins_enabled", 1}, {"store_enabled", 1}, {"store_boosters_for_coins", 1}}, 0},
        {{{"hints_start_count", -2}}, 3},
    };
    for (const auto& c : cases) {
        Config->Values = c.Values;
        EXPECT_EQ(Params->GetHintsInstallCount(), c.Expected) << c.Values.dump();
    }
}

TEST_F(ParamsFixture, HintButtonTypePlacesTheButtons) {
    const struct {
        int Type;
        bool Toolbar;
        bool AddOnBoard;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {-1, false, false}, {3, true, false}};
    for (const auto& c : cases) {
        Config->Values = {{"new_hint_button_type", c.Type}};
        EXPECT_EQ(Params->IsHintToolbarType(), c.Toolbar) << c.Type;
        EXPECT_EQ(Params->IsAddOnGameboardType(), c.AddOnBoard) << c.Type;
    }
}

TEST_F(ParamsFixture, CombinedAndSpecialGetters) {
    Config->Values = {
        {"colored_match_animation", 1}, {"hint_emotion_enabled", 2}, {"newfield_balance", nullptr}};
    // The match animation is on although colored_match_animation is the only animation key set.
    EXPECT_TRUE(Params->GetUseMatchAnimation());
    EXPECT_FALSE(Params->GetHintEmotionEnabled());
    // An explicit null gives an empty name. Once the key is gone, the next block gets the default
    // file name instead.
    EXPECT_EQ(Params->GetNewFieldBalance(), "");
    Config->Values = {{"hint_emotion_enabled", 1}};
    EXPECT_TRUE(Params->GetHintEmotionEnabled());
    EXPECT_EQ(Params->GetNewFieldBalance(), "newfield_balance.cvr");
    EXPECT_EQ(Params->GetChooseBonusBalance(), "");
    EXPECT_FALSE(Params->GetExtraChallengeEnabled());
}

TEST_F(ParamsFixture, AReadOfTheWrongFamilyAndMissingServicesAreProgrammerErrors) {
    // Asking for a parameter through the wrong family throws and does not convert the value, so a
    // mistake in the calling code is not mistaken for bad config.
    EXPECT_THROW((void)Params->ReadBool(Param::StagesDb), Base::InvalidOperationException);
    EXPECT_THROW((void)Params->ReadInt(Param::CoinsEnabled), Base::InvalidOperationException);
    EXPECT_THROW(ExtendedParamsProvider(nullptr, Cached, Errors), Base::ArgumentNullException);
    EXPECT_THROW(ExtendedParamsValidator(nullptr), Base::ArgumentNullException);
}

} // namespace
} // namespace Corvane::Tallyrun::Economy
