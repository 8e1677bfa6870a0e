/*
 * Picks the level to play and keeps it in the event data's Progress record. A resumable record is
 * prepared and returned; otherwise GetLevel turns a sequence entry into a level by finding the
 * levels package, reading the file, deserializing it and validating it. The current entry is tried
 * first, then the earlier one whose index is held in RandomSequenceIndex. A failing step yields
 * nullopt, so callers cannot tell a broken file from a missing entry.
 */
#include "events/water_sort/levels/WaterSortEventLevelsProvider.h"

#include "base/Format.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/game/WaterSortPourRules.h"
#include "events/water_sort/game/WaterSortValidationHelper.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/records/WaterSortSerializer.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

std::shared_ptr<WaterSortEventLevelProgressDataModel>
WaterSortEventLevelsProvider::GetActualLevelSave(const WaterSortFlaskColorsData* palette) {
    WaterSortEventDataModel& data = _deps.Data.Data;
    const auto& progress = data.Progress;
    // A started record without flasks has no board to resume, so it is replaced by a freshly read
    // level, just like a completed one.
    if (progress && progress->IsLevelStarted && !progress->IsLevelCompleted && !progress->Flasks.empty()) {
        WaterSortPourRules::PrepareForPlay(*progress);
        return progress;
    }
    std::optional<WaterSortLevelDataModel> level = GetActualLevel(palette);
    if (!level) {
        level = EarlierLevel(palette);
    }
    if (!level) {
        return nullptr;
    }
    auto fresh = std::make_shared<WaterSortEventLevelProgressDataModel>();
    fresh->Id = level->Id;
    fresh->Difficulty = level->Difficulty;
    fresh->FlasksCount = level->FlasksCount;
    fresh->FlasksCapacity = level->FlasksCapacity;
    fresh->Flasks = std::move(level->Flasks);
    // The event data and the caller share this one record, so pours made through the returned
    // pointer change Progress itself.
    data.Progress = fresh;
    WaterSortPourRules::PrepareForPlay(*fresh);
    return fresh;
}

std::optional<WaterSortLevelDataModel>
WaterSortEventLevelsProvider::EarlierLevel(const WaterSortFlaskColorsData* palette) {
    WaterSortEventDataModel& data = _deps.Data.Data;
    if (data.CurrentSequenceIndex == 0) {
        return std::nullopt;
    }
    // -1 means that nothing is drawn yet. The draw is stored in the event data, so later calls ask
    // for the same level, even after its file failed to load.
    if (data.RandomSequenceIndex == -1) {
        // Clamping before the cast keeps a large index from turning negative: 3000000000 becomes
        // 2147483647.
        const auto last = static_cast<std::int32_t>(
            std::min<std::uint32_t>(data.CurrentSequenceIndex, std::numeric_limits<std::int32_t>::max()));
        data.RandomSequenceIndex = _deps.Random.Next(0, last);
    }
    return GetLevelById(data.RandomSequenceIndex, palette);
}

std::optional<WaterSortLevelDataModel>
WaterSortEventLevelsProvider::GetActualLevel(const WaterSortFlaskColorsData* palette) {
    return GetLevel(_deps.Progress.GetActualLevelDataModel(), palette);
}

std::optional<WaterSortLevelDataModel>
WaterSortEventLevelsProvider::GetLevelById(std::int32_t id, const WaterSortFlaskColorsData* palette) {
    return GetLevel(_deps.Progress.GetLevelDataModelById(id), palette);
}

std::optional<WaterSortLevelDataModel>
WaterSortEventLevelsProvider::GetLevel(const WaterSortSequenceLevelDataModel* entry,
                                       const WaterSortFlaskColorsData* palette) {
    if (!entry || !_deps.Meta.PackagesData) {
        return std::nullopt;
    }
    const auto& current = _deps.Meta.PackagesData->Current;
    const auto package =
        std::ranges::find(current, static_cast<std::uint32_t>(Core::Records::EventPackageType::Levels),
                          &Core::Records::MasterConfigEventPackage::PackageType);
    if (package == current.end()) {
        return std::nullopt;
    }
    // An entry with Id 12 reads "Levels/Level12"; the name also goes into the reports below.
    const std::string name = Base::Format(WaterSortConstants::LevelPathMask, entry->Id);
    const auto bytes = _deps.Packages.GetCvrResourceBytes(package->PackageType, package->PackageId, name);
    if (!bytes) {
        WaterSortAnalytics::PackageInvalid(_deps.AnalyticsEventMeta, *package,
                                           "levelBytes null.path:" + name);
        return std::nullopt;
    }
    auto level =
        WaterSortSerializer::TryDeserialize<WaterSortLevelDataModel>(Serialization::ReadBuffer(*bytes));
    if (!level) {
        WaterSortAnalytics::PackageException(_deps.AnalyticsEventMeta, *package,
                                             "cant deserialize.path:" + name,
                                             WaterSortAnalytics::ExceptionReason::parse_error);
        return std::nullopt;
    }
    // Runs only on a level that parsed, so parse_error and invalid_value stay distinct in the
    // reports. With a null palette the colours are not compared with one.
    if (WaterSortValidationHelper::ValidateLevel(&*level, palette) !=
        WaterSortValidationHelper::ValidationFailReason::None) {
        WaterSortAnalytics::PackageException(_deps.AnalyticsEventMeta, *package,
                                             "cant validate level:" + name,
                                             WaterSortAnalytics::ExceptionReason::invalid_value);
        return std::nullopt;
    }
    return std::move(*level);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
