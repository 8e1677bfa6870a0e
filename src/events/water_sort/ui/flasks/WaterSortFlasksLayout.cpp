/*
 * Turns a field size and a flask count into flask sizes and positions. FieldSize picks the field,
 * and Place derives everything else from its width: the slots fix the flask's width, the width its
 * height, and the two together the rows.
 */
#include "events/water_sort/ui/flasks/WaterSortFlasksLayout.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortFlasksLayout {

Engine::Vector2 PhoneFieldSize(float parentWidth) {
    // The full field once the parent is as wide as it, offsets or not.
    if (parentWidth >= MaxFieldSize.x) {
        return MaxFieldSize;
    }
    const float width = parentWidth - 2 * FieldOffset;
    return {width, width * FieldAspectRatio};
}

Engine::Vector2 FieldSize(bool isTablet, float parentWidth, const WaterSortFlasksLayoutSettings& settings,
                          float scale) {
    return isTablet ? settings.FieldSize * scale : PhoneFieldSize(parentWidth);
}

WaterSortFieldPlacement Place(int count, Engine::Vector2 field,
                              const WaterSortFlasksLayoutSettings& settings) {
    WaterSortFieldPlacement out;
    out.FieldSize = field;
    const int slots = std::max(settings.MaxFlasksPerRow, 1);
    const auto widthWith = [&](float spacing) {
        return (field.x - spacing * static_cast<float>(slots - 1)) / slots;
    };
    out.Spacing = settings.HorizontalSpace;
    float width = widthWith(out.Spacing);
    // The minimum width only chooses the spacing. On a field 317 wide with six slots, spacing 20
    // gives 36.2, below 40, so spacing 16 is used and the flasks become 39.5 wide.
    if (settings.MinFlaskSize.x > width) {
        out.Spacing = settings.HorizontalMinSpace;
        width = widthWith(out.Spacing);
    }
    const float height = FlaskAspectRatio * width;
    out.FlaskSize = {width, height};
    out.ParticleScale = settings.FlaskSize.x > 0 ? width / settings.FlaskSize.x : 1;
    // Half the height left over by two rows, computed even when one row is used. A 374 by 361
    // field gives flasks 45.7 by 137 and an offset of (361 - 298) / 2 = 31.5.
    out.VerticalOffset = (field.y - (2 * height + settings.VerticalSpace)) * 0.5f;
    const bool twoRows = count >= settings.FlasksForTwoRow;
    const int top = twoRows ? (count + 1) / 2 : count;
    const float step = width + out.Spacing;
    // Each slot missing from a row moves its start right by half a step. Seven flasks split 4 and
    // 3, so with six slots the rows start 1 and 1.5 steps in.
    const auto x = [&](int i, int inRow) {
        return width * 0.5f + step * static_cast<float>(slots - inRow) * 0.5f + step * static_cast<float>(i);
    };
    const float topY = twoRows ? -out.VerticalOffset : -(field.y * 0.5f - height * 0.5f) - out.VerticalOffset;
    for (int i = 0; i < top; ++i) {
        out.Positions.push_back({x(i, top), topY});
    }
    const float bottomY = -(height + settings.VerticalSpace) - out.VerticalOffset;
    for (int i = 0; i < count - top; ++i) {
        out.Positions.push_back({x(i, count - top), bottomY});
    }
    return out;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortFlasksLayout
