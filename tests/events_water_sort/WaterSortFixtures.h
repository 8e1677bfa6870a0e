#pragma once

#include "events/water_sort/game/WaterSortPourRules.h"
#include "events/water_sort/records/WaterSortEventLevelProgressDataModel.h"
#include "events/water_sort/records/WaterSortLevelDataModel.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// Small boards written as lists of flasks, each bottom to top.
namespace Corvane::Tallyrun::Events::WaterSort::Testing {

using FlaskText = std::vector<std::uint32_t>;

inline WaterSortLevelFlaskDataModel FlaskOf(const FlaskText& colors, bool isEmpty = false) {
    WaterSortLevelFlaskDataModel flask;
    flask.Colors.assign(colors.begin(), colors.end());
    flask.IsEmpty = isEmpty;
    return flask;
}

// A level in play, prepared as the levels provider prepares it.
inline WaterSortEventLevelProgressDataModel BoardOf(std::initializer_list<FlaskText> flasks,
                                                    std::uint32_t capacity = 4) {
    WaterSortEventLevelProgressDataModel level;
    level.FlasksCapacity = capacity;
    for (const auto& flask : flasks) {
        level.Flasks.push_back(FlaskOf(flask));
    }
    level.FlasksCount = static_cast<std::uint32_t>(level.Flasks.size());
    WaterSortPourRules::PrepareForPlay(level);
    return level;
}

// A level file; an empty flask is marked empty unless told otherwise.
inline WaterSortLevelDataModel LevelOf(std::initializer_list<FlaskText> flasks, std::uint32_t capacity = 4,
                                       bool markEmpty = true) {
    WaterSortLevelDataModel level;
    level.Id = 1;
    level.FlasksCapacity = capacity;
    for (const auto& flask : flasks) {
        level.Flasks.push_back(FlaskOf(flask, markEmpty && flask.empty()));
    }
    level.FlasksCount = static_cast<std::uint32_t>(level.Flasks.size());
    return level;
}

// The example level: [1, 1, 2, 2], [2, 2, 1, 1] and an empty flask.
inline WaterSortLevelDataModel ExampleLevel(bool markEmpty = true) {
    return LevelOf({{1, 1, 2, 2}, {2, 2, 1, 1}, {}}, 4, markEmpty);
}

inline std::vector<FlaskText> ColorsOf(const WaterSortEventLevelProgressDataModel& level) {
    std::vector<FlaskText> colors;
    for (const auto& flask : level.Flasks) {
        colors.emplace_back(flask.Colors.begin(), flask.Colors.end());
    }
    return colors;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::Testing
