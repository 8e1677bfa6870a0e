/*
 * Adapts interface objects to Arabic by mirroring them horizontally, and undoes it for other
 * languages. The components take the shared localization controller at startup, subscribe to its
 * language change and bring themselves up to date. LocalizedTextField and LocalizedRectTransform
 * recompute everything from defaults saved at startup. TextArabicFixer also restores saved
 * defaults but writes only when the direction changes, while TransformArabicFixer flips the live
 * scale and tracks its state in flags.
 */
#include "l10n/ArabicFixers.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "l10n/ArabicSupport.h"
#include "l10n/TextComponentExt.h"

namespace Corvane::Localization {

void TransformArabicFixer::DescribeCopy(Engine::CopyDescription<TransformArabicFixer>& d) {
    d.Base<Engine::Behaviour>();
}

void TextArabicFixer::DescribeCopy(Engine::CopyDescription<TextArabicFixer>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&TextArabicFixer::NeedArabicScaleInverse)
        .Field(&TextArabicFixer::AutomaticFirstUpdate);
}

void LocalizedRectTransform::DescribeCopy(Engine::CopyDescription<LocalizedRectTransform>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&LocalizedRectTransform::NeedArabicScaleInverse)
        .Field(&LocalizedRectTransform::NeedInversePosition);
}

void LocalizedTextField::DescribeCopy(Engine::CopyDescription<LocalizedTextField>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&LocalizedTextField::Key)
        .Field(&LocalizedTextField::NeedArabicScaleInverse)
        .Field(&LocalizedTextField::NeedArabicFix);
}

void LocalizedTextField::Start() {
    _localizationController = LocalizationControllerBase::Instance();
    _textField = GetComponent<Engine::Text>();
    // The defaults have to be saved before the first Apply, which overwrites the same properties
    // with mirrored values.
    _defaultScale = transform()->localScale();
    if (_textField) {
        _defaultAnchor = _textField->alignment();
    }
    Apply();
    if (_localizationController) {
        _subscription = _localizationController->OnLanguageChange().Subscribe([this] { Apply(); });
    }
}

void LocalizedTextField::Apply() {
    if (!_textField || !_localizationController) {
        return;
    }
    std::string text = _localizationController->GetValueByKey(Key);
    const bool rtl = _localizationController->IsArabic();
    // Works from the saved defaults, so repeated switches do not add up: a scale x of 2 becomes -2
    // in Arabic and 2 again afterwards. The alignment is inverted together with the scale.
    if (NeedArabicScaleInverse) {
        _textField->SetAlignment(rtl ? ArabicTextHelper::InvertHorizontalTextAnchor(_defaultAnchor)
                                     : _defaultAnchor);
        transform()->SetLocalScale(rtl ? Engine::Vector3{-_defaultScale.x, _defaultScale.y, _defaultScale.z}
                                       : _defaultScale);
    }
    // The text was just looked up by key, so the fix is never applied to text that has already
    // been fixed.
    if (NeedArabicFix && rtl) {
        text = ArabicSupport::Fix(text, false, true);
    }
    _textField->SetText(text);
}

void LocalizedRectTransform::Awake() {
    _localizationController = LocalizationControllerBase::Instance();
    const Engine::RectTransform* rect = rectTransform();
    _defaultScale = rect->localScale();
    _anchoredPosition = rect->anchoredPosition();
    _pivots = rect->pivot();
    Apply();
    if (_localizationController) {
        _subscription = _localizationController->OnLanguageChange().Subscribe([this] { Apply(); });
    }
}

