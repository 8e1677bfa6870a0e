/*
 * Works out the message block's size and position from plain numbers, without touching any object.
 */
#include "awards/ui/rows/MessageBlockLayout.h"

namespace Corvane::Awards::UI {

MessageBlockPlace PlaceMessageBlock(const MessageBlockSettings& settings, float rowWidth,
                                    std::optional<float> fixedHeight, float titleHeight,
                                    float descriptionHeight, float buttonHeight) {
    MessageBlockPlace place;
    const float sideMargins = 2 * settings.XOffset;
    // With a margin of 16, a fixed-height row 390 wide exceeds 295 + 32 and gives 295; one 320
    // wide gives 288.
    place.Width = fixedHeight && rowWidth > settings.ManualSizeXPreferred + sideMargins
                      ? settings.ManualSizeXPreferred
                      : rowWidth - sideMargins;
    place.Height = titleHeight + settings.SpaceBeforeText + settings.SpaceBetweenTexts + descriptionHeight;
    if (settings.SpaceBeforeButton) {
        place.Height += *settings.SpaceBeforeButton + buttonHeight;
    }
    // For a block 200 high, a fixed 600 puts the top at 0.42 * 400 = 168; without it, 72 above and
    // below make the row 344.
    if (fixedHeight) {
        place.Top = settings.ManualSizePercent * (*fixedHeight - place.Height);
        place.RowHeight = *fixedHeight;
    } else {
        place.Top = settings.AutoSizeYOffset;
        place.RowHeight = place.Height + 2 * settings.AutoSizeYOffset;
    }
    return place;
}

} // namespace Corvane::Awards::UI
