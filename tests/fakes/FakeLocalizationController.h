#pragma once

#include "core/api/ILocalizationController.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Fakes {

// A localisation controller over a table of texts the test fills; one
// language, "en", left to right.
class FakeLocalizationController : public Localization::ILocalizationController {
public:
    Base::Event<>& OnLanguageChange() override { return _onLanguageChange; }
    void Initialize() override {}
    std::string GetValueByKey(std::string_view key) const override;
    std::vector<std::string> GetLanguagesList() const override { return {_code}; }
    std::vector<std::string> GetLanguagesListUnique() const override { return {_code}; }
    std::string GetActual() const override { return _code; }
    std::string GetDefault() const override { return "en"; }
    bool IsExist(std::string_view language) const override { return language == _code; }
    bool IsArabic() const override { return _isArabic; }
    bool UseHindu() const override { return _isArabic; }
    bool UseHijriCalendar() const override { return false; }
    // Takes any code; "ar" is right to left.
    void SetLanguage(std::string_view languageCode) override;

    void SetText(std::string key, std::string text) { _texts[std::move(key)] = std::move(text); }

private:
    std::map<std::string, std::string, std::less<>> _texts;
    Base::Event<> _onLanguageChange;
    std::string _code = "en";
    bool _isArabic = false;
};

// Installs a FakeLocalizationController as the static instance for the
// lifetime of the scope and puts back the one installed before.
class ScopedFakeLocalization {
public:
    ScopedFakeLocalization();
    ~ScopedFakeLocalization();
    ScopedFakeLocalization(const ScopedFakeLocalization&) = delete;
    ScopedFakeLocalization& operator=(const ScopedFakeLocalization&) = delete;

    FakeLocalizationController* operator->() const { return _controller.get(); }
    FakeLocalizationController& operator*() const { return *_controller; }
    // For what takes the controller as a service.
    const std::shared_ptr<FakeLocalizationController>& Controller() const { return _controller; }

private:
    std::shared_ptr<FakeLocalizationController> _controller;
    std::shared_ptr<Localization::ILocalizationController> _previous;
};

} // namespace Corvane::Fakes
