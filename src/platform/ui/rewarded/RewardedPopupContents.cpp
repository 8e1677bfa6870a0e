/*
 * Fills the popup's content objects from a rewarded item and works out how high each one is. A
 * standalone content is configured within Setup, while the parts of a composite only store their
 * data there and are configured by the composite, which then stacks them. Texts and sprites are
 * set before anything is measured, since the heights come from them. Both kinds keep a copy of the
 * item and a plain pointer to the manager, so ConfigureUi needs an earlier Setup.
 */
#include "platform/ui/rewarded/RewardedPopupContents.h"

#include "engine/GameObject.h"
#include "engine/LayoutUtility.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "l10n/themes/ThemeManager.h"
#include "platform/rewarded/RewardedManager.h"

#include <algorithm>

namespace Corvane::Platform {

using Engine::RectTransform;
using Engine::Vector2;

namespace {

// The size is relative to the anchors: a width of 0 fills the parent only when the anchors span
// it, and the height is exact only when the upper and lower anchors meet.
void SetHeight(RectTransform* rt, float height) {
    if (rt)
        rt->SetSizeDelta({0, height});
}

void SetY(RectTransform* rt, float y) {
    if (rt)
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

float PreferredHeight(Engine::TextComponent* text) {
    return text ? text->preferredHeight() : 0;
}

// The reward's picture: a sprite of the theme under the item's name.
void ShowSprite(Engine::Image* icon, const std::string& name) {
    if (!icon)
        return;
    // The lookup can give no value or a null sprite; both clear the image and hide its object.
    const auto sprite = name.empty() ? std::nullopt : Localization::ThemeManager::GetSpriteStatic(name);
    icon->SetSprite(sprite ? *sprite : nullptr);
    icon->gameObject()->SetActive(sprite && *sprite);
    if (sprite && *sprite)
        icon->SetNativeSize();
}

// A hidden icon counts as 0, so a missing sprite takes no room in the layout.
float IconHeight(Engine::Image* icon) {
    return icon && icon->gameObject()->activeSelf() ? icon->rectTransform()->rect().height : 0;
}

// The badge's text and width: at least `minWidth`, else the text and its margins.
void FillBadge(RectTransform* root, Engine::TextComponent* text, const std::string& value, float minWidth,
               float offsets, bool widen) {
    if (!text)
        return;
    text->SetText(value);
    if (widen && root) {
        // Measured after the text is set. With a minimum of 38 and margins of 16, a text 15 wide
        // gives 31 and stays at 38, while one 30 wide gives 46.
        root->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                        std::max(minWidth, text->preferredWidth() + offsets));
    }
}

// The caller's own formatted count wins only if the content accepts it and the manager has one;
// otherwise the localized mask is filled with the number.
std::string CountText(const RewardedManager& manager, bool useCallerText) {
    if (useCallerText && manager.UseCountRewardsFormatted())
        return manager.CountRewardsFormatted;
    return manager.GetTextLocalized(RewardedLocalizationKeys::rewarded_rewards_count_mask,
                                    manager.CountRewards);
}

} // namespace

// Configures at once, so anything ConfigureUi reads, such as the bottom flag or the list of parts,
// must be in place before this call.
void RewardedPopupContentBase::Setup(const RewardedItem& rewardedItem, RewardedManager& rewardedManager) {
    _rewardedItem = rewardedItem;
    _rewardedManager = &rewardedManager;
    ConfigureUi();
}

void RewardedPopupContentBase::SetRtHeight(float height) {
    SetHeight(Rt(), height);
}
RectTransform* RewardedPopupContentBase::Rt() const {
    return gameObject()->rectTransform();
}

// Unlike the base content's Setup, this does not configure; the composite does that once its parts
// are gathered.
void RewardedPopupContentPart::Setup(const RewardedItem& rewardedItem, RewardedManager& rewardedManager) {
    _rewardedItem = rewardedItem;
    _rewardedManager = &rewardedManager;
}

void RewardedPopupContentPart::SetRtHeight(float height) {
    SetHeight(Rt(), height);
}
RectTransform* RewardedPopupContentPart::Rt() const {
    return gameObject()->rectTransform();
}

// Uses its own bottom flag, not the item's. By default the centred height is 70 + 2 * 32 = 134,
// and a bottom sheet with one short line gets 70 + 38 + 20 + 2 * 24 = 176.
void RewardedPopupContentNoAds::ConfigureUi() {
    Engine::TextComponent* text = _text.Get();
    if (text)
        text->gameObject()->SetActive(_isBottomPopup);
    if (_isBottomPopup) {
        // The icon hangs from the top, so moving down is negative; the text below stands on the
        // bottom edge, so its offset is positive.
        SetY(_iconContainer.Get(), -_bottomContentIconTopOffset);
        float textHeight = _minTextHeight;
        if (text) {
            text->SetText(_rewardedManager->GetTextLocalized(RewardedLocalizationKeys::noads_title));
            SetY(text->rectTransform(), _bottomContentTextOffsets);
            textHeight = std::max(_minTextHeight, text->preferredHeight());
            text->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, textHeight);
        }
        _height = _iconHeight + _bottomContentIconTopOffset + textHeight + 2 * _bottomContentTextOffsets;
    } else {
        SetY(_iconContainer.Get(), -_defaultIconOffsets);
        _height = _iconHeight + 2 * _defaultIconOffsets;
    }
    SetRtHeight(_height);
}

