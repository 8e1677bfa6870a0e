#pragma once

#include "base/Subscription.h"
#include "events/framework/contract/EventsAdapters.h"
#include "records/user/UserProfileManager.h"

#include <memory>

namespace Corvane::Tallyrun::Events::Binding {

// The intro tutorial's state. Only when the tutorial is still open at
// construction does it watch the profile, and it raises TutorialCompleted
// once, at the first change after which the tutorial is complete.
class EventsAdapterTutorial final : public Core::IEventsAdapterTutorial {
public:
    // `profile` is required.
    explicit EventsAdapterTutorial(std::shared_ptr<Data::UserProfileManager> profile);

    bool IsTutorialCompleted() const override { return _profile->Profile().IsTutorialComplete; }
    Base::Event<>& TutorialCompleted() override { return _tutorialCompleted; }
    void Dispose() { _watch = {}; }

private:
    std::shared_ptr<Data::UserProfileManager> _profile;
    Base::Event<> _tutorialCompleted;
    Base::Subscription _watch;
};

} // namespace Corvane::Tallyrun::Events::Binding
