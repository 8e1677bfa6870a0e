#pragma once

#include "base/Event.h"
#include "core/runtime/Runtime.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Localization {

// Text lookup in the current language and the language switch. The one live
// controller is also reachable statically through Instance() (the current
// runtime's), for static helpers that have no container at hand; until one is
// installed, Instance() is null. Main thread only (subscriptions may come from any
// thread).
class ILocalizationController {
public:
    virtual ~ILocalizationController() = default;

    // Raised once by Initialize and after every effective language switch.
    virtual Base::Event<>& OnLanguageChange() = 0;
    // Runs once; later calls do nothing.
    virtual void Initialize() = 0;
    // The text of `key` in the current language (the language file first,
    // then texts that modules added); the empty text when nobody has it.
    virtual std::string GetValueByKey(std::string_view key) const = 0;
    // Every code of every language file, file after file.
    virtual std::vector<std::string> GetLanguagesList() const = 0;
    // The main code of each language file.
    virtual std::vector<std::string> GetLanguagesListUnique() const = 0;
    // The current and the default language codes; empty before a choice.
    virtual std::string GetActual() const = 0;
    virtual std::string GetDefault() const = 0;
    // Some language file lists exactly this code.
    virtual bool IsExist(std::string_view language) const = 0;
    // The current language is written right to left.
    virtual bool IsArabic() const = 0;
    virtual bool UseHindu() const = 0;
    virtual bool UseHijriCalendar() const = 0;
    // Ignores an empty code and the current one; any other code switches
    // (to the default language when no file has it) and raises OnLanguageChange.
    virtual void SetLanguage(std::string_view languageCode) = 0;

    // Installs the controller and returns the one it replaces; null uninstalls.
    static std::shared_ptr<ILocalizationController>
    SetInstance(std::shared_ptr<ILocalizationController> controller) {
        return TheSlot().exchange(std::move(controller));
    }
    static std::shared_ptr<ILocalizationController> Instance() { return TheSlot().load(); }

private:
    // The current runtime's.
    static std::atomic<std::shared_ptr<ILocalizationController>>& TheSlot() {
        return Core::ServiceSlot<ILocalizationController>();
    }
};

} // namespace Corvane::Localization