void LocalizedRectTransform::Apply() {
    // With this flag off nothing is touched, so NeedInversePosition has no effect alone.
    if (!NeedArabicScaleInverse) {
        return;
    }
    Engine::RectTransform* rect = rectTransform();
    if (_localizationController && _localizationController->IsArabic()) {
        // The pivot is mirrored within the 0 to 1 range, so 0.25 becomes 0.75 and a centred 0.5
        // stays put.
        rect->SetPivot({1 - _pivots.x, _pivots.y});
        rect->SetAnchoredPosition(NeedInversePosition
                                      ? Engine::Vector2{-_anchoredPosition.x, _anchoredPosition.y}
                                      : _anchoredPosition);
        rect->SetLocalScale({-_defaultScale.x, _defaultScale.y, _defaultScale.z});
    } else {
        rect->SetPivot(_pivots);
        rect->SetAnchoredPosition(_anchoredPosition);
        rect->SetLocalScale(_defaultScale);
    }
}

void TextArabicFixer::Start() {
    // A repeated call must not read the defaults again, since by then the scale may already be
    // mirrored, nor subscribe twice.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _localizationController = LocalizationControllerBase::Instance();
    _textField = GetComponent<Engine::TextComponent>();
    // The children are searched only if the object itself has no text and is inactive in the
    // hierarchy.
    if (!_textField && !gameObject()->activeInHierarchy()) {
        _textField = GetComponentInChildren<Engine::TextComponent>(true);
    }
    _defaultScale = transform()->localScale();
    if (_textField) {
        _defaultAnchor = _textField->alignment();
    }
    if (AutomaticFirstUpdate) {
        UpdateTextValue();
    }
    if (_localizationController) {
        _subscription = _localizationController->OnLanguageChange().Subscribe([this] { UpdateTextValue(); });
    }
}

// Does nothing before Start has found the text. The _isInverted flag limits writes to real changes
// of direction, so a switch between two non-Arabic languages leaves alignment and scale alone.
void TextArabicFixer::UpdateTextValue() {
    if (!_textField || !NeedArabicScaleInverse) {
        return;
    }
    const bool rtl = _localizationController && _localizationController->IsArabic();
    if (rtl && !_isInverted) {
        _isInverted = true;
        _textField->SetAlignment(ArabicTextTextHelper::InvertHorizontalTextAlignment(_defaultAnchor));
        transform()->SetLocalScale({-_defaultScale.x, _defaultScale.y, _defaultScale.z});
    } else if (!rtl && _isInverted) {
        _isInverted = false;
        _textField->SetAlignment(_defaultAnchor);
        transform()->SetLocalScale(_defaultScale);
    }
}

void TransformArabicFixer::Awake() {
    const auto controller = LocalizationControllerBase::Instance();
    _controller = controller;
    if (controller) {
        _subscription = controller->OnLanguageChange().Subscribe([this] { HandleLanguage(); });
    }
    HandleLanguage();
}

void TransformArabicFixer::HandleLanguage() {
    // The controller is held weakly; once it is gone the language counts as not Arabic.
    const auto controller = _controller.lock();
    const bool rtl = controller && controller->IsArabic();
    if (rtl != _alreadyReverted) {
        // An inactive object is only marked, and OnEnable makes up for the flip later.
        if (!gameObject()->activeInHierarchy()) {
            _isDirty = true;
            return;
        }
        OnUpdateTransform();
    }
    // Also cancels a pending flip: if an inactive object is marked by a switch to Arabic and the
    // language then switches back, the states agree again and OnEnable must not flip.
    _isDirty = false;
}

void TransformArabicFixer::OnEnable() {
    // Does not ask for the language again; it trusts the mark that HandleLanguage keeps current.
    if (_isDirty) {
        OnUpdateTransform();
        _isDirty = false;
    }
}

// Negates the present x scale instead of restoring a saved one, so size changes made meanwhile
// survive: 1.5 becomes -1.5. Two calls cancel out, and the flag must change with each flip.
void TransformArabicFixer::OnUpdateTransform() {
    _alreadyReverted = !_alreadyReverted;
    const Engine::Vector3 scale = transform()->localScale();
    transform()->SetLocalScale({-scale.x, scale.y, scale.z});
}

// Flips whatever the language is, and clears the mark so that OnEnable does not flip a second
// time.
void TransformArabicFixer::UpdateTransform() {
    OnUpdateTransform();
    _isDirty = false;
}

} // namespace Corvane::Localization
