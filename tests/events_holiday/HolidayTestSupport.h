/*
 * Builds filled-in records for the holiday event tests: small makers for levels, steps and
 * packages, and Full functions that combine them into whole records. Each call returns a fresh
 * object, so a test can change one without touching another. Where a maker has no parameter for a
 * field, the Full function sets that field on the finished object.
 */
#pragma once

#include "events/holiday/records/EventBalance.h"
#include "events/holiday/records/EventConfigData.h"
#include "events/holiday/records/EventPackagesPersistantData.h"
#include "events/holiday/records/EventPersistantData.h"
#include "events/holiday/records/EventsPersistantData.h"
#include "events/holiday/records/SegmentBalance.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation::Testing {

using ByteList = std::vector<std::uint8_t>;

// The pointer must hold an exception: rethrowing a null one is undefined. Only std::exception and
// types derived from it are caught, so anything else leaves this function and reaches the caller.
inline std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

inline std::shared_ptr<LevelBalance> Level(std::string id, ItemIds hide = {}, ItemIds show = {},
                                           ItemIds finalHide = {}) {
    return std::make_shared<LevelBalance>(
        LevelBalance{std::move(id), 0, std::move(hide), std::move(show), std::move(finalHide)});
}

// Points come first here though they are the last member, and the third member stays empty;
// FullSegment fills finalHideItemIds on the returned object instead.
inline std::shared_ptr<StepBalance> Step(std::uint32_t points, ItemIds hide = {}, ItemIds show = {}) {
    return std::make_shared<StepBalance>(StepBalance{std::move(hide), std::move(show), {}, points});
}

// Records with every field set to a value other than its default.
inline EventsPersistantData FullCommon() {
    // The last number sets both the highest and the lowest of 64 bits, so cutting it to 32 bits,
    // or passing it through a double, would change it.
    return {true, {{7, 2}, {9, 5}}, true, "2.7.1", 0x8000'0000'0000'0001ULL};
}

inline EventPersistantData FullEvent() {
    EventPersistantData data;
    data.state = PreparationEventState::Completed;
    data.startTime = 1'700'000'000;
    data.finishTime = 1'700'086'400;
    data.isBannerShown = true;
    data.currentLevelProgress = 0.75F;
    data.currentLevelId = "level_3";
    data.lastAwardedLevelId = "level_2";
    data.contentSegment = 4;
    data.onboardingValue = 262146;
    data.needSkipFinishPopup = true;
    data.isEventScreenShown = true;
    data.eventProgress = 3;
    // The awarded counters trail eventProgress, 2 here and 1 for the widget against 3, so a mix-up
    // of the three fields changes the record.
    data.lastAwardedEventProgress = 2;
    data.additionalFlags = PreparationEventFlags::IsWin | PreparationEventFlags::IsSegmentSet;
    data.vipModeItemsIndices = {1, 2, 3};
    data.variantIndex = 2;
    data.balanceIndex = 3;
    data.variants.Add(3, EventVariantPersistantData{"l5", 5, 4, 0.5F, 3, LevelsMode::ScorePoints, true, 0});
    data.lastAwardedOnWidgetEventProgress = 1;
    data.levelsMode = LevelsMode::AnyLevel;
    data.isLevelsModeSet = true;
    return data;
}

inline Core::Records::MasterConfigEventPackage Package(std::uint32_t type, std::uint32_t id) {
    return {type, id, 1'700'000'000, 2048, "levels/" + std::to_string(id) + ".cvr", 0xDEADBEEF};
}

inline EventPackagesPersistantData FullPackages() {
    EventPackagesPersistantData data;
    data.balance =
        std::make_shared<EventBalance>(EventBalance{LevelsMode::ScorePoints, FinishEventMode::ByTime});
    data.packagesCurrent = {Package(1, 11), Package(4, 17)};
    // Type 4 stands in both lists with different ids, 17 as current and 18 as the update, so
    // swapping the lists would show.
    data.packagesUpdate = {Package(4, 18)};
    data.flags =
        PreparationEventPackagesFlags::IsBalanceSet | PreparationEventPackagesFlags::IsLevelsModeMigrated;
    return data;
}

inline EventConfigData FullConfig() {
    auto event = std::make_shared<Core::Records::MasterConfigEvent>();
    event->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    event->Meta->EventType = 101;
    event->Meta->EventId = 17;
    event->Meta->UpdatedAtUnix = 1'700'000'000;
    event->Meta->AnalyticsId = "holiday_17";
    event->Meta->DurationSec = 86400;
    event->Meta->StartConditions = {{1, 1'700'000'000}, {3, 20}};
    event->Packages = {Package(4, 17)};
    event->Awards = {{5, 2}};
    event->SpecificConfigData = {1, 2, 3};
    event->Avatars = {{8, 1}};
    return {event};
}

inline SegmentBalance FullSegment() {
    SegmentBalance segment;
    segment.startItemIds = {1, 2};
    segment.levels = {Level("a", {1}, {3}, {4}), Level("b", {}, {5})};
    segment.levels[0]->difficulty = 2;
    segment.steps = {Step(10, {1}, {3}), Step(5, {}, {5})};
    segment.steps[1]->finalHideItemIds = {6};
    return segment;
}

} // namespace Corvane::Tallyrun::Events::Preparation::Testing
