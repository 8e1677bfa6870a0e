#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Localization {

// Text lookup in the current language. The one live controller is also
// reachable statically through Instance(), for static helpers that have no
// container at hand; until one is installed, Instance() is null.
class ILocalizationController {
public:
    virtual ~ILocalizationController() = default;

    // The text of `key` in the current language (the language file first,
    // then texts that modules added); none when the key has no text.
    virtual std::optional<std::string> GetValueByKey(std::string_view key) const = 0;

    // Installs the controller and returns the one it replaces; null uninstalls.
    static std::shared_ptr<ILocalizationController>
    SetInstance(std::shared_ptr<ILocalizationController> controller) {
        return TheSlot().exchange(std::move(controller));
    }
    static std::shared_ptr<ILocalizationController> Instance() { return TheSlot().load(); }

private:
    static std::atomic<std::shared_ptr<ILocalizationController>>& TheSlot() {
        static std::atomic<std::shared_ptr<ILocalizationController>> slot;
        return slot;
    }
};

} // namespace Corvane::Localization
