/*
 * Builds levels packages in temporary files and runs the levels validator over them, then checks a
 * whole event configuration in memory. Each levels test first writes a package, then calls
 * Validate, and then reads the outcome from the fixture's fields and from the recorded analytics
 * reports. Two outcomes are kept apart: content delivered through the callback, possibly after
 * reports about a skipped variant or segment, and a failure raised once with no content. The
 * configuration test needs no package and compares only the returned flag and the reports.
 */
#include "events/snakes_and_ladders/validation/SnakesAndLaddersMasterConfigEventExt.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersValidatorLevels.h"
#include "events_snakes_and_ladders/SnlRecordFixtures.h"
#include "fakes/RecordingAnalytics.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/TempFiles.h"
#include "tools/events/snakes_and_ladders/SnlContentTool.h"
#include "tools/events/snakes_and_ladders/SnlFilePackages.h"
#include "tools/events/snakes_and_ladders/SnlRecordNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using nlohmann::ordered_json;
using Serialization::ToJson;

// The fixture balance and opponents, a variant 4 of 80 cells and a variant
// 2 whose balance breaks the rules, and the restarts table {1:0, 3:2, 5:4}.
ordered_json PackSource() {
    // Board sizes tell the tests which balance was picked: the fixture balance has 100 cells and
    // this one 80. The other variant keeps 100 cells but has a line size of 3, which the rules
    // reject with meta-line-size-small-3.
    SnakesAndLaddersEventBalanceData variant4 = ValidBalance();
    variant4.Meta->BoardSize = 80;
    SnakesAndLaddersEventBalanceData variant2 = ValidBalance();
    variant2.Meta->LineSize = 3;
    ordered_json source;
    source["balance"] = ToJson(ValidBalance());
    source["enemies"] = ToJson(ValidEnemies());
    source["restarts"] = ToJson(ValidRestarts());
    source["variants"]["4"] = {{"balance", ToJson(variant4)}, {"enemies", ToJson(ValidEnemies())}};
    source["variants"]["2"] = {{"balance", ToJson(variant2)}, {"enemies", ToJson(ValidEnemies())}};
    return source;
}

// Keeps the package file, the recorder and the last outcome between calls. A test that validates
// more than once must clear the recorder and reset the content itself, because Validate does
// neither.
class SnlLevelsValidator : public ::testing::Test {
protected:
    // Packs `source` with the tool's packer into the levels package file.
    void Pack(const ordered_json& source) {
        // A packing error leaves only this helper, since a fatal assertion returns from the
        // function it stands in. The calling test runs on with whatever path _package held before.
        auto bytes = Tools::PackLevels(source);
        ASSERT_TRUE(bytes) << bytes.Error().message;
        Write(*bytes);
    }
    // Stores raw bytes, so a test can also supply a package that the tool's packer would not
    // produce. The string is built from an iterator pair, which keeps zero bytes inside the data.
    void Write(const std::vector<std::uint8_t>& bytes) {
        _package = _folder.Write("levels.cvr", std::string(bytes.begin(), bytes.end()));
    }

    // Runs the validator for an event of `segment`, restarted `days` days
    // long when given.
    void Validate(std::uint8_t segment, std::optional<std::uint32_t> days = std::nullopt) {
        // Opens the file written last, so Pack or Write has to run before this.
        Tools::FilePackages packages(_package);
        Core::Records::MasterConfigEventPackage levels;
        levels.PackageType = 4;
        levels.PackageId = 9;
        // The validator gets its surroundings as callbacks: one receives the finished content, one
        // answers the segment, and one answers whether the event was restarted and for how many
        // days. No value for days becomes {false, 0}, which differs from a restart of 0 days,
        // {true, 0}.
        SnakesAndLaddersValidatorLevels validator(
            levels, packages, {"snl_7", 7, "snakes-and-ladders", "1.6.2"},
            [this](const auto&, const SnakesAndLaddersLevelsContent& content) { _content = content; },
            [segment] { return segment; },
            [days] { return std::pair<bool, std::uint32_t>(days.has_value(), days.value_or(0)); });
        // Subscribed before Validate so that a failure raised during the call is counted, and held
        // in a local until the results have been read.
        const Base::Subscription failed = validator.Fail().Subscribe([this] { ++_fails; });
        validator.Validate();
        _validated = validator.IsPackageValidated();
        _valid = validator.IsPackageValid();
    }

    // Collects the messages in the order they were recorded. A report without a message becomes an
    // empty string, so it still shows up as a mismatch in the comparison.
    std::vector<std::string> Reports() const {
        std::vector<std::string> messages;
        for (const auto& event : _recorder->EventsNamed("game_handled_exception")) {
            messages.push_back(event.Param("message").value_or(""));
        }
        return messages;
    }

