/*
 * Looks texts up through the main file provider and the module providers, and carries a language
 * switch to all of them. Initialize must run before the number formatter exists; from then on
 * every switch reconfigures it before listeners are told, so that they see texts and number
 * formats of the same language.
 */
#include "l10n/LocalizationControllerBase.h"

#include "base/Exceptions.h"

namespace Corvane::Localization {

LocalizationControllerBase::LocalizationControllerBase(std::shared_ptr<ILocalizationFileProvider> provider)
    : _provider(std::move(provider)) {
    // The member is tested, not the parameter, which is empty after the move. The other methods
    // rely on this check and use _provider without testing it.
    if (!_provider) {
        throw Base::ArgumentNullException("localizationFileProvider");
    }
}

std::shared_ptr<LocalizationControllerBase> LocalizationControllerBase::Instance() {
    return std::dynamic_pointer_cast<LocalizationControllerBase>(ILocalizationController::Instance());
}

void LocalizationControllerBase::Initialize() {
    if (_isInitialized) {
        return;
    }
    _numberFormatter.emplace(_provider.get());
    _numberFormatter->ConfigureCultureInfo();
    _onLanguageChange.Invoke();
    _isInitialized = true;
}

// The main provider wins over the modules: a key found in both reads with the main text.
std::string LocalizationControllerBase::GetValueByKey(std::string_view key) const {
    if (const std::string* text = _provider->TryGetValue(key)) {
        return *text;
    }
    for (const auto& provider : _providersManager.Providers()) {
        if (const std::string* text = provider->TryGetValue(key)) {
            return *text;
        }
    }
    // A key no language has reads as itself, so that its control still
    // says what it is.
    return std::string(key);
}

// Here the order is reversed, so a module can override a main text for its own type. A key found
// nowhere gives an empty string, not the key, unless the main fallback is on and the provider
// shows keys.
std::string LocalizationControllerBase::GetValueByKey(std::string_view key, std::string_view type,
                                                      bool useMainAsFallback) const {
    for (const auto& provider : _providersManager.ProvidersOf(type)) {
        if (const std::string* text = provider->TryGetValue(key)) {
            return *text;
        }
    }
    if (useMainAsFallback) {
        if (const std::string* text = _provider->TryGetValue(key)) {
            return *text;
        }
        if (_provider->ShowsKeys()) {
            return std::string(key);
        }
    }
    return {};
}

void LocalizationControllerBase::SetLanguage(std::string_view languageCode) {
    // Asking for the language already in use changes nothing and raises no event.
    if (languageCode.empty() || languageCode == _provider->GetActualCode()) {
        return;
    }
    _provider->SetActualLocalization(languageCode);
    for (const auto& provider : _providersManager.Providers()) {
        provider->SetLanguageCode(languageCode);
    }
    // Before Initialize there is no formatter to update; Initialize configures it from the
    // language the provider has by then.
    if (_numberFormatter) {
        _numberFormatter->ConfigureCultureInfo();
    }
    _onLanguageChange.Invoke();
}

bool LocalizationControllerBase::TryAddAdditionalProvider(
    std::shared_ptr<IAdditionalLocalizationProvider> provider) {
    // The null test must stay first, as the second test calls the provider.
    if (!provider || !provider->HasAnyLanguageFile()) {
        return false;
    }
    return _providersManager.AddProvider(std::move(provider));
}

bool LocalizationControllerBase::TryRemoveProvider(std::string_view type) {
    return _providersManager.RemoveProviders(type);
}

bool LocalizationControllerBase::TryRemoveProvider(std::string_view type, std::string_view providerName) {
    return _providersManager.RemoveProvider(type, providerName);
}

bool LocalizationControllerBase::HasProvider(std::string_view type) const {
    return _providersManager.HasProvider(type);
}

bool LocalizationControllerBase::HasProvider(std::string_view type, std::string_view providerName) const {
    return _providersManager.HasProvider(type, providerName);
}

std::shared_ptr<LocalizationController> LocalizationController::Instance() {
    return std::dynamic_pointer_cast<LocalizationController>(ILocalizationController::Instance());
}

void LocalizationController::Initialize() {
    // The instance is set before the base raises OnLanguageChange, so a handler that asks for
    // Instance() finds this controller. shared_from_this needs the controller to be owned by a
    // shared_ptr already and throws std::bad_weak_ptr otherwise. The once-only guard sits in the
    // base, so a second call still sets the instance again.
    ILocalizationController::SetInstance(shared_from_this());
    LocalizationControllerBase::Initialize();
}

} // namespace Corvane::Localization
