/*
 * Drives the levels validator and the config check end to end and judges them by the analytics
 * events they send, the flags they leave and the sequences they register. The levels tests fill an
 * in-memory package with serialized records, build a validator for a segment, run Validate and
 * then read what its callback stored in the fixture. Reports and registrations pile up in that
 * fixture, so a test that loops over cases clears them before each round. The config tests start
 * from a config that passes, spoil one part of it and compare the reports in order.
 */
#include "ModuleFixtures.h"
#include "WaterSortFixtures.h"
#include "events/water_sort/records/WaterSortSerializer.h"
#include "events/water_sort/validation/WaterSortMasterConfigEventExt.h"
#include "events/water_sort/validation/WaterSortValidatorLevels.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;
using Bytes = std::vector<std::uint8_t>;

// Five levels 11 to 15, one per stage.
WaterSortSequenceDataModel SequenceOf(std::uint32_t firstId = 11) {
    WaterSortSequenceDataModel sequence;
    for (std::uint32_t stage = 1; stage <= 5; ++stage) {
        sequence.Sequence.push_back({firstId + stage - 1, stage});
    }
    sequence.InitialMoves = 10;
    sequence.MovesPerFinish = 3;
    sequence.LastStage = 5;
    return sequence;
}

// Dereferences the serializer's result unchecked, so pass only records that are known to
// serialize.
template <class T> Bytes BytesOf(const T& record) {
    return *WaterSortSerializer::Serialize(record);
}

// Takes the level by value so that its Id can be replaced: ExampleLevel carries Id 1, while the
// resource stored as Levels/Level11 should hold 11.
Bytes LevelBytes(std::uint32_t id, WaterSortLevelDataModel level = ExampleLevel()) {
    level.Id = id;
    return BytesOf(level);
}

// A levels package with Sequence1 (levels 11...) and its first level.
class LevelsValidation : public ModuleFiles {
protected:
    LevelsValidation() {
        packages.Resources["Sequence1"] = BytesOf(SequenceOf());
        packages.Resources["Levels/Level11"] = LevelBytes(11);
    }
    WaterSortValidatorLevels Validator(std::uint8_t segment) {
        // The registering callback writes into the fixture, so results outlive a temporary
        // validator such as Validator(1). The segment is captured by copy because its getter runs
        // after this function has returned.
        return WaterSortValidatorLevels(
            PackageOf(4, 17), packages, Core::Analytics::AnalyticsEventMeta("ws_7", 7, "watersort", "1.5.0"),
            [this](const WaterSortSequenceDataModel& sequence, bool changed, std::uint8_t newSegment) {
                // An empty sequence is recorded with first level 0 instead of reading an element
                // that is not there.
                registered.push_back(
                    {sequence.Sequence.empty() ? 0 : sequence.Sequence[0].Id, changed, newSegment});
            },
            [segment] { return segment; });
    }
    std::vector<std::string> Messages(std::string_view eventId) const {
        std::vector<std::string> messages;
        for (const auto& event : Named(eventId)) {
            // An event without a message stays in the list as an empty text, so a comparison still
            // notices the extra event.
            messages.push_back(event.Param("message").value_or(""));
        }
        return messages;
    }

    struct Registered {
        std::uint32_t firstLevel;
        bool changed;
        std::uint8_t segment;
        bool operator==(const Registered&) const = default;
    };
    RecordingPackages packages;
    std::vector<Registered> registered;
};

