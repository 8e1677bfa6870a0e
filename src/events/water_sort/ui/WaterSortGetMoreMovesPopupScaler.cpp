#include "events/water_sort/ui/WaterSortGetMoreMovesPopupScaler.h"

#include "engine/RectTransform.h"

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

void WaterSortGetMoreMovesPopupScaler::ConfigureHeight(float titleHeight, float textHeight) {
    const float dt = titleHeight - _defaultTitleHeight;
    const float dx = textHeight - _defaultTextHeight;
    SetHeight(_titleRect.Get(), titleHeight);
    SetHeight(_textRect.Get(), textHeight);
    SetHeight(_popupRt.Get(), _defaultPopupHeight + dt + dx);
    PlaceAt(_contentRect.Get(), _defaultContentTopOffset + dt);
    PlaceAt(_textRect.Get(), _defaultTextTopOffset + dt);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
