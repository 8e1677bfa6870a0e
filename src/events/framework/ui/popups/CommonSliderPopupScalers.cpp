/*
 * Turns the measured heights of title and page viewer into the rects of a popup body. Both scalers
 * place the viewer's top from the same title height that goes into the body's total, so a longer
 * title pushes the viewer down and makes the body taller by the same amount.
 */
#include "events/framework/ui/popups/CommonSliderPopupScalers.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core {

namespace {

// The viewer's top edge `top` below the body's top, its right edge on the body's.
void SetViewerTop(Engine::RectTransform* viewer, float top) {
    if (viewer)
        viewer->SetOffsetMax({0, -top});
}

} // namespace

void CommonTutorialPopupScaler::DescribeCopy(Engine::CopyDescription<CommonTutorialPopupScaler>& d) {
    d.Base<CommonPopupScaler>()
        .Reference(&CommonTutorialPopupScaler::_titleRt)
        .Reference(&CommonTutorialPopupScaler::_viewerRt)
        .Field(&CommonTutorialPopupScaler::_constHeight)
        .Field(&CommonTutorialPopupScaler::_heightBeforeTitle)
        .Field(&CommonTutorialPopupScaler::_titleMinHeight);
}

// The raised title height is used in all three places. With the defaults, a title of 20 and a
// viewer of 200 give a title of 28, a viewer top of 60 and a body of 426.
void CommonTutorialPopupScaler::ConfigureHeight(float title, float viewer) {
    const float titleHeight = std::max(title, _titleMinHeight);
    SetHeight(_titleRt.Get(), titleHeight);
    SetViewerTop(_viewerRt.Get(), titleHeight + _heightBeforeTitle);
    SetHeight(_popupRt.Get(), titleHeight + _constHeight + viewer);
}

void CommonRewardPopupScaler::DescribeCopy(Engine::CopyDescription<CommonRewardPopupScaler>& d) {
    d.Base<CommonPopupScaler>()
        .Reference(&CommonRewardPopupScaler::_titleRt)
        .Reference(&CommonRewardPopupScaler::_viewerRt)
        .Field(&CommonRewardPopupScaler::_heightBeforeTitle)
        .Field(&CommonRewardPopupScaler::_constHeightWithPaginator)
        .Field(&CommonRewardPopupScaler::_constHeightWithoutPaginator)
        .Field(&CommonRewardPopupScaler::_offsetWithPaginator)
        .Field(&CommonRewardPopupScaler::_offsetWithoutPaginator);
}

// The defaults with and without dots differ by 36 in both pairs (198 and 162, 134 and 98): the
// body shrinks by what the viewer's bottom moves down. Change the pairs together, or the viewer's
// room will depend on the dots. The left offset is read back and kept.
void CommonRewardPopupScaler::ConfigureHeight(float title, float viewer, bool usePaginator) {
    SetHeight(_titleRt.Get(), title);
    SetViewerTop(_viewerRt.Get(), _heightBeforeTitle + title);
    if (auto* rt = _viewerRt.Get())
        rt->SetOffsetMin({rt->offsetMin().x, usePaginator ? _offsetWithPaginator : _offsetWithoutPaginator});
    SetHeight(_popupRt.Get(),
              (usePaginator ? _constHeightWithPaginator : _constHeightWithoutPaginator) + title + viewer);
}

} // namespace Corvane::Tallyrun::Events::Core
