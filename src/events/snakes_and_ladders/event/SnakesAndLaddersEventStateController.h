#pragma once

#include "events/framework/common/EventKitStateMachine.h"
#include "events/snakes_and_ladders/event/ISnakesAndLaddersEventStateHost.h"

#include <functional>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The time-out timer and the watch on the board's completion.
using SnakesAndLaddersEventFinishConditions = Core::CommonEventFinishConditions<SnakesAndLaddersFinishReason>;

using SnakesAndLaddersEventStateMachine =
    Core::EventKitStateMachine<SnakesAndLaddersEventMetaData, SnakesAndLaddersAnalyticsSource,
                               SnakesAndLaddersGeneralState, SnakesAndLaddersFinishReason,
                               SnakesAndLaddersEventFlags>;

// One race's life, with a restart's new run. A win by the player reaching
// the last cell asks for its popup at once and never turns a time-out into
// a win; the widget counts as seen as much as the banner. The rules on the
// record are SnakesAndLaddersEventMetaDataExt's. Main thread.
class SnakesAndLaddersEventStateController final : public SnakesAndLaddersEventStateMachine {
public:
    struct Deps {
        ISnakesAndLaddersEventStateHost& Host;
        Core::CommonEventStartConditions& StartConditions;
        Core::CommonEventTerminator& Terminator;
        SnakesAndLaddersEventFinishConditions& FinishConditions;
        // Unix seconds of the local clock.
        std::function<std::uint32_t()> Now;
    };

    explicit SnakesAndLaddersEventStateController(Deps deps);

    // The opponents start with the banner's first show.
    void OnBannerShown() {
        _host.LaunchEnemies();
        SnakesAndLaddersEventStateMachine::OnBannerShown();
    }
    void OnWidgetShown();
    void OnRestartPopupOpen();
    void OnRestartPopupClosed() { _isOpenRestartPopup = false; }

    bool IsOpenRestartPopup() const { return _isOpenRestartPopup; }
    // After the end closed the popups and the screen.
    void ClearOpenState() {
        SetOpenState(false);
        SetOpenFinishPopup(false);
        _isOpenRestartPopup = false;
    }

private:
    // The new run keeps the end; the cleared BalanceApplied and the deleted
    // progress file make the next levels validation lay a new board.
    bool InitializeOwnState(SnakesAndLaddersGeneralState state) override;
    bool ChecksEndAtFinish(SnakesAndLaddersFinishReason reason) override {
        return reason == SnakesAndLaddersFinishReason::Timeout;
    }
    bool IsSeenAtFinish(SnakesAndLaddersFinishReason) override {
        return Has(SnakesAndLaddersEventFlags::BannerShown) || Has(SnakesAndLaddersEventFlags::WidgetShown);
    }
    bool CompleteUpgradesTimeout() override { return false; }
    void ShowFinishPopup() override { _host.RequestShowPopup(); }
    void ShowLaunched() override;
    void EndEvent() override {
        _host.TerminateOrRestart();
        ClearOpenState();
    }

    ISnakesAndLaddersEventStateHost& _host;
    bool _isOpenRestartPopup = false;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
