/*
 * Fills a promo body from its data and derives the body's height from its two texts. OnInit
 * applies the images, texts, colours and alignment, then UpdateContentSize measures the texts,
 * sizes their rects and stores the height and width. When the rect's width changes later,
 * OnRectTransformDimensionsChange measures again and calls ContentHeightUpdate, through which the
 * owning card learns of it. The stored width is what the next change is compared with.
 */
#include "ui/windows/widgets/VanePromoWidgetContent.h"

#include "core/api/ILocalizationController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "l10n/LocalizedTextComponent.h"
#include "l10n/TextComponentExt.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::VaneUI::Widgets {

namespace {

// Missing data or localization counts as left to right; otherwise IsArabic alone decides.
bool IsRightToLeft(const VanePromoWidgetContentData* data) {
    return data && data->Localization && data->Localization->IsArabic();
}

// Equal within a relative 1e-6, or eight of the smallest positive floats.
bool Approximately(float a, float b) {
    // For widths near 300 the tolerance is about 0.0003. The second term keeps two zeros equal,
    // since 0 < 0 would be false.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8);
}

} // namespace

void VanePromoWidgetContent::DescribeCopy(Engine::CopyDescription<VanePromoWidgetContent>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&VanePromoWidgetContent::Layout)
        .Reference(&VanePromoWidgetContent::Rect)
        .Reference(&VanePromoWidgetContent::Title)
        .Reference(&VanePromoWidgetContent::TitleFont)
        .Reference(&VanePromoWidgetContent::Text)
        .Reference(&VanePromoWidgetContent::TextFont)
        .Reference(&VanePromoWidgetContent::ImageParentRect)
        .Reference(&VanePromoWidgetContent::Image)
        .Reference(&VanePromoWidgetContent::Background);
}

bool VanePromoWidgetContent::OnInit(std::shared_ptr<VaneAbstractWidgetContentData> data) {
    auto promo = std::dynamic_pointer_cast<VanePromoWidgetContentData>(data);
    // Data of another type is refused before any field changes, so a body filled earlier keeps its
    // state.
    if (!promo) {
        return false;
    }
    _data = std::move(promo);
    _hasAnimation = false;
    _isNeedFocusForAnimation = false;
    if (auto* background = Background.Get()) {
        background->SetSprite(_data->Background);
    }
    auto* image = Image.Get();
    if (image) {
        image->SetSprite(_data->Sprite);
        const bool mirror = IsRightToLeft(_data.get()) && !_data->ImageScaleForRtl;
        // A negative x scale flips the image. Writing 1 in the other case also clears a flip left
        // by earlier data.
        image->transform()->SetLocalScale({mirror ? -1.0f : 1.0f, 1, 1});
    }
    if (auto* parent = ImageParentRect.Get()) {
        Engine::Vector2 size = _data->CustomSpriteSize;
        // A 300 by 100 sprite at 200 pixels per unit has scale 2 and gets 150 by 50. With neither
        // an override nor a sprite, the parent keeps its size.
        if (!_data->OverrideSpriteSize && _data->Sprite) {
            // A sprite of 100 pixels per unit keeps its pixel size.
            const float scale = _data->Sprite->pixelsPerUnit() / 100;
            size = {_data->Sprite->rect().width / scale, _data->Sprite->rect().height / scale};
        }
        if (_data->OverrideSpriteSize || _data->Sprite) {
            parent->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
            parent->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
        }
    }
    const auto [title, text] = _data->GetTexts();
    const auto [titleColor, textColor] = _data->GetTextColors();
    const auto alignment = IsRightToLeft(_data.get()) ? Engine::TextAlignmentOptions::MidlineRight
                                                      : Engine::TextAlignmentOptions::MidlineLeft;
    if (auto* field = Title.Get()) {
        field->SetColor(titleColor);
        field->SetText(title);
        field->SetAlignment(alignment);
    }
    if (auto* field = Text.Get()) {
        field->SetColor(textColor);
        field->SetText(text);
        field->SetAlignment(alignment);
    }
    for (auto* font : {TitleFont.Get(), TextFont.Get()}) {
        if (font) {
            font->StartUp();
        }
    }
    // The texts have to be set by now, since the heights are measured from them.
    UpdateContentSize();
    _isInitialized = true;
    return true;
}

void VanePromoWidgetContent::UpdateContentSize() {
    ++_sizeComputations;
    auto* title = Title.Get();
    auto* text = Text.Get();
    const float titleHeight =
        std::max(title ? title->preferredHeight() : 0.0f, static_cast<float>(Layout.DefaultTitleHeight));
    if (title) {
        title->rectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, titleHeight);
    }
    const float textHeight =
        std::max(text ? text->preferredHeight() : 0.0f, static_cast<float>(Layout.DefaultTextHeight));
    if (text) {
        // Inset 0 pins the text to its parent's bottom edge, so a taller text grows upwards.
        text->rectTransform()->SetInsetAndSizeFromParentEdge(Engine::RectTransform::Edge::Bottom, 0,
                                                             textHeight);
    }
    // Line fixing follows once both rects have their heights. It starts from the data's own
    // strings, not from what the components hold, so a repeated pass does not work on text already
    // fixed.
    if (IsRightToLeft(_data.get())) {
        const auto [titleText, bodyText] = _data->GetTexts();
        if (title)
            Localization::TextComponentExt::FixArabicLines(*title, true, titleText);
        if (text)
            Localization::TextComponentExt::FixArabicLines(*text, true, bodyText);
    }
    if (auto* rect = Rect.Get()) {
        _width = rect->rect().width;
    }
    // With the default layout, 20 + 26 + 9 + 2 + 9 gives 66, exactly DefaultHeight; a text 40 high
    // gives 80.
    _calculatedHeight =
        std::max(static_cast<float>(Layout.DefaultHeight), titleHeight + textHeight + Layout.TitleTopOffset +
                                                               Layout.TextSpace + Layout.TextBottomOffset);
}

void VanePromoWidgetContent::OnRectTransformDimensionsChange() {
    auto* rect = Rect.Get();
    // Before OnInit has stored data there is nothing to measure. A change of height alone leaves
    // the width equal and stops here.
    if (!_data || !rect || Approximately(rect->rect().width, _width)) {
        return;
    }
    // The height is computed before the callback, so GetContentHeight is current when the owner
    // asks for it.
    UpdateContentSize();
    if (_data->ContentHeightUpdate) {
        _data->ContentHeightUpdate();
    }
}

void VanePromoWidgetContent::OnUnload() {
    if (_data && _data->OnUnload) {
        _data->OnUnload();
    }
}

} // namespace Corvane::VaneUI::Widgets
