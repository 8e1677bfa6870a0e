/*
 * Looks texts up in the test's table, tells listeners of language changes, and swaps the fake in
 * and out of the static instance.
 */
#include "fakes/FakeLocalizationController.h"

namespace Corvane::Fakes {

std::string FakeLocalizationController::GetValueByKey(std::string_view key) const {
    const auto it = _texts.find(key);
    return it == _texts.end() ? std::string() : it->second;
}

void FakeLocalizationController::SetLanguage(std::string_view languageCode) {
    if (languageCode.empty() || languageCode == _code) {
        return;
    }
    _code = std::string(languageCode);
    _isArabic = _code == "ar";
    // Raised last, so a listener that asks GetActual or IsArabic already gets the new language.
    _onLanguageChange.Invoke();
}

// _controller is declared before _previous, so it exists by the time SetInstance takes it.
ScopedFakeLocalization::ScopedFakeLocalization()
    : _controller(std::make_shared<FakeLocalizationController>()),
      _previous(Localization::ILocalizationController::SetInstance(_controller)) {}

ScopedFakeLocalization::~ScopedFakeLocalization() {
    Localization::ILocalizationController::SetInstance(_previous);
}

} // namespace Corvane::Fakes
