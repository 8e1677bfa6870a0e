#pragma once

#include "events/framework/common/EventKitStateMachine.h"
#include "events/postcard/event/IPostcardEventStateHost.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::Events::Postcard {

// The time-out timer and the watch on the progress's completion.
using PostcardEventFinishConditions = Core::CommonEventFinishConditions<PostcardFinishReason>;

using PostcardEventStateMachine =
    Core::EventKitStateMachine<PostcardEventMetaData, IPostcardEventParts, PostcardGeneralState,
                               PostcardFinishReason, PostcardEventFlags>;

// One postcard event's life: stamping its start once, launching its banner
// and then its full UI once its four packages are registered, the finish
// popup once, and the end. An event that reached its start by sync waits
// for its own conditions again; one whose config holds the impossible
// condition stays unlaunched. Terminated 48 hours after the finish at the
// latest. Main thread.
class PostcardEventStateController final : public PostcardEventStateMachine {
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

    explicit PostcardEventStateController(Deps deps);

    void TryLaunch() override;
    // After start conditions reached by another road (a config update, sync).
    using PostcardEventStateMachine::AfterConditionsReached;
    void OnPromoPopupOpen();
    void OnPromoPopupClosed() { _isOpenPromoPopup = false; }
    void OnFinishPopupOpen() { OnFinishPopupOpenFromStartScreen(); }
    void OnFinishPopupClosed() { OnFinishPopupClosedFromStartScreen(); }

    bool IsOpenPromoPopup() const { return _isOpenPromoPopup; }

private:
    void InitializeActive() override;
    void InitializeIdlePassed() override;
    void OnConditionsConfirmed() override { Meta().ClearFlag(PostcardEventFlags::ConditionsPassedFromSync); }
    void ShowFinishPopup() override {
        _host.ClosePromoPopup();
        _host.RequestShowPopups();
    }
    void ShowLaunched() override;
    void EndEvent() override;

    IPostcardEventStateHost& _host;
    bool _isOpenPromoPopup = false;
};

} // namespace Corvane::Tallyrun::Events::Postcard
