/*
 * Checks how the preparer turns a configured package list into the list of updates that wait for
 * an event. Prepare compares the configuration with the packages in use and those already waiting,
 * edits the waiting list in place and returns whether it changed. The tests build both sides with
 * Package and AllAt and then read the waiting list back.
 */
#include "events/framework/common/CommonEventPackagesUpdatesPreparer.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"

#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Core::Records::EventPackageType;
using Core::Records::MasterConfigEventPackage;
namespace Preparer = Core::CommonEventPackagesUpdatesPreparer;

// The id depends on the type alone, so two versions of one type differ only in UpdatedAtUnix,
// which the tests use as the version.
MasterConfigEventPackage Package(EventPackageType type, std::uint32_t version) {
    MasterConfigEventPackage package;
    package.PackageType = static_cast<std::uint32_t>(type);
    package.PackageId = 10 + package.PackageType;
    package.UpdatedAtUnix = version;
    return package;
}

// The order matters: the tests replace config[3] to change the levels package, so Levels has to
// stay last.
std::vector<MasterConfigEventPackage> AllAt(std::uint32_t version) {
    std::vector<MasterConfigEventPackage> all;
    for (const auto type : {EventPackageType::Banner, EventPackageType::Resources,
                            EventPackageType::Localization, EventPackageType::Levels}) {
        all.push_back(Package(type, version));
    }
    return all;
}

TEST(SnlUpdatesPreparer, TheThreeRulesOfOneType) {
    struct Case {
        const char* Name;
        std::vector<std::uint32_t> Waiting; // versions of a waiting levels update
        std::uint32_t Configured;
        bool Changed;
        std::vector<std::uint32_t> WaitingAfter;
    };
    for (const Case& c : {Case{"the one in use, nothing waits", {}, 1, false, {}},
                          Case{"the one in use drops the waiting one", {2}, 1, true, {}},
                          Case{"the waiting one again", {2}, 2, false, {2}},
                          Case{"a newer one replaces the waiting one", {2}, 3, true, {3}},
                          Case{"a new one waits", {}, 2, true, {2}}}) {
        SCOPED_TRACE(c.Name);
        SnakesAndLaddersEventPackagesData data;
        data.Current = AllAt(1);
        for (const auto version : c.Waiting) {
            data.Update.push_back(Package(EventPackageType::Levels, version));
        }
        auto config = AllAt(1);
        // The other three types stay at version 1, the one in use, so the result and the waiting
        // list depend on the levels package alone.
        config[3] = Package(EventPackageType::Levels, c.Configured);
        EXPECT_EQ(Preparer::Prepare(data, config), c.Changed);
        std::vector<std::uint32_t> waitingAfter;
        for (const auto& package : data.Update) {
            waitingAfter.push_back(package.UpdatedAtUnix);
        }
        EXPECT_EQ(waitingAfter, c.WaitingAfter);
    }
}

TEST(SnlUpdatesPreparer, FourChangedTypesAreOneChangeAndASecondLevelsChangeKeepsOnlyTheLatest) {
    SnakesAndLaddersEventPackagesData data;
    data.Current = AllAt(1);
    EXPECT_TRUE(Preparer::Prepare(data, AllAt(2)));
    EXPECT_EQ(data.Update.size(), 4u);
    auto config = AllAt(2);
    config[3] = Package(EventPackageType::Levels, 3);
    EXPECT_TRUE(Preparer::Prepare(data, config));
    ASSERT_EQ(data.Update.size(), 4u);
    // Type 4 is Levels. Its version 2 gives way to 3, while the other three types already wait at
    // the configured version 2, so the list keeps four entries.
    EXPECT_EQ(data.Update.back().PackageType, 4u);
    EXPECT_EQ(data.Update.back().UpdatedAtUnix, 3u);
    EXPECT_EQ(std::ranges::count_if(data.Update, [](const auto& p) { return p.PackageType == 4; }), 1);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
