#pragma once

#include "events/croco_quest/event/ICrocoEventStateHost.h"
#include "events/framework/common/EventKitStateMachine.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The time-out timer and the watch on the progress's completion.
using CrocoQuestEventFinishConditions = Core::CommonEventFinishConditions<CrocoQuestFinishReason>;

// StartDate + Duration, saturated at the last 32-bit date.
std::uint32_t CrocoQuestFinishDate(const CrocoQuestEventMetaData& meta);

// Why the event screen may not open now, the first failing test in the
// order the screen opener reports them; none when it may.
std::optional<std::string_view> CrocoQuestScreenRefusal(const CrocoQuestEventMetaData& meta,
                                                        bool isTerminated);

using CrocoQuestEventStateMachine =
    Core::EventKitStateMachine<CrocoQuestEventMetaData, ICrocoEventParts, CrocoQuestGeneralState,
                               CrocoQuestFinishReason, CrocoQuestEventFlags>;

// One race's life (a race won by the one game counted after the time-out
// upgrades the finish to Complete, in the run of the time-out only). A
// launch always asks for the pending popup; the end closes the open popups
// and screen through the host. Main thread.
class CrocoQuestEventStateController final : public CrocoQuestEventStateMachine {
public:
    struct Deps {
        ICrocoEventStateHost& Host;
        Core::CommonEventStartConditions& StartConditions;
        Core::CommonEventTerminator& Terminator;
        CrocoQuestEventFinishConditions& FinishConditions;
    };

    explicit CrocoQuestEventStateController(Deps deps);

    void SetOpenStatePause(bool isOpen) { _isOpenPausePopup = isOpen; }

private:
    void ShowFinishPopup() override { _host.RequestShowPopup(); }
    void ShowLaunched() override;
    void EndEvent() override;

    ICrocoEventStateHost& _host;
    bool _isOpenPausePopup = false;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
