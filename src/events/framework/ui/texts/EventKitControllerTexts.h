#pragma once

#include "events/framework/ui/texts/EventKitTexts.h"

#include <filesystem>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

// The module's texts and sounds (see EventKitTexts) reached through its root
// `Controller`: its Localization() and Sounds(). The module keeps where an
// event's package bytes are. `Controller` must be complete where the
// module's texts are made. Main thread; the controller outlives it once
// bound.
template <class Registrations, class Controller>
class EventKitControllerTexts : public EventKitTexts<Registrations> {
public:
    // Until bound nothing is registered.
    void Bind(Controller& controller, std::filesystem::path assets = {}) {
        _controller = &controller;
        this->_assets = std::move(assets);
    }

protected:
    using EventKitTexts<Registrations>::EventKitTexts;

    SubControllerLocalization* Texts() const final {
        return _controller ? _controller->Localization() : nullptr;
    }
    CommonEventSoundsControllerSimple* Sounds() const final {
        return _controller ? &_controller->Sounds() : nullptr;
    }

    Controller* _controller = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core
