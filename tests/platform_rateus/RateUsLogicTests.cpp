/*
 * Drives the rate-us logic through wins, failures, showings and remote values, and checks when it
 * allows a prompt and what it saves. RegisterEvent updates the saved record, GetConfigFromNative
 * lays remote keys over a given config and resizes the failure list, and NeedShowRateUs judges the
 * two together. That answer is cached, so the tests call ClearCachedResponse before they ask
 * again. The later tests cover the move of old key entries into the record, the record's exact
 * bytes and its backup copies.
 */
#include "RateUsTestSupport.h"
#include "core/json/JsonForm.h"
#include "storage/serialization/GeneratedContainer.h"

#include <filesystem>

namespace Corvane::Platform::Testing {
namespace {

using RateUsAnalytics::RateFailedReason;
using Reasons = std::vector<RateFailedReason>;

TEST_F(RateUsTest, AFreshInstallWritesANewRecordAndTheFirstEvaluationSizesTheFailures) {
    auto logic = MakeLogic();
    // The old count is stored less one: a missing entry counts as 1 and gives 0.
    EXPECT_EQ(Stored().SuccessCounter, 0) << "the old showing count defaults to 1";
    EXPECT_TRUE(Stored().RateLevelFail.empty());
    logic->GetConfigFromNative(Config());
    // The list has one slot for the level being played, one for the level just won and one for
    // each earlier level counted. Here 2 are counted, so there are 4 slots.
    EXPECT_EQ(Stored().RateLevelFail, (std::vector<std::int32_t>{0, 0, 0, 0}));

    RateUsConfig negative = Config();
    negative.PrevLevelCounted = -3;
    auto other = MakeLogic(negative);
    // The remote value wins over the config passed in, so it has to be negative as well. With the
    // count taken as 0, the four saved slots shrink to 2.
    _config->Values["rate_us_prev_level_counted"] = -3;
    other->GetConfigFromNative(negative);
    EXPECT_EQ(other->FailureArray(), (std::vector<std::int32_t>{0, 0})) << "below 0 counts as 0";
}

TEST_F(RateUsTest, RemoteKeysOverTheDefaultConfig) {
    struct Case {
        nlohmann::json Impression;
        std::vector<std::int32_t> Expected;
    };
    // The list comes back sorted and spaces are ignored. One bad item rejects the whole text:
    // "1,,2" gives the default 2 and 5, not 1 and 2, and so does a number too large for 32 bits.
    for (const Case& c : {Case{"3,1,2", {1, 2, 3}}, Case{" 7 , 4", {4, 7}}, Case{"1,,2", {2, 5}},
                          Case{"x", {2, 5}}, Case{"99999999999", {2, 5}}, Case{"", {2, 5}}}) {
        _config->Values["rate_us_impression"] = c.Impression;
        EXPECT_EQ(MakeLogic()->GetConfigFromNative(Config()).Impressions, c.Expected) << c.Impression;
    }
    struct Switch {
        std::optional<int> Remote;
        bool Default;
        bool Expected;
    };
    // Without a remote value the default stands. Otherwise a value above 0 means on, while 0 and
    // below mean off, whatever the default says.
    for (const Switch& c : {Switch{std::nullopt, true, true}, Switch{std::nullopt, false, false},
                            Switch{0, true, false}, Switch{-5, true, false}, Switch{7, false, true}}) {
        // Starts from an empty object, so the "absent" cases really have no key left from an
        // earlier pass.
        _config->Values = nlohmann::json::object();
        if (c.Remote) {
            _config->Values["rate_us_enabled"] = *c.Remote;
        }
        RateUsConfig config = Config();
        config.IsEnabled = c.Default;
        EXPECT_EQ(MakeLogic(config)->GetConfigFromNative(config).IsEnabled, c.Expected)
            << (c.Remote ? std::to_string(*c.Remote) : "absent");
    }
    _config->Values = {{"rate_us_interval", 3}, {"rate_us_custom_ui", 1}, {"rate_us_days_after_rate", 9}};
    const RateUsConfig read = MakeLogic()->GetConfigFromNative(Config());
    EXPECT_EQ(read.Interval, 3);
    EXPECT_EQ(read.Mode, RateUsMode::CustomRate);
    EXPECT_EQ(read.DaysAfterRate, 9);
    EXPECT_EQ(read.CustomSortingOrder, 10) << "the sorting order is never remote";
}

// The default config asks after 2 wins, after 5, and then every 10. Each question is followed by a
// cache clear, or the next one would repeat the old answer.
TEST_F(RateUsTest, ThresholdsThenEveryIntervalWins) {
    auto logic = MakeLogic();
    Win(*logic);
    EXPECT_FALSE(logic->NeedShowRateUs().Result);
    logic->ClearCachedResponse();
    Win(*logic);
    EXPECT_TRUE(logic->NeedShowRateUs().Result) << "due after 2 wins";
    logic->ClearCachedResponse();
    // The showing, not the positive answer, moves the schedule on: it steps the index to the next
    // threshold, and saves the win count and the time.
    logic->RegisterEvent(RateEventType::ShowingRateUs);
    EXPECT_EQ(logic->ActualImpressionIndex(), 1);
    EXPECT_EQ(logic->LastShowSuccess(), 2);
    EXPECT_NE(Stored().TimeAfterShowingRate, 0);
    // Makes 4 wins in all, one short of the second threshold.
    Win(*logic, 2);
    EXPECT_FALSE(logic->NeedShowRateUs().Result);
    logic->ClearCachedResponse();
    Win(*logic);
    EXPECT_TRUE(logic->NeedShowRateUs().Result) << "due at 5";
    logic->ClearCachedResponse();
    logic->RegisterEvent(RateEventType::ShowingRateUs);
    EXPECT_EQ(logic->ActualImpressionIndex(), 2);
    // Both thresholds are used up, so the interval counts from the showing at 5: 14 wins are too
    // few, and 15 are enough.
    Win(*logic, 9);
    EXPECT_FALSE(logic->NeedShowRateUs().Result);
    logic->ClearCachedResponse();
    Win(*logic);
    EXPECT_TRUE(logic->NeedShowRateUs().Result) << "then every 10";
    logic->ClearCachedResponse();
    logic->RegisterEvent(RateEventType::ShowingRateUs);
    EXPECT_EQ(logic->LastShowSuccess(), 15);
    // The index stops at the number of thresholds and does not grow with further showings.
    EXPECT_EQ(logic->ActualImpressionIndex(), 2);
    EXPECT_EQ(Stored().SuccessCounter, 15);
}

TEST_F(RateUsTest, FailuresOfTheLevelJustWonAndOfEarlierLevels) {
    RateUsConfig config = Config();
    // A single threshold of 1 is met from the first win on, so below only failures can cause a
    // refusal.
    config.Impressions = {1};
    auto logic = MakeLogic(config);
    logic->RegisterEvent(RateEventType::Success);
    logic->RegisterEvent(RateEventType::Failure);
    logic->RegisterEvent(RateEventType::Failure);
    // A win shifts the list up by one slot. The two failures were counted in slot 0, so they move
    // to slot 1, the level just won, and slot 0 starts again at 0.
    logic->RegisterEvent(RateEventType::Success);
    EXPECT_EQ(Stored().RateLevelFail, (std::vector<std::int32_t>{0, 2, 0, 0}));

    // The limit of 1 applies to slot 1 alone, which holds 2.
    _config->Values["rate_us_actual_level_error"] = 1;
    EXPECT_FALSE(logic->NeedShowRateUs().Result);
    EXPECT_EQ(logic->LastFailedReasons(), (Reasons{RateFailedReason::level_failed}));
    logic->ClearCachedResponse();

    // Two wins later the failures are the earlier levels' sum.
    _config->Values = {{"rate_us_prev_level_error", 1}};
    // The list becomes 0, 0, 2, 0: the failures now belong to the earlier levels, whose sum of 2
    // breaks the limit.
    Win(*logic);
    EXPECT_FALSE(logic->NeedShowRateUs().Result);
    EXPECT_EQ(logic->LastFailedReasons(), (Reasons{RateFailedReason::previous_level_failed}));
    logic->ClearCachedResponse();
    // The first of these wins moves the 2 into the last slot, and the second pushes it off the
    // end.
    Win(*logic, 2);
    EXPECT_TRUE(logic->NeedShowRateUs().Result) << "the failures left the counted levels";
}

TEST_F(RateUsTest, ShrinkingAndGrowingThePreviousLevelsKeepsTheLowSlots) {
    _config->Values["rate_us_prev_level_counted"] = 3;
    auto logic = MakeLogic();
    // Round i records i + 1 failures and then a win, so the levels have 1, 2, 3 and 4. The newest
    // stands in slot 1, and 3 counted levels give 5 slots.
    for (int i = 0; i < 4; ++i) {
        logic->RegisterEvent(RateEventType::Failure);
        for (int j = 0; j < i; ++j) {
            logic->RegisterEvent(RateEventType::Failure);
        }
        Win(*logic);
    }
    EXPECT_EQ(Stored().RateLevelFail, (std::vector<std::int32_t>{0, 4, 3, 2, 1}));
    // Shrinking cuts from the end, where the oldest levels are. Growing again adds a 0; the 2 that
    // was cut does not come back.
    _config->Values["rate_us_prev_level_counted"] = 1;
    logic->GetConfigFromNative(Config());
    EXPECT_EQ(Stored().RateLevelFail, (std::vector<std::int32_t>{0, 4, 3}));
    _config->Values["rate_us_prev_level_counted"] = 2;
    logic->GetConfigFromNative(Config());
    EXPECT_EQ(Stored().RateLevelFail, (std::vector<std::int32_t>{0, 4, 3, 0}));
}

TEST_F(RateUsTest, ACachedNegativeStandsUntilDropped) {
    auto logic = MakeLogic();
    EXPECT_FALSE(logic->NeedShowRateUs().Result);
    // Three wins pass the threshold of 2, but the refusal given before them is still cached.
    Win(*logic, 3);
    EXPECT_FALSE(logic->NeedShowRateUs().Result);
    logic->ClearCachedResponse();
    EXPECT_TRUE(logic->NeedShowRateUs().Result);
    // A cached positive answer falls once the player has rated.
    logic->SetAsRated();
    EXPECT_FALSE(logic->NeedShowRateUs().Result);
    EXPECT_TRUE(Stored().IsAlreadyRated);
}

TEST_F(RateUsTest, NoNetworkBlocksOnlyTheNativeDialog) {
    // Reports no network through the first callback; the other three are left empty.
    Corvane::Utils::ApplicationUtils::SetPlatform(
        {[] { return Corvane::Utils::NetworkReachability::NotReachable; }, {}, {}, {}});
    auto logic = MakeLogic();
    Win(*logic, 2);
    RateUsConfig config = logic->GetConfigFromNative(Config());
    EXPECT_TRUE(logic->CanShowRateUs(config));
    config.Mode = RateUsMode::Native;
    EXPECT_FALSE(logic->CanShowRateUs(config));
    // Custom mode passed above without a network, so going back to it leaves the switch as the one
    // reason to refuse.
    config.IsEnabled = false;
    config.Mode = RateUsMode::CustomRate;
    EXPECT_FALSE(logic->CanShowRateUs(config));
}

TEST_F(RateUsTest, DaysAfterACrashAnAnrOrTheLastImpression) {
    _config->Values = {
        {"rate_us_days_after_crash", 3}, {"rate_us_days_after_anr", 3}, {"rate_us_days_after_rate", 7}};
    auto logic = MakeLogic();
    Win(*logic, 2);
    // Two days in seconds, fewer than the 3 required.
    _native->SecondsFromLastCrash = 172800;
    EXPECT_FALSE(logic->NeedShowRateUs().Result);
    EXPECT_EQ(logic->LastFailedReasons(), (Reasons{RateFailedReason::crash}));
    logic->ClearCachedResponse();
    // One second past three days, so the crash no longer blocks and the ANR of a minute ago is the
    // only reason left.
    _native->SecondsFromLastCrash = 3 * 86400 + 1;
    _native->SecondsFromLastAnr = 60;
    EXPECT_FALSE(logic->NeedShowRateUs().Result);
    EXPECT_EQ(logic->LastFailedReasons(), (Reasons{RateFailedReason::anr}));
    logic->ClearCachedResponse();
    _native->SecondsFromLastAnr = -1;
    EXPECT_TRUE(logic->NeedShowRateUs().Result) << "-1 is never";
    logic->ClearCachedResponse();

    logic->RegisterEvent(RateEventType::ShowingRateUs);
    // Brings the wins to 5, the second threshold, so that only the 7 days since the showing can
    // still block.
    Win(*logic, 3);
    Core::CTime::Advance(Core::TimeSpan::FromTicks(6 * Core::TimeSpan::TicksPerDay));
    EXPECT_FALSE(logic->NeedShowRateUs().Result);
    EXPECT_EQ(logic->LastFailedReasons(), (Reasons{RateFailedReason::days_after_rate}));
    logic->ClearCachedResponse();
    // A new run reads the impression's time back from the record.
    Core::CTime::Advance(Core::TimeSpan::FromTicks(Core::TimeSpan::TicksPerDay + 1));
    // The clock is now one tick past 7 days. The new logic has no cached answer and must take the
    // time of the showing from the saved record.
    EXPECT_TRUE(MakeLogic()->NeedShowRateUs().Result);
}

TEST_F(RateUsTest, OldEntriesMoveIntoTheRecordOnce) {
    const std::int64_t shown = Core::DateTime(2025, 1, 2, 3, 4, 5, Core::DateTimeKind::Local).ToBinary();
    // Saved less one, so the record must read 3.
    _keys->SetValue<std::int32_t>("rate_showing_count", 4);
    _keys->SetValue<std::int32_t>("rate_actual_impression_index", 1);
    _keys->SetValue<std::int32_t>("rate_last_show_Index", 2);
    _keys->SetValue<std::string>("rate_actual_level_fail_array", R"({"Array":[1,0]})");
    _keys->SetValue<std::int64_t>("rate_time", shown);
    _keys->SetValue<std::int32_t>("rate_already_rated", 1);
    _keys->SetValue<std::string>("rate_preferred_language_code", "de");
    // The returned logic is not needed: making it already moves the entries and saves the record.
    MakeLogic();
    const RateUsData read = Stored();
    EXPECT_EQ(read.SuccessCounter, 3);
    EXPECT_EQ(read.ActualImpressionIndex, 1);
    EXPECT_EQ(read.LastShowSuccess, 2);
    EXPECT_EQ(read.RateLevelFail, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(read.TimeAfterShowingRate, shown);
    EXPECT_TRUE(read.IsAlreadyRated);
    EXPECT_EQ(read.PreferredLanguageCode, "de");
    for (const char* key : {"rate_showing_count", "rate_actual_impression_index", "rate_last_show_Index",
                            "rate_actual_level_fail_array", "rate_time", "rate_preferred_language_code"}) {
        EXPECT_FALSE(_keys->HasEntry(key)) << key;
    }
    // This entry is copied into the record but stays in place, unlike the six keys above.
    EXPECT_TRUE(_keys->HasEntry("rate_already_rated"));

    // An existing record skips the migration, old keys or not.
    _keys->SetValue<std::int32_t>("rate_showing_count", 40);
    MakeLogic();
    EXPECT_EQ(Stored().SuccessCounter, 3);
    EXPECT_TRUE(_keys->HasEntry("rate_showing_count"));
}

TEST_F(RateUsTest, BrokenOldEntriesGiveAnEmptyFailureList) {
    for (const char* text : {"", "[1,2]", R"({"Array":"x"})", R"({"Other":[1]})", "{"}) {
        // An existing record would skip the move, so each pass removes it first.
        std::filesystem::remove_all(_dir / "persistent");
        // In turn: empty text, an array without its object, a value of the wrong type, a missing
        // "Array" key and JSON that breaks off. None may throw or leave a partly filled list.
        _keys->SetValue<std::string>("rate_actual_level_fail_array", std::string(text));
        MakeLogic();
        EXPECT_TRUE(Stored().RateLevelFail.empty()) << text;
    }
}

TEST_F(RateUsTest, RecordGoldenBytes) {
    // The three counters get different values, so two fields written in the wrong order would
    // change the bytes.
    RateUsData data;
    data.SuccessCounter = 3;
    data.IsAlreadyRated = true;
    data.ActualImpressionIndex = 1;
    data.LastShowSuccess = 2;
    data.RateLevelFail = {1, 0};
    // All eight bytes differ, which makes the byte order visible: the lowest, 0x08, comes first.
    data.TimeAfterShowingRate = 0x0102030405060708;
    data.PreferredLanguageCode = "ar";
    using Coder = Serialization::GeneratedContainer<RateUsData>;
    EXPECT_EQ(Coder::DescriptionLength(), 17);
    // Derived by hand: version 1; payload type 1, version 1; the description
    // at 19, 17 bytes; the root marker, then the content at 36: 21 fixed bytes,
    // the list (2 + 8) and the text (2 + 2).
    const std::vector<std::uint8_t> expected = {
        0x01, 0x01, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x11, 0x00, 0x24, 0x00,
        0x00, 0x00, 0x23, 0x00, 0x00,
        0x00, // header
        0x01, 0x07, 0x01, 0xCC, 0x02, 0xC8, 0x03, 0xCC, 0x04, 0xCC, 0x05, 0xD1, 0xCC,
        0x06, 0xCE, 0x07, 0xD0,                                                       // classes
        0x01,                                                                         // marker
        0x03, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, // counters
        0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                   // failures
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,                               // time
        0x02, 0x00, 'a',  'r'};                                                       // language
    const std::vector<std::uint8_t> bytes = Coder::SerializeContainer(data);
    EXPECT_EQ(bytes, expected);
    // Reading is checked apart from writing, against the value the bytes were made from.
    EXPECT_EQ(Coder::DeserializeContainer(bytes), data);
}

TEST_F(RateUsTest, TheImpressionTimeIsTheLocalBinaryDateForm) {
    // 2026-03-01 12:00 UTC: 63,907,963,200 s after 0001-01-01, in 100 ns ticks,
    // with bit 63 set for a local time.
    const std::int64_t ticks = 639'079'632'000'000'000;
    auto logic = MakeLogic();
    // This event stamps the time just as the plain showing event does.
    logic->RegisterEvent(RateEventType::ShowingRateUsWithoutModule);
    // The bit is set on an unsigned value, because 1 shifted by 63 does not fit a signed one. The
    // stored number is therefore negative, so a check for "was shown" must compare with 0 for
    // inequality, not for greater.
    EXPECT_EQ(Stored().TimeAfterShowingRate,
              static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | (1ULL << 63)));
}

TEST_F(RateUsTest, ACorruptRecordReadsItsBackupAndTwoGiveANewRecord) {
    auto logic = MakeLogic();
    // Three wins leave three copies, and each backup is one win behind the next.
    Win(*logic, 3);
    const std::filesystem::path folder = _dir / "persistent" / "save" / "ops" / "com.corvane.rateus";
    std::vector<std::string> copies = Tests::ListFolder(folder);
    // Each copy has its checksum list beside it.
    std::erase_if(copies, [](const std::string& name) { return name.ends_with(".crc32c"); });
    ASSERT_EQ(copies.size(), 3u);
    // The last name in the listing is the newest copy. Breaking it takes the count from 3 back to
    // 2.
    Tests::WriteFileText(folder / copies.back(), "broken");
    EXPECT_EQ(Stored().SuccessCounter, 2) << "the backup before the last win";
    for (const std::string& copy : copies) {
        Tests::WriteFileText(folder / copy, "broken");
    }
    // Moving this entry would give a counter of 8. The broken files still count as an existing
    // record, so it must stay 0.
    _keys->SetValue<std::int32_t>("rate_showing_count", 9);
    EXPECT_EQ(Stored().SuccessCounter, 0);
    EXPECT_EQ(MakeLogic()->SuccessCounter(), 0) << "no migration over a record on disk";
}

TEST_F(RateUsTest, AnUnknownEventTypeIsAnArgumentError) {
    auto logic = MakeLogic();
    // Caught by hand instead of with a throw macro, so that the parameter name can be read from
    // the exception.
    try {
        logic->RegisterEvent(static_cast<RateEventType>(9));
        // Reached only when nothing was thrown.
        FAIL();
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "eventType");
    }
}

} // namespace
} // namespace Corvane::Platform::Testing
