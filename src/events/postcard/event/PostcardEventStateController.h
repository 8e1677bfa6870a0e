#pragma once

#include "base/Subscription.h"
#include "events/framework/common/CommonEventFinishConditions.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/common/CommonEventTerminator.h"
#include "events/postcard/event/IPostcardEventStateHost.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::Events::Postcard {

// The time-out timer and the watch on the progress's completion.
using PostcardEventFinishConditions = Core::CommonEventFinishConditions<PostcardFinishReason>;

// One postcard event's life: waiting for its start conditions, stamping its
// start, launching once its four packages are registered, finishing by
// time-out or completion (a completion after a time-out turns it into a
// win), the finish popup once, and the end, which runs once whatever asks
// for it. Terminated 48 hours after the finish at the latest. Each saved
// step writes the common record. Timers may fire inside the calls that set
// them up, so every step checks the state it expects. Main thread.
class PostcardEventStateController {
public:
    static constexpr std::uint32_t TerminateAfterSeconds = 172'800;

    struct Deps {
        IPostcardEventStateHost& Host;
        Core::CommonEventStartConditions& StartConditions;
        Core::CommonEventTerminator& Terminator;
        PostcardEventFinishConditions& FinishConditions;
        // Unix seconds of the local clock.
        std::function<std::uint32_t()> Now;
    };

    explicit PostcardEventStateController(Deps deps) : _deps(std::move(deps)) {}

    // Enters the state of the meta; `onStateChanged` raises the event's change.
    void Initialize(std::function<void()> onStateChanged);
    // After each package registration.
    void TryLaunch();
    // After start conditions reached by another road (a config update, sync).
    void AfterConditionsReached(bool isOnInitialize);
    void OnBannerShown();
    void OnBannerHide();
    void OnPromoPopupOpen();
    void OnPromoPopupClosed() { _isOpenPromoPopup = false; }
    void OnFinishPopupOpen();
    void OnFinishPopupClosed();
    void SetOpenState(bool isOpen) { _isOpen = isOpen; }

    bool IsOpen() const { return _isOpen; }
    bool IsOpenPromoPopup() const { return _isOpenPromoPopup; }
    bool IsOpenFinishPopup() const { return _isOpenFinishPopup; }
    bool IsTerminated() const { return _isTerminated; }

private:
    PostcardEventMetaData& Meta() { return _deps.Host.Meta(); }
    bool Has(PostcardEventFlags flag) { return Meta().HasFlag(flag); }
    std::uint32_t FinishDate() { return Meta().StartDate + Meta().Duration; }
    void InitializeIdle();
    void InitializeActive();
    void InitializeFinished();
    void OnConditionsReached();
    void OnFinishReached(PostcardFinishReason reason);
    void OnTerminated();
    void SetFinished(PostcardFinishReason reason);
    void StartCheckComplete();
    void FinishWithoutUi();
    void TerminateInternal();
    void StateChanged() const {
        if (_onStateChanged) {
            _onStateChanged();
        }
    }

    Deps _deps;
    std::function<void()> _onStateChanged;
    Base::Subscription _conditionsReached;
    bool _isOpen = false;
    bool _isOpenPromoPopup = false;
    bool _isOpenFinishPopup = false;
    bool _isTerminated = false;
};

} // namespace Corvane::Tallyrun::Events::Postcard
