/*
 * Ties the Me window to the hooks carried by its sender: the support desk and the app. Open keeps
 * the sender, and OnShow, OnSubscribe and the count handler dereference it, so Open has to run
 * first. Counts come both from OnShow's direct read and from the subscription, and both paths end
 * in OnUnreadMessagesCount.
 */
#include "menus/me/MeWindowControllerExtended.h"

#include "base/Exceptions.h"
#include "core/api/IVaneAppController.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "menus/me/MeWindowAppStateSender.h"
#include "platform/api/IVaneZendesk.h"
#include "ui/windows/AbstractWindowContent.h"

namespace Corvane::Tallyrun::ModulesImplementation {

void MeWindowControllerExtended::Open(const UiElements::MeWindowSettings& settings) {
    // A null sender and one of another type both give null here, so both throw before the base
    // class opens.
    _gameSender = std::dynamic_pointer_cast<MeWindowAppStateSender>(settings.AppStateSender);
    if (!_gameSender)
        throw Base::ArgumentNullException("AppStateSender");
    MeWindowController::Open(settings);
}

bool MeWindowControllerExtended::HasOpenedContent() const {
    const UiElements::MeWindowElementModelPtr& current = CurrentModel();
    return current && current->Content() && current->Content()->gameObject()->activeSelf();
}

void MeWindowControllerExtended::OnShow(bool playAnimation, std::function<void()> onComplete) {
    if (const auto& desk = _gameSender->Hooks().SupportDesk) {
        desk->RequestUnreadMessagesCount();
        // The count the desk already holds is handled at once, without waiting for the answer to
        // the request.
        OnUnreadMessagesCount(desk->MessagesCount());
    }
    MeWindowController::OnShow(playAnimation, std::move(onComplete));
}

void MeWindowControllerExtended::OnSubscribe() {
    MeWindowController::OnSubscribe();
    const MeWindowHooks& hooks = _gameSender->Hooks();
    if (hooks.SupportDesk) {
        _unreadCount = hooks.SupportDesk->UpdateMessagesCount().Subscribe(
            [this, alive = std::weak_ptr<int>(_alive)](std::int32_t count) {
                // The queued call touches the window only after alive locks, so a count that runs
                // after the window's destruction is dropped.
                Core::GamehostMainThreadDispatcher::EnqueueStatic([this, alive, count] {
                    if (alive.lock())
                        OnUnreadMessagesCount(count);
                });
            });
    }
    if (hooks.App) {
        _contactSupport = hooks.App->ContactSupport().Subscribe([desk = hooks.SupportDesk] {
            if (desk)
                desk->ShowHelpCenter(0);
        });
    }
}

void MeWindowControllerExtended::OnUnsubscribe() {
    _unreadCount = {};
    _contactSupport = {};
    MeWindowController::OnUnsubscribe();
}

void MeWindowControllerExtended::OnUnreadMessagesCount(std::int32_t count) {
    const MeWindowHooks& hooks = _gameSender->Hooks();
    // Once the flag reads as set, later counts stop here, so the list isn't laid out again for
    // each message.
    if (count <= 0 || !hooks.HasReceivedZendeskMessages || hooks.HasReceivedZendeskMessages())
        return;
    if (hooks.SetReceivedZendeskMessages)
        hooks.SetReceivedZendeskMessages();
    _gameSender->RequestUpdateInvoke();
}

} // namespace Corvane::Tallyrun::ModulesImplementation
