#pragma once

#include "base/Random.h"
#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/water_sort/game/WaterSortFlaskColorsData.h"
#include "events/water_sort/module/WaterSortEventDataProvider.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"
#include "events/water_sort/records/WaterSortLevelDataModel.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Events::WaterSort {

// The level one event's screen is to play, from its levels package: the
// started level to resume, else the one at the player's place in the
// sequence, else an earlier one drawn once and offered until it is won.
// A missing, unreadable or invalid level file is reported and never shown.
// Everything it is handed must outlive it. Main thread.
class WaterSortEventLevelsProvider {
public:
    struct Deps {
        WaterSortEventDataProvider& Data;
        const WaterSortEventProgressController& Progress;
        // Its PackagesData.Current names the levels package in use.
        const WaterSortEventMetaDataModel& Meta;
        Core::ICommonEventPackages& Packages;
        Core::Analytics::AnalyticsEventMeta AnalyticsEventMeta;
        // Draws the earlier level.
        Base::Random& Random;
    };

    explicit WaterSortEventLevelsProvider(Deps deps) : _deps(std::move(deps)) {}

    // The level in play, prepared (it is the event data's Progress); null
    // when no level can be found. `palette` may be null.
    std::shared_ptr<WaterSortEventLevelProgressDataModel>
    GetActualLevelSave(const WaterSortFlaskColorsData* palette);
    std::optional<WaterSortLevelDataModel> GetActualLevel(const WaterSortFlaskColorsData* palette);
    std::optional<WaterSortLevelDataModel> GetLevelById(std::int32_t id,
                                                        const WaterSortFlaskColorsData* palette);
    // Reads and checks the level file of one sequence entry; none, reported,
    // on any failure.
    std::optional<WaterSortLevelDataModel> GetLevel(const WaterSortSequenceLevelDataModel* entry,
                                                    const WaterSortFlaskColorsData* palette);

private:
    // The earlier level to replay; none at the sequence's start.
    std::optional<WaterSortLevelDataModel> EarlierLevel(const WaterSortFlaskColorsData* palette);

    Deps _deps;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
