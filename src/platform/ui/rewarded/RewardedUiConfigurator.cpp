/*
 * Sizes the rewarded popup's panel and stacks its content and buttons from the top down.
 * ConfigureWidth fits the panel to the root's width, and ConfigureHeight then adds up title,
 * content and buttons and places each by its distance from the top. The popup calls them in that
 * order, with the contents built in between. Centred and bottom popups use separate margins and
 * limits.
 */
#include "platform/ui/rewarded/RewardedUiConfigurator.h"

#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "platform/ui/rewarded/RewardedPopupContents.h"

#include <algorithm>

namespace Corvane::Platform {

using Engine::RectTransform;

void RewardedUiConfigurator::DescribeCopy(Engine::CopyDescription<RewardedUiConfigurator>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&RewardedUiConfigurator::_rootRectTransform)
        .Reference(&RewardedUiConfigurator::_contentRectTransform)
        .Reference(&RewardedUiConfigurator::_innerContentRectTransform)
        .Field(&RewardedUiConfigurator::_minBounds)
        .Field(&RewardedUiConfigurator::_minBoundsBottom)
        .Field(&RewardedUiConfigurator::_maxWidth)
        .Field(&RewardedUiConfigurator::_maxWidthBottomContent)
        .Field(&RewardedUiConfigurator::_defaultInnerContentOffset)
        .Field(&RewardedUiConfigurator::_bottomInnerContentOffset)
        .Field(&RewardedUiConfigurator::_spaceBeforeTitle)
        .Field(&RewardedUiConfigurator::_minTitleHeight)
        .Reference(&RewardedUiConfigurator::_titleRectTransform)
        .Field(&RewardedUiConfigurator::_spaceBetweenButtons)
        .Field(&RewardedUiConfigurator::_buttonSize)
        .Reference(&RewardedUiConfigurator::_buttonsRectTransforms)
        .Field(&RewardedUiConfigurator::_spaceAfterAll)
        .Field(&RewardedUiConfigurator::_spaceAfterAllBottomContent);
}

namespace {

// Placed from the top edge of its parent, across its width.
void FromTop(RectTransform* rt, float inset, float height) {
    if (!rt)
        return;
    // Anchored to both top corners, so a width delta of 0 means the parent's full width. The inset
    // is negated because y grows upwards.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, -inset});
    rt->SetSizeDelta({0, height});
}

} // namespace

void RewardedUiConfigurator::ConfigureWidth(bool isBottomPopup) {
    RectTransform* root = _rootRectTransform.Get();
    RectTransform* content = _contentRectTransform.Get();
    if (!root || !content)
        return;
    const float min = isBottomPopup ? _minBoundsBottom : _minBounds;
    const float max = isBottomPopup ? _maxWidthBottomContent : _maxWidth;
    const float pad = isBottomPopup ? _bottomInnerContentOffset : _defaultInnerContentOffset;
    const Engine::Rect rootRect = root->rect();
    // The maximum width applies only if both margins still fit beside it. With a maximum of 900
    // and margins of 40, a root of 1000 gives 900, while one of 960 gives 880.
    const float width = rootRect.width > max + 2 * min ? max : rootRect.width - 2 * min;
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
    // A provisional full height, which ConfigureHeight replaces with the real sum.
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rootRect.height);
    if (RectTransform* inner = _innerContentRectTransform.Get()) {
        inner->SetOffsetMin({pad, inner->offsetMin().y});
        inner->SetOffsetMax({-pad, inner->offsetMax().y});
    }
}

void RewardedUiConfigurator::ConfigureHeight(RewardedPopupContentBase* content, bool hasSpecial,
                                             float preferredTitleHeight, bool isTitleEnabled,
                                             bool isBottomPopup) {
    // A disabled title takes up neither its height nor the space before it, so the content moves
    // to the very top.
    const float titleH = isTitleEnabled ? std::max(preferredTitleHeight, _minTitleHeight) : 0;
    const float top = isTitleEnabled ? _spaceBeforeTitle + titleH : 0;
    const float contentH = content ? content->GetHeight() : 0;
    const int special = hasSpecial ? 1 : 0;
    // The first rect is the special button's slot, counted only when there is one. A bottom popup
    // counts one button fewer. Three rects without a special button give 3 + 0 - 1 = 2 when
    // centred and 1 at the bottom.
    const int n = static_cast<int>(_buttonsRectTransforms.size()) + special - 1 - (isBottomPopup ? 1 : 0);
    const float after = isBottomPopup ? _spaceAfterAllBottomContent : _spaceAfterAll;
    // There are gaps only between buttons, hence n - 1, held at 0 so that no buttons does not give
    // a negative gap.
    const float height = after + top + contentH + _buttonSize * static_cast<float>(n) +
                         _spaceBetweenButtons * static_cast<float>(std::max(n - 1, 0));
    if (RectTransform* panel = _contentRectTransform.Get()) {
        panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    }
    if (RectTransform* title = _titleRectTransform.Get()) {
        title->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, titleH);
    }
    if (content)
        FromTop(content->Rt(), top, contentH);
    // Without a special button its slot is skipped and the rest move up: rect 1 gets d = 1 - 1 + 0
    // = 0. With one, rect 0 gets d = 0 and rect 1 gets d = 1. For a bottom popup the last rect is
    // still placed, though the height leaves it out.
    for (std::size_t i = hasSpecial ? 0 : 1; i < _buttonsRectTransforms.size(); ++i) {
        const float d = static_cast<float>(static_cast<int>(i) - 1 + special);
        FromTop(_buttonsRectTransforms[i].Get(), top + contentH + _buttonSize * d + _spaceBetweenButtons * d,
                _buttonSize);
    }
}

} // namespace Corvane::Platform
