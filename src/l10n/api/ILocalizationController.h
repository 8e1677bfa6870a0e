#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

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
        Slot& slot = TheSlot();
        const std::lock_guard lock(slot.Mutex);
        slot.Controller.swap(controller);
        return controller;
    }
    static std::shared_ptr<ILocalizationController> Instance() {
        Slot& slot = TheSlot();
        const std::lock_guard lock(slot.Mutex);
        return slot.Controller;
    }

private:
    struct Slot {
        std::mutex Mutex;
        std::shared_ptr<ILocalizationController> Controller;
    };
    static Slot& TheSlot() {
        static Slot slot;
        return slot;
    }
};

} // namespace Corvane::Localization
