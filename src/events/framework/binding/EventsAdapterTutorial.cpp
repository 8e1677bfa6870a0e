#include "events/framework/binding/EventsAdapterTutorial.h"

namespace Corvane::Tallyrun::Events::Binding {

EventsAdapterTutorial::EventsAdapterTutorial(std::shared_ptr<Data::UserProfileManager> profile)
    : _profile(std::move(profile)) {
    if (IsTutorialCompleted()) {
        return;
    }
    _watch = _profile->PropertyChanged.Subscribe([this](const auto&, std::string_view) {
        if (IsTutorialCompleted()) {
            // The handler's own token: dropping it inside the call is safe,
            // the event list is copied on write.
            _watch = {};
            _tutorialCompleted.Invoke();
        }
    });
}

} // namespace Corvane::Tallyrun::Events::Binding
