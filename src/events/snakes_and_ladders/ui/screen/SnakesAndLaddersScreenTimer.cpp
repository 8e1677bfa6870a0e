#include "events/snakes_and_ladders/ui/screen/SnakesAndLaddersScreenTimer.h"

#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersScreenTimer::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenTimer>& d) {
    d.Base<Core::EventKitScreenTimer>();
}

void SnakesAndLaddersScreenTimer::Initialize(SnakesAndLaddersScreenTimerSource source) {
    _source = std::move(source);
    Countdown().Initialize(_timer, Constants::Common::EventTypeId, _source.EventId, "um_snl_timer",
                           _source.Texts);
}

void SnakesAndLaddersScreenTimer::OnShow() {
    // A time-out ends the countdown; the last cell leaves it to the screen,
    // which hides it after the cup.
    Show(_source.StateChanged, _source.IsTimedOut, _source.FinishDate ? _source.FinishDate() : 0,
         _source.Timers);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
