#pragma once

#include "engine/Vector2.h"

#include <vector>

// Where the flasks of a level stand on the event screen's field: plain
// arithmetic, no scene.
namespace Corvane::Tallyrun::Events::WaterSort {

// One device kind's field values.
struct WaterSortFlasksLayoutSettings {
    float HorizontalMinSpace = 16;
    float HorizontalSpace = 20;
    float VerticalSpace = 24;
    // How high a selected flask is lifted.
    float AnimationFlaskOffset = 30;
    // The field of a tablet; a phone's follows its width.
    Engine::Vector2 FieldSize{374, 361};
    // The flask the star particles are made for.
    Engine::Vector2 FlaskSize{60, 180};
    Engine::Vector2 MinFlaskSize{40, 120};
    // From this many flasks two rows are used; slots in a row.
    int FlasksForTwoRow = 6;
    int MaxFlasksPerRow = 6;
};

struct WaterSortFieldPlacement {
    Engine::Vector2 FieldSize;
    Engine::Vector2 FlaskSize;
    float Spacing = 0;
    float ParticleScale = 1;
    float VerticalOffset = 0;
    // Each flask's anchored position, in level order: the middle of its top
    // edge from the field's top-left corner (y grows up, so it is negative).
    std::vector<Engine::Vector2> Positions;
};

namespace WaterSortFlasksLayout {

inline constexpr Engine::Vector2 MaxFieldSize{374, 361};
inline constexpr float FieldOffset = 28;
inline constexpr float FieldAspectRatio = 0.985f;
inline constexpr float FlaskAspectRatio = 3.0f;

// A phone's field inside a parent `parentWidth` wide: the full field from a
// parent as wide as it, else the parent's width less the two offsets at the
// field's aspect.
Engine::Vector2 PhoneFieldSize(float parentWidth);
// The field of a tablet (its settings' size times `scale`), or of a phone
// inside a parent `parentWidth` wide.
Engine::Vector2 FieldSize(bool isTablet, float parentWidth, const WaterSortFlasksLayoutSettings& settings,
                          float scale = 1);

// `count` flasks on `field`: one row below `FlasksForTwoRow`, else the top
// row takes the larger half; a short row is centred on the row's slots.
WaterSortFieldPlacement Place(int count, Engine::Vector2 field,
                              const WaterSortFlasksLayoutSettings& settings);

} // namespace WaterSortFlasksLayout

} // namespace Corvane::Tallyrun::Events::WaterSort
