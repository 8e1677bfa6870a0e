#pragma once

#include "events/framework/common/EventKitStateMachine.h"
#include "events/water_sort/event/IWaterSortEventStateHost.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// The time-out timer and the watch on the progress's completion.
using WaterSortEventFinishConditions = Core::CommonEventFinishConditions<WaterSortFinishReason>;

// StartDate + Duration, saturated at the last 32-bit date.
std::uint32_t WaterSortFinishDate(const WaterSortEventMetaDataModel& meta);

// Why the event screen may not open now, the first failing test in the
// order the screen opener reports them; none when it may.
std::optional<std::string_view> WaterSortScreenRefusal(const WaterSortEventMetaDataModel& meta,
                                                       bool isTerminated, bool isCanShowFullUi);

using WaterSortEventStateMachine =
    Core::EventKitStateMachine<WaterSortEventMetaDataModel, WaterSortAnalyticsSource, WaterSortGeneralState,
                               WaterSortFinishReason, WaterSortEventFlags>;

// One event's life. The event screen counts as seen as much as the banner,
// and a completion is always seen; a launch asks for the popup of a
// finished event only. Main thread.
class WaterSortEventStateController final : public WaterSortEventStateMachine {
public:
    struct Deps {
        IWaterSortEventStateHost& Host;
        Core::CommonEventStartConditions& StartConditions;
        Core::CommonEventTerminator& Terminator;
        WaterSortEventFinishConditions& FinishConditions;
    };

    explicit WaterSortEventStateController(Deps deps);

    // Clears the screen mark after the termination closed the screen.
    void ClearOpenState() { SetOpenState(false); }

private:
    bool IsSeenAtLateStart() override {
        return Has(WaterSortEventFlags::BannerShown) || Has(WaterSortEventFlags::ScreenShown);
    }
    bool IsSeenAtFinish(WaterSortFinishReason reason) override {
        return reason != WaterSortFinishReason::Timeout || IsSeenAtLateStart();
    }
    void ShowFinishPopup() override { _host.RequestShowPopup(); }
    void ShowLaunched() override;
    void EndEvent() override { _host.Terminate(); }

    IWaterSortEventStateHost& _host;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