    Corvane::Tests::TempDirectory _folder;
    std::filesystem::path _package;
    Fakes::ScopedRecordingAnalytics _recorder;
    // Stays empty unless the content callback ran, which makes it the test for whether content was
    // delivered.
    std::optional<SnakesAndLaddersLevelsContent> _content;
    // Adds up over all Validate calls of a test, so a loop that expects exactly one failure sets
    // it back to 0 first.
    int _fails = 0;
    bool _validated = false;
    bool _valid = false;
};

// The days pick the largest table key that is not above them, and the key's value names the
// variant. 7 days give key 5, so variant 4 with 80 cells; 0 days count as 1 and give key 1, whose
// value 0 means the base balance with 100 cells. BalanceDays holds the chosen key, not the days
// asked for, and is 0 for an event never restarted.
TEST_F(SnlLevelsValidator, ChoosesTheFilesOfTheEventsLength) {
    struct Case {
        const char* Name;
        std::optional<std::uint32_t> Days;
        std::uint16_t BoardSize;
        std::uint32_t BalanceDays;
        std::vector<std::string> Reports;
    };
    // The number after snl_balance_ is the variant, not the table key: key 3 leads to variant 2.
    // Its failure is reported but does not fail the package, because key 5 still yields a usable
    // balance.
    const std::string variant2Broken = "path: snl_balance_2. error: meta-line-size-small-3";
    const std::vector<Case> cases = {
        {"never restarted", std::nullopt, 100, 0, {}},
        {"restarted 7 days: the largest key 5", 7, 80, 5, {}},
        {"restarted 0 days counts as 1", 0, 100, 1, {}},
        {"restarted 3 days: key 3 fails twice, then 5", 3, 80, 5, {variant2Broken, variant2Broken}},
    };
    Pack(PackSource());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one recorder and one content field, so leftovers of the previous case
        // would otherwise satisfy or spoil the checks below.
        _recorder->Clear();
        _content.reset();
        Validate(1, c.Days);
        ASSERT_TRUE(_content);
        EXPECT_TRUE(_validated && _valid);
        EXPECT_EQ(_content->Balance->Meta->BoardSize, c.BoardSize);
        EXPECT_EQ(_content->BalanceDays, c.BalanceDays);
        EXPECT_EQ(Reports(), c.Reports);
        EXPECT_FALSE(_content->IsSegmentChanged);
        ASSERT_TRUE(_content->Restarts);
    }
}

// Asking for segment 6, which the balance lacks, is reported yet still delivers content. The
// content carries the segment actually used, 1, and a changed flag so the receiver can tell it
// from the one requested.
TEST_F(SnlLevelsValidator, MissingSegmentFallsBackToTheFirst) {
    Pack(PackSource());
    Validate(6);
    ASSERT_TRUE(_content);
    EXPECT_EQ(Reports(), std::vector<std::string>{"balance doesnt contains required segment (6)"});
    EXPECT_EQ(_content->NewSegment, 1);
    EXPECT_TRUE(_content->IsSegmentChanged);
    EXPECT_EQ(_recorder->EventsNamed("game_handled_exception").at(0).Param("reason"), "invalid_value");
}

// Without the table there is no key to look up: the 7 days are passed on unchanged as BalanceDays
// and the base balance of 100 cells is used, with no report.
TEST_F(SnlLevelsValidator, PackWithoutRestartsIsNoError) {
    ordered_json source = PackSource();
    source.erase("restarts");
    Pack(source);
    Validate(1, 7);
    ASSERT_TRUE(_content);
    EXPECT_FALSE(_content->Restarts);
    EXPECT_EQ(_content->BalanceDays, 7u);
    EXPECT_EQ(_content->Balance->Meta->BoardSize, 100);
    EXPECT_TRUE(Reports().empty());
}

