#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "core/api/ILocalizationController.h"
#include "l10n/AdditionalProvidersManager.h"
#include "l10n/CultureNumberFormatter.h"
#include "l10n/ILocalizationFileProvider.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Corvane::Localization {

// Text lookup over the main file provider and the module providers. The
// owner initialises the provider first, then the controller. Nothing here
// caches looked-up texts: every lookup asks the providers.
class LocalizationControllerBase : public ILocalizationController,
                                   public std::enable_shared_from_this<LocalizationControllerBase> {
public:
    explicit LocalizationControllerBase(std::shared_ptr<ILocalizationFileProvider> localizationFileProvider);

    // The static instance when it is a controller of this family, else null.
    static std::shared_ptr<LocalizationControllerBase> Instance();

    Base::Event<>& OnLanguageChange() override { return _onLanguageChange; }
    Base::Event<>& TextComponentsUpdate() { return _textComponentsUpdate; }
    const std::shared_ptr<ILocalizationFileProvider>& Provider() const { return _provider; }
    // Null before Initialize.
    const CultureNumberFormatter* NumberFormatter() const {
        return _numberFormatter ? &*_numberFormatter : nullptr;
    }

    // Makes the formatter and the manager and raises OnLanguageChange; once.
    void Initialize() override;
    std::string GetValueByKey(std::string_view key) const override;
    // The module providers of `type` first (registration order), then with
    // useMainAsFallback the language file only.
    std::string GetValueByKey(std::string_view key, std::string_view type,
                              bool useMainAsFallback = true) const;
    template <Base::NamedEnum E> std::string GetValueByKey(E key) const {
        return GetValueByKey(Base::NameOf(key));
    }
    template <Base::NamedEnum E>
    std::string GetValueByKey(E key, std::string_view type, bool useMainAsFallback = true) const {
        return GetValueByKey(Base::NameOf(key), type, useMainAsFallback);
    }

    std::vector<std::string> GetLanguagesList() const override { return _provider->GetLanguagesList(); }
    std::vector<std::string> GetLanguagesListUnique() const override {
        return _provider->GetLanguagesListUnique();
    }
    std::vector<LocalizationLanguage> GetLanguages() const { return _provider->GetLanguages(); }
    std::vector<LocalizationLanguage> GetLanguagesUnique() const { return _provider->GetLanguagesUnique(); }
    std::string GetActual() const override { return _provider->GetActualCode(); }
    std::string GetDefault() const override { return _provider->GetDefaultCode(); }
    bool IsExist(std::string_view language) const override { return _provider->IsExist(language); }
    bool IsArabic() const override { return _provider->IsArabic(); }
    bool UseHindu() const override { return _provider->UseHindu(); }
    bool UseHijriCalendar() const override { return _provider->UseHijriCalendar(); }
    void SetLanguage(std::string_view languageCode) override;

    // Refused for null, a provider without language files, a missing type or
    // name, and a second provider of the same type and name.
    bool TryAddAdditionalProvider(std::shared_ptr<IAdditionalLocalizationProvider> provider);
    bool TryRemoveProvider(std::string_view type);
    bool TryRemoveProvider(std::string_view type, std::string_view providerName);
    bool HasProvider(std::string_view type) const;
    bool HasProvider(std::string_view type, std::string_view providerName) const;

    void UpdateTextComponents() { _textComponentsUpdate.Invoke(); }
    std::string GetActualFileCode() const { return _provider->GetActualFileCode(); }
    std::vector<std::string> GetAllFileCodes() const { return _provider->GetAllFileCodes(); }

protected:
    bool _isInitialized = false;

private:
    std::shared_ptr<ILocalizationFileProvider> _provider;
    std::optional<CultureNumberFormatter> _numberFormatter;
    AdditionalProvidersManager _providersManager;
    Base::Event<> _onLanguageChange;
    Base::Event<> _textComponentsUpdate;
};

// The program's controller: Initialize makes it the static instance.
class LocalizationController final : public LocalizationControllerBase {
public:
    using LocalizationControllerBase::LocalizationControllerBase;

    // The static instance when it is a LocalizationController, else null.
    static std::shared_ptr<LocalizationController> Instance();
    void Initialize() override;
};

} // namespace Corvane::Localization