// Segment 3 is asked for, but what gets registered is {11, true, 1}: the first level of Sequence1,
// the changed mark and the segment really used. The second case has a readable Sequence3 starting
// at level 31 and still falls back, because Levels/Level31 is absent. A fallback is reported once,
// yet the package stays valid and Fail does not fire.
TEST_F(LevelsValidation, ASegmentWithoutItsOwnSequenceFallsBackToTheFirst) {
    struct Case {
        const char* name;
        std::function<void(RecordingPackages&)> arrange;
        std::string report;
    };
    const std::vector<Case> cases = {
        {"no Sequence3", [](RecordingPackages&) {}, "balance bytes are null. path: Sequence3"},
        {"Sequence3 without its first level",
         [](RecordingPackages& p) { p.Resources["Sequence3"] = BytesOf(SequenceOf(31)); },
         "firstLevelBytes null. path:Levels/Level31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        registered.clear();
        // Each case starts without a Sequence3, whatever an earlier one added, so the order of the
        // table does not matter.
        packages.Resources.erase("Sequence3");
        c.arrange(packages);
        auto validator = Validator(3);
        int fails = 0;
        // Subscribed before Validate runs, so that a failure raised during the call is counted.
        auto subscription = validator.Fail().Subscribe([&fails] { ++fails; });
        validator.Validate();
        EXPECT_EQ(Messages("lo_validation_error"), std::vector<std::string>{c.report});
        EXPECT_EQ(Named("lo_validation_error")[0].Param("object"), "package_levels_17");
        EXPECT_EQ(registered, (std::vector<Registered>{{11, true, 1}}));
        EXPECT_TRUE(validator.IsPackageValid());
        EXPECT_EQ(fails, 0);
    }
}

TEST_F(LevelsValidation, ASegmentsOwnSequenceIsTakenWithoutChange) {
    packages.Resources["Sequence4"] = BytesOf(SequenceOf(41));
    packages.Resources["Levels/Level41"] = LevelBytes(41);
    // Segment 1 is included because it is also the fallback target: asked for directly, it must
    // count as unchanged.
    for (const std::uint8_t segment : {std::uint8_t{4}, std::uint8_t{1}}) {
        Validator(segment).Validate();
    }
    EXPECT_EQ(registered, (std::vector<Registered>{{41, false, 4}, {11, false, 1}}));
    EXPECT_TRUE(Named("lo_validation_error").empty());
}

TEST_F(LevelsValidation, EachBrokenStepIsReportedAndTheValidatorFails) {
    WaterSortSequenceDataModel fourStages = SequenceOf();
    // The stages become 1, 2, 3, 4, 4. LastStage is lowered to 4 as well, so it agrees with the
    // highest stage and the missing fifth stage is the only problem left.
    fourStages.Sequence[4].Stage = 4;
    fourStages.LastStage = 4;
    struct Case {
        const char* name;
        Bytes sequence;
        Bytes level;
        std::string event;
        std::string message;
    };
    // A record that decodes but breaks a rule is a lo_validation_error naming the reason; bytes
    // that do not decode are a game_handled_exception. The level's message ends at its path,
    // without the decoder's text that a garbage sequence adds.
    const std::vector<Case> cases = {
        {"four stages", BytesOf(fourStages), LevelBytes(11), "lo_validation_error",
         "path:Sequence1.error:StageError"},
        {"two flasks", BytesOf(SequenceOf()), LevelBytes(11, LevelOf({{1, 1, 1, 1}, {}})),
         "lo_validation_error", "path: Levels/Level11. error: FlasksCountError"},
        {"garbage level", BytesOf(SequenceOf()), Bytes{1, 2, 3}, "game_handled_exception",
         "cant deserialize.path:Levels/Level11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        packages.Resources["Sequence1"] = c.sequence;
        packages.Resources["Levels/Level11"] = c.level;
        // Segment 1 has no other sequence to fall back to, so here a problem ends in failure
        // instead of a changed segment.
        auto validator = Validator(1);
        int fails = 0;
        auto subscription = validator.Fail().Subscribe([&fails] { ++fails; });
        validator.Validate();
        EXPECT_EQ(Messages(c.event), std::vector<std::string>{c.message});
        // Validated means that the check has finished, not that it passed; callers need both flags
        // to tell a refusal from a check still to come.
        EXPECT_TRUE(validator.IsPackageValidated());
        EXPECT_FALSE(validator.IsPackageValid());
        EXPECT_EQ(fails, 1);
        EXPECT_TRUE(registered.empty());
    }
}

TEST_F(LevelsValidation, AGarbageSequenceIsAParseErrorWithTheDecodersText) {
    packages.Resources["Sequence1"] = Bytes{0xde, 0xad, 0xbe, 0xef, 0x00, 0x11};
    Validator(1).Validate();
    const auto reports = Named("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("object"), "ev_7_levels_17");
    const std::string message = reports[0].Param("message").value_or("");
    // rfind with position 0 tests for a prefix. The size check after it demands some decoder text
    // without fixing its wording.
    EXPECT_EQ(message.rfind("cant deserialize.path:Sequence1,error:", 0), 0u) << message;
    EXPECT_GT(message.size(), std::string("cant deserialize.path:Sequence1,error:").size());
}

TEST_F(LevelsValidation, ATerminatedValidatorRegistersNothing) {
    auto validator = Validator(1);
    validator.Terminate();
    validator.Validate();
    // Valid does not imply registered: a terminated validator reports a valid package although its
    // callback never ran.
    EXPECT_TRUE(validator.IsPackageValid());
    EXPECT_TRUE(registered.empty());
    validator.ResetFlags();
    EXPECT_FALSE(validator.IsPackageValidated());
}

class ConfigValidation : public ModuleFiles {
protected:
    static std::shared_ptr<Core::Records::MasterConfigEvent> FullConfig() {
        // The cast drops const so that a case can alter the config. The table's loop asks for a
        // new config each time, which keeps one case's change out of the next.
        auto config = std::const_pointer_cast<Core::Records::MasterConfigEvent>(
            ConfigOf(7, {PackageOf(1, 1), PackageOf(2, 2), PackageOf(3, 3), PackageOf(4, 4)}));
        config->Awards.push_back({5, 1});
        return config;
    }
    // Checks source and reason on the way, so the case table needs to list only object and
    // message. The object is dereferenced directly and must be present in each of these events.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& event : Named("game_handled_exception")) {
            EXPECT_EQ(event.Param("source"), "config");
            EXPECT_EQ(event.Param("reason"), "invalid_value");
            messages.push_back(*event.Param("object") + ": " + event.Param("message").value_or(""));
        }
        return messages;
    }
};

TEST_F(ConfigValidation, AConfigNeedsAwardsAndEveryPackageType) {
    using Change = std::function<void(Core::Records::MasterConfigEvent&)>;
    struct Case {
        const char* name;
        Change change;
        std::vector<std::string> reports;
    };
    // The returned function keeps its own copy of the types because it runs long after dropTypes
    // has returned; the inner predicate may use a reference since erase_if finishes at once.
    const auto dropTypes = [](std::vector<std::uint32_t> types) {
        return [types](Core::Records::MasterConfigEvent& config) {
            std::erase_if(config.Packages, [&types](const auto& p) {
                return std::ranges::find(types, p.PackageType) != types.end();
            });
        };
    };
    const std::vector<Case> cases = {
        {"complete", [](auto&) {}, {}},
        {"no awards", [](auto& config) { config.Awards.clear(); }, {"awards: awards are empty. ev id: 7"}},
        {"an award of id 0",
         [](auto& config) {
             // Added beside the valid award {5, 1}, so the list is not empty and a single zero id
             // is enough for refusal.
             config.Awards.push_back({0, 2});
         },
         {"MasterConfigEvent: Award are null. EventId: 7"}},
        {"no packages",
         [](auto& config) { config.Packages.clear(); },
         {"packages: packages are empty. ev id: 7"}},
        {"no resources, no levels",
         dropTypes({2, 4}),
         {"packages: Resources package null. ev id: 7", "packages: Levels package null. ev id: 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        auto config = FullConfig();
        c.change(*config);
        EXPECT_EQ(MasterConfigEventExt::ValidateWaterSort(config.get()), c.reports.empty());
        EXPECT_EQ(Messages(), c.reports);
    }
    // Without this the two reports of the last case would still be there. A null config is kept
    // out of the table because it returns false with no report, while the table expects false
    // exactly when there are reports.
    analytics->Clear();
    EXPECT_FALSE(MasterConfigEventExt::ValidateWaterSort(nullptr));
    EXPECT_TRUE(Messages().empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