void RewardedPopupContentComposite::Setup(const RewardedItem& rewardedItem, RewardedManager& rewardedManager,
                                          std::vector<RewardedPopupContentPart*> parts) {
    // Clearing first keeps a repeated Setup from stacking old parts. The base Setup comes last
    // because it calls ConfigureUi, which needs the parts ready.
    _parts.clear();
    for (RewardedPopupContentPart* part : parts) {
        if (!part)
            continue;
        _parts.emplace_back(part);
        part->Setup(rewardedItem, rewardedManager);
    }
    RewardedPopupContentBase::Setup(rewardedItem, rewardedManager);
}

void RewardedPopupContentComposite::ConfigureUi() {
    // Heights and offsets are known only after a part is configured, so this pass comes before the
    // stacking.
    for (const auto& part : _parts) {
        if (RewardedPopupContentPart* p = part.Get())
            p->ConfigureUi();
    }
    const float gap = _rewardedItem.IsBottomPopup ? _innerOffsetBottomContent : _innerOffset;
    float y = 0;
    // The first part's top offset and the last one's bottom offset frame the stack, with the gap
    // between parts. A centred picture of 125 with offset 32 sits at -32; a text 40 high follows
    // at -(32 + 125 + 24) = -181, and the total is 181 + 40 + 32 = 253.
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        RewardedPopupContentPart* part = _parts[i].Get();
        if (!part)
            continue;
        if (i == 0)
            y += part->GetOffsetTop();
        RectTransform* rt = part->Rt();
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetAnchoredPosition({0, -y});
        rt->SetSizeDelta({0, part->GetHeight()});
        y += part->GetHeight() + (i + 1 == _parts.size() ? part->GetOffsetBottom() : gap);
    }
    _height = y;
    SetRtHeight(_height);
}

// The height is the preset field, whatever the sprite's native size.
void RewardedPopupContentSprite::ConfigureUi() {
    ShowSprite(_icon.Get(), _rewardedItem.Sprite);
    SetRtHeight(_height);
}

void RewardedPopupContentSpriteCounted::ConfigureUi() {
    FillBadge(_counterRoot.Get(), _counterText.Get(), CountText(*_rewardedManager, false), _minWidth,
              _offsets, true);
    RewardedPopupContentSprite::ConfigureUi();
}

void RewardedPopupContentText::ConfigureUi() {
    if (Engine::TextComponent* text = _text.Get()) {
        text->SetText(_rewardedManager->GetTextLocalized(_rewardedItem.DescriptionLocalizationKey));
    }
    SetRtHeight(GetHeight());
}

// Measures the text on each call and includes both offsets, whereas the text part reports them
// separately.
float RewardedPopupContentText::GetHeight() const {
    return PreferredHeight(_text.Get()) + _offsetTop + _offsetBottom;
}

void RewardedPopupContentPartSprite::ConfigureUi() {
    const bool bottom = _rewardedItem.IsBottomPopup;
    const bool showBackground = _rewardedItem.ShowGraphicBackground || (_rewardedItem.WithCounter && !bottom);
    if (Engine::GameObject* background = _countedBackground.Get())
        background->SetActive(showBackground);
    // Both badges go off first, so that configuring again for the other layout leaves no old badge
    // showing.
    if (RectTransform* badge = _counterRoot.Get())
        badge->gameObject()->SetActive(false);
    if (RectTransform* badge = _counterRootBottomContent.Get())
        badge->gameObject()->SetActive(false);
    if (_rewardedItem.WithCounter) {
        RectTransform* badge = bottom ? _counterRootBottomContent.Get() : _counterRoot.Get();
        if (badge)
            badge->gameObject()->SetActive(true);
        // The bottom badge keeps the width it was built with; the centred one grows with its text.
        FillBadge(badge, bottom ? _counterTextBottomContent.Get() : _counterText.Get(),
                  CountText(*_rewardedManager, true), _counterMinWidth, _counterOffsets, !bottom);
    }
    Engine::Image* icon = _icon.Get();
    ShowSprite(icon, _rewardedItem.Sprite);
    if (bottom && icon)
        SetY(icon->rectTransform(), _iconPositionYBottomContent);
    // A centred picture with a background or a counter takes the fixed height of the circle.
    // Otherwise the icon's own height counts, which is why ShowSprite has to run before this.
    _height = bottom || (!showBackground && !_rewardedItem.WithCounter) ? IconHeight(icon) : _countedHeight;
    _offsetTop = _offsetBottom = bottom ? _offsetsBottomContent : _offset;
    SetRtHeight(_height);
}

void RewardedPopupContentPartText::ConfigureUi() {
    const bool bottom = _rewardedItem.IsBottomPopup;
    if (Engine::TextComponent* text = _text.Get()) {
        text->SetText(_rewardedManager->GetTextLocalized(_rewardedItem.DescriptionLocalizationKey));
    }
    // Leaves the offsets out, since the composite adds them around the stack.
    _height = PreferredHeight(_text.Get());
    _top = bottom ? _offsetsBottomContent : _offsetTop;
    _bottom = bottom ? _offsetsBottomContent : _offsetBottom;
    SetRtHeight(_height);
}

} // namespace Corvane::Platform
