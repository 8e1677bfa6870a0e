/*
 * Works out the popup's width from its parent and its height from title and pages. The width comes
 * first in use, since the pages are laid out to it before their height is known.
 */
#include "daily_challenge/ui/tutorial/DailyChallengePopupScaler.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Tallyrun::DailyChallenge {

void DailyChallengePopupScaler::DescribeCopy(Engine::CopyDescription<DailyChallengePopupScaler>& d) {
    using S = DailyChallengePopupScaler;
    d.Base<Engine::Behaviour>()
        .Reference(&S::_popupRt)
        .Reference(&S::_titleRt)
        .Reference(&S::_viewerRt)
        .Field(&S::_minIndent)
        .Field(&S::_maxWidth)
        .Field(&S::_constHeight)
        .Field(&S::_heightBeforeTitle)
        .Field(&S::_titleMinHeight)
        .Field(&S::_titleMaxHeight)
        .Field(&S::_titleOffset);
}

void DailyChallengePopupScaler::ConfigureWidth(const Engine::RectTransform* parent) {
    Engine::RectTransform* popup = _popupRt.Get();
    if (!parent || !popup) {
        _width = _maxWidth;
        return;
    }
    // With the defaults, a parent 320 wide gives 288 and one 375 wide gives the maximum, 327.
    _width = std::min(_maxWidth, parent->rect().width - 2 * _minIndent);
    popup->SetSizeDelta({_width, popup->sizeDelta().y});
}

void DailyChallengePopupScaler::ConfigureHeight(float titleHeight, float viewerHeight) {
    // With the defaults, a measured title of 70 counts as 56; with pages 300 high, the viewer's
    // top offset is then 88 and the popup is 554 high.
    const float title = std::clamp(titleHeight, _titleMinHeight, _titleMaxHeight);
    // The negative width works as an inset on both sides only with horizontally stretched anchors.
    if (Engine::RectTransform* rect = _titleRt.Get())
        rect->SetSizeDelta({-2 * _titleOffset, title});
    if (Engine::RectTransform* viewer = _viewerRt.Get())
        viewer->SetOffsetMax({0, -(title + _heightBeforeTitle)});
    if (Engine::RectTransform* popup = _popupRt.Get()) {
        popup->SetSizeDelta({popup->sizeDelta().x, title + _constHeight + viewerHeight});
    }
}

} // namespace Corvane::Tallyrun::DailyChallenge