// One case for each stage a file can fail at: its bytes are absent, they do not deserialize, or
// the data breaks a rule. All three concern the base files, with no restart in play. Validation
// then counts as done but not valid, raises one failure and delivers no content.
TEST_F(SnlLevelsValidator, BrokenFilesReportOnceAndFail) {
    struct Case {
        const char* Name;
        std::function<void()> Make;
        std::string Message;
        std::string Reason;
    };
    const std::vector<Case> cases = {
        {"no balance",
         [&] {
             ordered_json source = PackSource();
             source.erase("balance");
             Pack(source);
         },
         "balance bytes are null. path: snl_balance", "read_exception"},
        {"random opponents",
         [&] {
             // Written resource by resource because the tool's packer takes JSON and could not
             // hold noise. The balance beside it is valid, so the failure can come only from the
             // opponents.
             CVR::CvrPackageWriter writer(false);
             const auto balance =
                 Serialization::GeneratedContainer<SnakesAndLaddersEventBalanceData>::SerializeContainer(
                     ValidBalance());
             writer.AddResource(CVR::HashValue::Hash("snl_balance"), balance);
             const std::vector<std::uint8_t> noise = {0x5A, 0x01, 0xFF, 0x13, 0x37, 0x00, 0x42};
             writer.AddResource(CVR::HashValue::Hash("snl_enemies"), noise);
             Write(writer.Build());
         },
         "cant deserialize. path: snl_enemies", "parse_error"},
        {"balance against the rules",
         [&] {
             ordered_json source = PackSource();
             source["balance"]["Meta"]["LineSize"] = 3;
             Pack(source);
         },
         "path: snl_balance. error: meta-line-size-small-3", "invalid_value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        _recorder->Clear();
        _content.reset();
        _fails = 0;
        c.Make();
        Validate(1);
        EXPECT_FALSE(_content);
        EXPECT_EQ(_fails, 1);
        EXPECT_TRUE(_validated);
        EXPECT_FALSE(_valid);
        const auto reports = _recorder->EventsNamed("game_handled_exception");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Param("message"), c.Message);
        EXPECT_EQ(reports[0].Param("reason"), c.Reason);
        EXPECT_EQ(reports[0].Param("source"), "packages");
        // The object name joins the event id 7 and the package id 9, both set in Validate.
        EXPECT_EQ(reports[0].Param("object"), "ev_7_levels_9");
        EXPECT_EQ(reports[0].Param("module"), "snakes-and-ladders");
        EXPECT_EQ(reports[0].Param("version"), "1.6.2");
    }
}

// A configuration that passes the check: one award and packages of types 1 to 4 with ids 11 to 14.
// Each case below removes something from it.
Core::Records::MasterConfigEvent ConfiguredEvent() {
    Core::Records::MasterConfigEvent config;
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config.Meta->EventType = 104;
    config.Meta->EventId = 7;
    config.Awards = {{501, 1}};
    for (std::uint32_t type = 1; type <= 4; ++type) {
        Core::Records::MasterConfigEventPackage package;
        package.PackageType = type;
        package.PackageId = 10 + type;
        config.Packages.push_back(package);
    }
    return config;
}

// Missing awards end the check: with both lists cleared, only the awards are reported. Once
// packages exist, each missing one gets its own report, so two can come from a single call.
TEST(SnlConfigurationCheck, ReportsWhatIsMissing) {
    struct Case {
        const char* Name;
        std::function<void(Core::Records::MasterConfigEvent&)> Change;
        bool Valid;
        std::vector<std::pair<std::string, std::string>> Reports; // object, message
    };
    const std::vector<Case> cases = {
        {"complete", [](auto&) {}, true, {}},
        {"no awards",
         [](auto& c) {
             c.Awards.clear();
             c.Packages.clear();
         },
         false,
         {{"awards", "awards are null. ev id: 7"}}},
        {"no packages",
         [](auto& c) { c.Packages.clear(); },
         false,
         {{"packages", "packages are null. ev id: 7"}}},
        {"no banner, no levels",
         [](auto& c) {
             // Keeps types 2 and 3, dropping the banner, type 1, and the levels, type 4. The
             // braced list copies both elements before the old vector is replaced.
             c.Packages = {c.Packages[1], c.Packages[2]};
         },
         false,
         {{"packages", "Banner package null. ev id: 7"}, {"packages", "Levels package null. ev id: 7"}}},
    };
    for (const Case& c : cases) {
        Fakes::ScopedRecordingAnalytics recorder;
        Core::Records::MasterConfigEvent config = ConfiguredEvent();
        c.Change(config);
        EXPECT_EQ(MasterConfigEventExt::ValidateSnakesAndLadders(&config), c.Valid) << c.Name;
        std::vector<std::pair<std::string, std::string>> reports;
        for (const auto& event : recorder->EventsNamed("game_handled_exception")) {
            EXPECT_EQ(event.Param("source"), "config");
            EXPECT_EQ(event.Param("reason"), "invalid_value");
            reports.emplace_back(event.Param("object").value_or(""), event.Param("message").value_or(""));
        }
        EXPECT_EQ(reports, c.Reports) << c.Name;
    }
    // A null configuration is refused without any analytics event, unlike an incomplete one.
    Fakes::ScopedRecordingAnalytics recorder;
    EXPECT_FALSE(MasterConfigEventExt::ValidateSnakesAndLadders(nullptr));
    EXPECT_TRUE(recorder->Events().empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
