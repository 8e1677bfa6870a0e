/*
 * Lays the popup out from two measured heights: the template's default sizes are turned into fixed
 * gaps, the shared title-and-text measure turns those gaps and the new heights into sizes and
 * offsets, and the blocks are then resized and placed. The defaults are part of the copy
 * description, so they must match the layout the template was built with.
 */
#include "events/water_sort/ui/WaterSortGetMoreMovesPopupScaler.h"

#include "engine/RectTransform.h"
#include "events/framework/ui/popups/CommonTitleContentPopupScaler.h"

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortGetMoreMovesPopupScaler::DescribeCopy(
    Engine::CopyDescription<WaterSortGetMoreMovesPopupScaler>& d) {
    d.Base<Core::CommonPopupScaler>()
        .Reference(&WaterSortGetMoreMovesPopupScaler::_titleRect)
        .Reference(&WaterSortGetMoreMovesPopupScaler::_contentRect)
        .Reference(&WaterSortGetMoreMovesPopupScaler::_textRect)
        .Field(&WaterSortGetMoreMovesPopupScaler::_defaultPopupHeight)
        .Field(&WaterSortGetMoreMovesPopupScaler::_defaultTitleHeight)
        .Field(&WaterSortGetMoreMovesPopupScaler::_defaultTextHeight)
        .Field(&WaterSortGetMoreMovesPopupScaler::_defaultContentTopOffset)
        .Field(&WaterSortGetMoreMovesPopupScaler::_defaultTextTopOffset);
}

// With the header's defaults the gaps come to 84 - 28 = 56 for the content, 272 - 28 = 244 for the
// text and 448 - 28 - 20 = 400 for the rest of the popup.
void WaterSortGetMoreMovesPopupScaler::ConfigureHeight(float titleHeight, float textHeight) {
    // The events' title, content and text rule, its gaps read off the
    // template's default heights; the title has no minimum.
    const auto h = Core::CommonTitleContentPopupScaler::Measure(
        titleHeight, textHeight,
        {_defaultContentTopOffset - _defaultTitleHeight, _defaultTextTopOffset - _defaultTitleHeight,
         _defaultPopupHeight - _defaultTitleHeight - _defaultTextHeight, 0});
    SetHeight(_titleRect.Get(), h.Title);
    SetHeight(_textRect.Get(), textHeight);
    SetHeight(_popupRt.Get(), h.Popup);
    PlaceAt(_contentRect.Get(), h.ContentY);
    PlaceAt(_textRect.Get(), h.DescriptionY);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
