#pragma once

#include <memory>

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::Events::Core {
class EventsController;
class IEventsFramework;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Core::Gallery {

// The events framework the gallery's events pages run on: a controller over
// the gallery's texts with the sample event's looks. The framework has one
// controller a runtime (a later one has no parts and stays disabled), and a
// screenshot run keeps a hidden page's services while the next page shows,
// so the pages share the controller this made for as long as one holds it.
class SampleFramework {
public:
    std::shared_ptr<IEventsFramework>
    Framework(std::shared_ptr<Localization::LocalizationControllerBase> localization);

private:
    std::weak_ptr<EventsController> _controller;
};

} // namespace Corvane::Tallyrun::Events::Core::Gallery
