#pragma once

#include <optional>

namespace Corvane::Awards::UI {

// Where the empty and retry rows put their message block: a picture area,
// a title, a description and (retry) a button, centred in the row.
struct MessageBlockSettings {
    float SpaceBeforeText = 109; // block top to title
    float SpaceBetweenTexts = 8;
    // Description to button; none for a row without a button.
    std::optional<float> SpaceBeforeButton;
    float AutoSizeYOffset = 72;      // above and below the block, sized to its texts
    float ManualSizePercent = 0.42f; // share of the free height above the block, at a fixed size
    float XOffset = 16;
    float ManualSizeXPreferred = 295;
};
inline constexpr MessageBlockSettings EmptyRowBlock{};
inline constexpr MessageBlockSettings RetryRowBlock{83, 8, 24, 72, 0.42f, 16, 295};

struct MessageBlockPlace {
    float Width = 0;
    float Height = 0;
    float Top = 0; // below the row's top
    float RowHeight = 0;
};

// The block in a row `rowWidth` wide: sized to its texts without
// `fixedHeight`, else at that row height, with the block at most
// ManualSizeXPreferred wide.
MessageBlockPlace PlaceMessageBlock(const MessageBlockSettings& settings, float rowWidth,
                                    std::optional<float> fixedHeight, float titleHeight,
                                    float descriptionHeight, float buttonHeight = 0);

} // namespace Corvane::Awards::UI
