#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// The garden's arithmetic, apart from its views: the flower's stage and
// animation names, the watering can's gauge, the stage window of a level
// and the gauge's squash steps. No engine type.
namespace Corvane::Tallyrun::Events::WaterSort::WaterSortGardenRules {

enum class FlowerAnimationType : std::uint8_t { Idle = 0, Grow = 1 };

// The flower's stage: the event's stage (from 1) less one, plus one once
// the event is complete.
std::uint32_t FlowerStage(std::uint32_t currentStage, bool complete);
// "flow{stage:00}idle", or "flow{stage:00}grow{stage + 1:00}"; another type
// is an ArgumentOutOfRangeException naming "animationType".
std::string GetAnimationName(std::uint32_t stage, FlowerAnimationType animationType);

// The sequence indexes where the stage around a level starts and ends.
struct StageWindow {
    std::uint32_t Start = 0;
    std::uint32_t Required = 0;
};
// At rest: the first boundary above `index` (past the last: both 0).
StageWindow RestWindow(std::span<const std::uint32_t> boundaries, std::uint32_t index);
// Just after a win (`index` already advanced): the first boundary at or
// above it, so a stage's last level fills its whole gauge.
StageWindow WinWindow(std::span<const std::uint32_t> boundaries, std::uint32_t index);

// The gauge's fill for `count` levels of a stage from `start` to
// `required`, held between `minimum` and the frame's height; a stage of no
// levels (past the last boundary) shows the frame full.
float GaugeFillHeight(std::int64_t count, std::uint32_t required, std::uint32_t start, float frameHeight,
                      float minimum);

// One squash step of the gauge: a scale reached in `Frames` 30ths of a
// second.
enum class SquashEase : std::uint8_t { InOutQuad, OutCubic };
struct SquashStep {
    float X = 1;
    float Y = 1;
    int Frames = 0;
    SquashEase Ease = SquashEase::InOutQuad;
};
// The fill-in leaves the gauge at 1.5; the fill-out brings it back to 1.
inline constexpr std::array<SquashStep, 7> FillingUpIn{{{1.16323f, 0.86984f, 5},
                                                        {0.95516f, 1.23714f, 3},
                                                        {1, 1, 4},
                                                        {1.39038f, 1.5f, 6, SquashEase::OutCubic},
                                                        {1.5f, 1.5f, 7},
                                                        {1.45f, 1.45f, 2},
                                                        {1.5f, 1.5f, 3}}};
inline constexpr std::array<SquashStep, 5> FillingUpOut{{{2.12241f, 1.18421f, 5},
                                                         {1.49393f, 1.98786f, 4},
                                                         {0.92511f, 1.11981f, 14},
                                                         {1.15229f, 0.79545f, 4},
                                                         {1, 1, 3}}};

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortGardenRules
