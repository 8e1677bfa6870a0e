#pragma once

#include <string>

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::Tournaments::ShapedText {

// A text as the module draws it: shaped and in display order when the
// language is right to left (with Hindu digits where the language wants
// them), unchanged otherwise.
std::string ForLanguage(const Localization::LocalizationControllerBase& texts, std::string text);

} // namespace Corvane::Tallyrun::Tournaments::ShapedText
