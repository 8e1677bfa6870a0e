#pragma once

#include "core/api/ILocalizationController.h"

namespace Corvane::Localization {

// No language files: every key reads as itself, written left to right, and
// there is no language to switch to.
class NoLocalization final : public ILocalizationController {
public:
    Base::Event<>& OnLanguageChange() override { return _onLanguageChange; }
    void Initialize() override {}
    std::string GetValueByKey(std::string_view key) const override { return std::string(key); }
    std::vector<std::string> GetLanguagesList() const override { return {}; }
    std::vector<std::string> GetLanguagesListUnique() const override { return {}; }
    std::string GetActual() const override { return {}; }
    std::string GetDefault() const override { return {}; }
    bool IsExist(std::string_view) const override { return false; }
    bool IsArabic() const override { return false; }
    bool UseHindu() const override { return false; }
    bool UseHijriCalendar() const override { return false; }
    void SetLanguage(std::string_view) override {}

private:
    Base::Event<> _onLanguageChange;
};

} // namespace Corvane::Localization
