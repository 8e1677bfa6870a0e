/*
 * Puts the text of a key on a rich text component, in two ways. LocalizedTextTextField shapes
 * right-to-left text itself and then has its lines cut again, which needs a usable width; a view
 * still too narrow waits for OnRectTransformDimensionsChange. LocalizedTextTextFieldV2 switches on
 * the component's right-to-left mode instead and cuts no lines. In both, UpdateTextValue does the
 * work for key, language and text changes, and returns early until start-up has found a text and a
 * controller.
 */
#include "l10n/LocalizedTextTextField.h"

#include "engine/RectTransform.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/TextComponent.h"
#include "l10n/ArabicSupport.h"
#include "l10n/TextComponentExt.h"

#include <cmath>

namespace Corvane::Localization {

void LocalizedTextTextFieldV2::DescribeCopy(Engine::CopyDescription<LocalizedTextTextFieldV2>& d) {
    d.Base<LocalizedTextComponent>()
        .Field(&LocalizedTextTextFieldV2::_key)
        .Field(&LocalizedTextTextFieldV2::NeedArabicFix)
        .Field(&LocalizedTextTextFieldV2::NeedScaleInverse)
        .Field(&LocalizedTextTextFieldV2::NeedPreserveTags)
        .Field(&LocalizedTextTextFieldV2::NeedInversePosition)
        .Field(&LocalizedTextTextFieldV2::FontStyle);
}

void LocalizedTextTextField::DescribeCopy(Engine::CopyDescription<LocalizedTextTextField>& d) {
    d.Base<LocalizedTextComponent>()
        .Field(&LocalizedTextTextField::Key)
        .Field(&LocalizedTextTextField::NeedUpdateFonts)
        .Field(&LocalizedTextTextField::NeedArabicFix)
        .Field(&LocalizedTextTextField::NeedArabicScaleInverse)
        .Field(&LocalizedTextTextField::NeedPreserveTags)
        .Field(&LocalizedTextTextField::NeedFixLinesOrder)
        .Field(&LocalizedTextTextField::NeedFixLinesOrderDynamically)
        .Field(&LocalizedTextTextField::UseHinduIfPossible)
        .Field(&LocalizedTextTextField::NeedInversePosition)
        .Field(&LocalizedTextTextField::FontStyle);
}

void LocalizedTextTextField::SetKeyProperty(std::string key) {
    Key = std::move(key);
    UpdateTextValue();
}

bool LocalizedTextTextField::FixesLinesOrder() const {
    return NeedFixLinesOrder || (_textField && _textField->enableWordWrapping());
}

bool LocalizedTextTextField::FixesLinesOrderDynamically() const {
    return NeedFixLinesOrderDynamically || (_textField && _textField->enableWordWrapping());
}

void LocalizedTextTextField::UpdateFonts() {
    // Start-up, font events and style changes all pass here, so with the flag off none of them
    // touches the font or raises Changed.
    if (NeedUpdateFonts) {
        LocalizedTextComponent::UpdateFonts();
    }
}

void LocalizedTextTextField::UpdateTextValue() {
    if (!_textField || !_localizationController) {
        return;
    }
    std::string text = _localizationController->GetValueByKey(Key);
    if (IsArabic()) {
        if (NeedArabicScaleInverse) {
            _recorded.Mirror(*rectTransform(), _textField, NeedInversePosition);
        }
        if (NeedArabicFix) {
            if (NeedPreserveTags) {
                // Kept as a member because FixArabicLinesOrder cuts its lines from it, also on
                // later width changes.
                _taggedString.emplace(text);
                _taggedString->ApplyAndSplitLtr();
                text = _taggedString->ConstructLtr();
            } else {
                text = ArabicSupport::Fix(text, false,
                                          UseHinduIfPossible && _localizationController->UseHindu());
            }
        }
        _textField->SetText(text);
        if (FixesLinesOrder()) {
            // Taken before re-ordering writes line breaks into the text, so that a later width
            // change can start from unbroken text.
            _arabicTextWithoutBreaks = _textField->text();
            // A view not laid out yet may have width 0, where no line can be cut sensibly. The
            // flag then leaves the work to the first size change that brings more than 0.1.
            if (rectTransform()->rect().width > RectTransformSizeDelta) {
                FixArabicLinesOrder();
            } else {
                _hasDelayedLinesOrderFix = true;
            }
        }
    } else {
        if (NeedArabicScaleInverse) {
            _recorded.Restore(*rectTransform(), _textField);
        }
        _textField->SetText(text);
    }
    InvokeChanged();
}

void LocalizedTextTextField::FixArabicLinesOrder(const std::string& text) {
    if (!_textField) {
        return;
    }
    _textField->ForceMeshUpdate();
    // With tags the lines come from the tagged string and the argument is not used. Otherwise an
    // empty argument makes FixArabicLines take the text now on the component.
    if (NeedPreserveTags && _taggedString) {
        TextComponentExt::FixArabicLinesTagged(*_textField, &*_taggedString);
    } else {
        TextComponentExt::FixArabicLines(*_textField, true, text);
    }
}

void LocalizedTextTextField::OnRectTransformDimensionsChange() {
    // The size can change before start-up, when there is no text field or recorded layout to work
    // with.
    if (!_isInitialized || !isActiveAndEnabled() || !NeedArabicFix || !FixesLinesOrder()) {
        return;
    }
    const float width = rectTransform()->rect().width;
    if (_hasDelayedLinesOrderFix && width > RectTransformSizeDelta) {
        // Cleared even if the language has meanwhile left Arabic; UpdateTextValue sets it again
        // when it is needed.
        _hasDelayedLinesOrderFix = false;
        if (IsArabic()) {
            FixArabicLinesOrder();
            return;
        }
    }
    // The width is compared with that of the last re-cut made here, so small steps add up: after
    // 300, a width of 300.06 is ignored, but 300.12 cuts again. The kept text is filled only once
    // a text field exists, so the check for empty also guards the pointer.
    if (FixesLinesOrderDynamically() && !_arabicTextWithoutBreaks.empty() && IsArabic() &&
        std::fabs(width - _previousTransformWidth) > RectTransformSizeDelta) {
        _previousTransformWidth = width;
        // Lines cut for the old width go: a text that now fits one line
        // must show unbroken, which the re-ordering alone would not do.
        _textField->SetText(_arabicTextWithoutBreaks);
        FixArabicLinesOrder(_arabicTextWithoutBreaks);
    }
}

void LocalizedTextTextFieldV2::SetKey(std::string key) {
    _key = std::move(key);
    UpdateTextValue();
}

void LocalizedTextTextFieldV2::UpdateTextValue() {
    if (!_textField || !_localizationController) {
        return;
    }
    std::string text = _localizationController->GetValueByKey(_key);
    const bool rtl = IsArabic();
    // Set for both directions, so that switching back to a left-to-right language turns the mode
    // off.
    _textField->SetIsRightToLeftText(rtl);
    auto shape = [this, &text] {
        Engine::ArabicShaper::Options options;
        // The letters stay in logical order, since the component in right-to-left mode does the
        // reversing; doing it here as well would turn the text twice.
        options.reverse = false;
        options.preserveTags = NeedPreserveTags;
        text = Engine::ArabicShaper::Shape(text, options);
    };
    if (NeedScaleInverse) {
        if (rtl) {
            _recorded.Mirror(*rectTransform(), _textField, NeedInversePosition);
            if (NeedArabicFix) {
                shape();
            }
        } else {
            _recorded.Restore(*rectTransform(), _textField);
        }
    } else if (rtl && NeedArabicFix) {
        // Shaping does not depend on mirroring: NeedArabicFix alone decides it for right-to-left
        // text, on either branch.
        shape();
    }
    _textField->SetText(text);
    InvokeChanged();
}

} // namespace Corvane::Localization
