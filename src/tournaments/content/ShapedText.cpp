/*
 * Shapes text for right-to-left languages; empty text and text in other languages come back as
 * they were, without reaching the Arabic support code.
 */
#include "tournaments/content/ShapedText.h"

#include "l10n/ArabicSupport.h"
#include "l10n/LocalizationControllerBase.h"

namespace Corvane::Tallyrun::Tournaments::ShapedText {

std::string ForLanguage(const Localization::LocalizationControllerBase& texts, std::string text) {
    if (text.empty() || !texts.IsArabic()) {
        return text;
    }
    return Localization::ArabicSupport::Fix(text, false, texts.UseHindu());
}

} // namespace Corvane::Tallyrun::Tournaments::ShapedText
