/*
 * Brings a localised text view to life and keeps its font and right-to-left layout current.
 * StartUpOnce finds the text, records the layout, then lets Init create the controllers and apply
 * font and language, and subscribes last. Later events from the two controllers run the same
 * update methods again, so start-up and a switch share one path.
 */
#include "l10n/LocalizedTextComponent.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "l10n/TextComponentExt.h"

namespace Corvane::Localization {

void LocalizedTextFont::DescribeCopy(Engine::CopyDescription<LocalizedTextFont>& d) {
    d.Base<LocalizedTextComponent>()
        .Field(&LocalizedTextFont::NeedArabicRtlSet)
        .Field(&LocalizedTextFont::NeedArabicScaleInverse)
        .Field(&LocalizedTextFont::NeedInversePosition)
        .Field(&LocalizedTextFont::FontStyle);
}

// The lists here and in the subclasses hold settings only. The recorded layout, text pointer and
// controllers are left out, as StartUpOnce fills them.
void LocalizedTextComponent::DescribeCopy(Engine::CopyDescription<LocalizedTextComponent>& d) {
    d.Base<Engine::Behaviour>().Field(&LocalizedTextComponent::NeedUpdateFontStyleSettings);
}

void RecordedLayout::Record(const Engine::RectTransform& rect, const Engine::TextComponent* text) {
    scale = rect.localScale();
    pivot = rect.pivot();
    anchoredPosition = rect.anchoredPosition();
    if (text) {
        alignment = text->alignment();
    }
}

void RecordedLayout::Mirror(Engine::RectTransform& rect, Engine::TextComponent* text,
                            bool inversePosition) const {
    if (text) {
        // Inverts the recorded alignment, not the text's current one, which a second call in a row
        // would turn back.
        text->SetAlignment(ArabicTextTextHelper::InvertHorizontalTextAlignment(alignment));
    }
    // A recorded scale (1, 1, 1), pivot (0.25, 0.5) and position (40, -10) become (-1, 1, 1),
    // (0.75, 0.5) and, with inversePosition, (-40, -10).
    rect.SetLocalScale({-scale.x, scale.y, scale.z});
    rect.SetPivot({1 - pivot.x, pivot.y});
    rect.SetAnchoredPosition(inversePosition ? Engine::Vector2{-anchoredPosition.x, anchoredPosition.y}
                                             : anchoredPosition);
}

void RecordedLayout::Restore(Engine::RectTransform& rect, Engine::TextComponent* text) const {
    if (text) {
        text->SetAlignment(alignment);
    }
    rect.SetLocalScale(scale);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(anchoredPosition);
}

void LocalizedTextComponent::Init() {
    // Both controllers come first: UpdateFonts returns without one, and IsArabic answers false.
    CreateLocalizationController();
    CreateFontsController();
    UpdateFonts();
    OnLanguageChange();
}

void LocalizedTextComponent::Subscribe() {
    if (_localizationController) {
        // The handlers capture this, so OnDestroy has to drop the subscriptions.
        _languageSubscription =
            _localizationController->OnLanguageChange().Subscribe([this] { OnLanguageChange(); });
        _componentsSubscription =
            _localizationController->TextComponentsUpdate().Subscribe([this] { OnTextComponentsUpdate(); });
    }
    if (_fontsController) {
        _fontsSubscription = _fontsController->FontsUpdated().Subscribe([this] { UpdateFonts(); });
    }
}

void LocalizedTextComponent::Unsubscribe() {
    _languageSubscription.Reset();
    _componentsSubscription.Reset();
    _fontsSubscription.Reset();
}

void LocalizedTextComponent::UpdateFonts() {
    if (!_fontsController || !_textField) {
        return;
    }
    const std::optional<TextFont> font = _fontsController->GetFont(projectFontStyle());
    // A style without a font leaves the present font in place and raises no Changed.
    if (!font) {
        return;
    }
    _textField->SetFont(font->Asset);
    if (NeedUpdateFontStyleSettings) {
        _textField->SetCharacterSpacing(font->CharSpace);
        _textField->SetLineSpacing(font->LineSpace);
        _textField->SetFontSize(static_cast<float>(font->FontSize));
        _textField->SetFontSizeMax(static_cast<float>(font->FontSize));
    }
    InvokeChanged();
}

void LocalizedTextComponent::ChangeFontStyle(ProjectFontStyle& stored, ProjectFontStyle style) {
    if (style == stored) {
        return;
    }
    // Stored before the update because UpdateFonts reads the style back through projectFontStyle.
    // Before start-up there is no text field, so the style is only stored.
    stored = style;
    UpdateFonts();
}

void LocalizedTextComponent::StartUpOnce(bool searchInactiveChildren) {
    if (_isInitialized) {
        return;
    }
    // Set before the work, so a Changed handler that calls the start-up again during Init returns
    // at once.
    _isInitialized = true;
    _textField = GetComponent<Engine::TextComponent>();
    if (!_textField && searchInactiveChildren && !gameObject()->activeInHierarchy()) {
        _textField = GetComponentInChildren<Engine::TextComponent>(true);
    }
    // Must precede Init, whose OnLanguageChange may mirror the view; recorded later, the mirrored
    // layout would pass for the authored one.
    _recorded.Record(*rectTransform(), _textField);
    Init();
    Subscribe();
}

void LocalizedTextComponent::OnDestroy() {
    if (_isInitialized) {
        Unsubscribe();
    }
}

void LocalizedTextFont::OnLanguageChange() {
    const bool rtl = IsArabic();
    if (NeedArabicRtlSet && _textField) {
        _textField->SetIsRightToLeftText(rtl);
    }
    if (NeedArabicScaleInverse) {
        if (rtl) {
            _recorded.Mirror(*rectTransform(), _textField, NeedInversePosition);
        } else {
            _recorded.Restore(*rectTransform(), _textField);
        }
    }
}

} // namespace Corvane::Localization
