#include "awards/ui/rows/MessageBlockLayout.h"

namespace Corvane::Awards::UI {

MessageBlockPlace PlaceMessageBlock(const MessageBlockSpec& spec, float rowWidth, std::optional<float> fixedHeight,
                                    float titleHeight, float descriptionHeight, float buttonHeight) {
    MessageBlockPlace place;
    const float sideMargins = 2 * spec.XOffset;
    place.Width = fixedHeight && rowWidth > spec.ManualSizeXPreferred + sideMargins ? spec.ManualSizeXPreferred
                                                                                       : rowWidth - sideMargins;
    place.Height = titleHeight + spec.SpaceBeforeText + spec.SpaceBetweenTexts + descriptionHeight;
    if (spec.SpaceBeforeButton) {
        place.Height += *spec.SpaceBeforeButton + buttonHeight;
    }
    if (fixedHeight) {
        place.Top = spec.ManualSizePercent * (*fixedHeight - place.Height);
        place.RowHeight = *fixedHeight;
    } else {
        place.Top = spec.AutoSizeYOffset;
        place.RowHeight = place.Height + 2 * spec.AutoSizeYOffset;
    }
    return place;
}

} // namespace Corvane::Awards::UI
