#pragma once

#include "base/Subscription.h"
#include "ui/elements/me_window/MeWindowController.h"

#include <memory>

namespace Corvane::Tallyrun::ModulesImplementation {

class MeWindowAppStateSender;

// The game's Me window: the kit's, watching the support desk. A first
// positive unread count sets the profile's flag and lays the list out again,
// so the Tickets entry shows from then on; the app's contact-support request
// opens the help centre. The count may be raised on any thread: it is
// handled on the main thread.
class MeWindowControllerExtended final : public UiElements::MeWindowController {
public:
    // The sender must be the game's MeWindowAppStateSender.
    void Open(const UiElements::MeWindowSettings& settings) override;
    // True while one of the window's pages is open.
    bool HasOpenedContent() const;

protected:
    void OnShow(bool playAnimation, std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnUnreadMessagesCount(std::int32_t count);

    std::shared_ptr<MeWindowAppStateSender> _gameSender;
    Base::Subscription _unreadCount;
    Base::Subscription _contactSupport;
    // Lets a count queued for the main thread find the window gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::ModulesImplementation
