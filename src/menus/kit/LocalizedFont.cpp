/*
 * Applies a language-dependent font and an optional Arabic mirroring to the label on its object.
 * Start records the label's authored layout, applies both once, and then subscribes
 * UpdateMirroring to language changes and UpdateFont to font updates. Mirroring is computed from
 * the recorded layout, not from the current one, so repeated updates in one language give the same
 * result. OnDestroy ends both subscriptions, whose handlers capture the raw this.
 */
#include "menus/kit/LocalizedFont.h"

#include "core/api/ILocalizationController.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/Text.h"
#include "l10n/TextFontsController.h"

namespace Corvane::Tallyrun::UI {

void LocalizedFont::DescribeCopy(Engine::CopyDescription<LocalizedFont>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&LocalizedFont::_needArabicScaleInverse)
        .Field(&LocalizedFont::_needInversePosition)
        .Field(&LocalizedFont::_fontStyle)
        .Field(&LocalizedFont::_localization)
        .Field(&LocalizedFont::_fonts);
}

using Engine::TextAnchor;

TextAnchor LocalizedFont::InvertHorizontalTextAlignment(TextAnchor alignment) {
    switch (alignment) {
    case TextAnchor::UpperLeft:
        return TextAnchor::UpperRight;
    case TextAnchor::UpperRight:
        return TextAnchor::UpperLeft;
    case TextAnchor::MiddleLeft:
        return TextAnchor::MiddleRight;
    case TextAnchor::MiddleRight:
        return TextAnchor::MiddleLeft;
    case TextAnchor::LowerLeft:
        return TextAnchor::LowerRight;
    case TextAnchor::LowerRight:
        return TextAnchor::LowerLeft;
    default:
        return alignment;
    }
}

// Only stores its arguments. Start reads the controllers when it subscribes, so this has to come
// before Start for them to be followed.
void LocalizedFont::Setup(Localization::ProjectFontStyle fontStyle, bool needArabicScaleInverse,
                          bool needInversePosition,
                          std::shared_ptr<Localization::ILocalizationController> localization,
                          std::shared_ptr<Localization::TextFontsControllerBase> fonts) {
    _localization = std::move(localization);
    _fonts = std::move(fonts);
    _fontStyle = fontStyle;
    _needArabicScaleInverse = needArabicScaleInverse;
    _needInversePosition = needInversePosition;
}

void LocalizedFont::Start() {
    // A second run could record an already mirrored layout as the original one.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _label = Engine::Handle<Engine::Text>(gameObject()->GetComponent<Engine::Text>());
    Engine::RectTransform* rect = rectTransform();
    _scale = rect->localScale();
    _pivot = rect->pivot();
    _anchoredPosition = rect->anchoredPosition();
    if (const Engine::Text* label = _label.Get()) {
        _alignment = label->alignment();
    }
    UpdateFont();
    UpdateMirroring();
    if (_localization) {
        _languageChange = _localization->OnLanguageChange().Subscribe([this] { UpdateMirroring(); });
    }
    if (_fonts) {
        _fontsUpdated = _fonts->FontsUpdated().Subscribe([this] { UpdateFont(); });
    }
}

void LocalizedFont::OnDestroy() {
    _languageChange.Reset();
    _fontsUpdated.Reset();
}

void LocalizedFont::UpdateFont() {
    Engine::Text* label = _label.Get();
    if (!label || !_fonts) {
        return;
    }
    // A style without a font, or a font without an asset, leaves the label's present font in
    // place.
    if (const auto font = _fonts->GetFont(_fontStyle); font && font->Asset) {
        label->SetFont(font->Asset);
    }
}

void LocalizedFont::UpdateMirroring() {
    // _needInversePosition has no effect without this flag.
    if (!_needArabicScaleInverse) {
        return;
    }
    Engine::RectTransform* rect = rectTransform();
    Engine::Text* label = _label.Get();
    if (_localization && _localization->IsArabic()) {
        if (label) {
            label->SetAlignment(InvertHorizontalTextAlignment(_alignment));
        }
        // Turning the pivot over together with the scale keeps the label in the same place. With
        // width 100, pivot x 0.2 and scale 1 it spans -20 to 80 around the pivot; pivot 0.8 gives
        // -80 to 20, and the scale of -1 turns that back into -20 to 80.
        rect->SetLocalScale({-_scale.x, _scale.y, _scale.z});
        rect->SetPivot({1 - _pivot.x, _pivot.y});
        rect->SetAnchoredPosition(
            {_needInversePosition ? -_anchoredPosition.x : _anchoredPosition.x, _anchoredPosition.y});
    } else {
        if (label) {
            label->SetAlignment(_alignment);
        }
        rect->SetLocalScale(_scale);
        rect->SetPivot(_pivot);
        rect->SetAnchoredPosition(_anchoredPosition);
    }
}

} // namespace Corvane::Tallyrun::UI
