#pragma once

#include "base/Subscription.h"
#include "events/croco_quest/event/ICrocoEventStateHost.h"
#include "events/framework/common/CommonEventFinishConditions.h"
#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/common/CommonEventTerminator.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The time-out timer and the watch on the progress's completion.
using CrocoQuestEventFinishConditions = Core::CommonEventFinishConditions<CrocoQuestFinishReason>;

// StartDate + Duration, saturated at the last 32-bit date: a duration near
// 2^32 must not wrap into an end already past.
std::uint32_t CrocoQuestFinishDate(const CrocoQuestEventMetaData& meta);

// Why the event screen may not open now, the first failing test in the
// order the screen opener reports them; none when it may.
std::optional<std::string_view> CrocoQuestScreenRefusal(const CrocoQuestEventMetaData& meta,
                                                        bool isTerminated);

// One event's life: waiting for its start conditions, launching once its
// packages are registered, finishing by time-out or completion (a race won
// by the one game counted after the time-out upgrades the finish to
// Complete, in the run of the time-out only), and the termination, which
// runs once whatever asks for it. Timers already due fire inside their
// set-up, so every step checks the state it expects. Main thread.
class CrocoQuestEventStateController {
public:
    struct Deps {
        ICrocoEventStateHost& Host;
        Core::CommonEventStartConditions& StartConditions;
        Core::CommonEventTerminator& Terminator;
        CrocoQuestEventFinishConditions& FinishConditions;
    };

    explicit CrocoQuestEventStateController(Deps deps) : _deps(deps) {}

    void Initialize(std::function<void()> onStateChanged);
    // Each time a package registers.
    void TryLaunch();
    void SetOpenState(bool isOpen) { _isOpen = isOpen; }
    void SetOpenStatePause(bool isOpen) { _isOpenPausePopup = isOpen; }
    void OnBannerShown();
    void OnBannerHide();
    void OnFinishPopupOpenFromStartScreen();
    void OnFinishPopupOpenFromWinScreen();
    void OnFinishPopupOpenFromEventScreen();
    void OnFinishPopupClosedFromStartScreen();
    void OnFinishPopupClosedFromWinScreen();
    void OnFinishPopupClosedFromEventScreen() {}

    bool IsOpen() const { return _isOpen; }
    bool IsOpenFinishPopup() const { return _isOpenFinishPopup; }
    bool IsTerminated() const { return _isTerminated; }

private:
    CrocoQuestEventMetaData& Meta() { return _deps.Host.Meta(); }
    void InitializeIdle();
    void AfterConditionsReached(bool isOnInitialize);
    void InitializeFinished();
    void OnConditionsReached();
    void OnFinishReached(CrocoQuestFinishReason reason);
    void OnTerminated();
    void SetFinished(CrocoQuestFinishReason reason);
    void FinishWithoutUi();
    void TerminateInternal();
    void StartCheckComplete();
    void StateChanged() const {
        if (_onStateChanged) {
            _onStateChanged();
        }
    }

    Deps _deps;
    std::function<void()> _onStateChanged;
    Base::Subscription _conditionsReached;
    bool _isOpen = false;
    bool _isOpenFinishPopup = false;
    bool _isOpenPausePopup = false;
    bool _isTerminated = false;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
