/*
 * Shows the board time as text: Subscribe ties the label to the manager's time event, the seconds
 * of each event pass through FormatSeconds, and UnSubscribe cuts the tie.
 */
#include "app/screens/Timer.h"

#include "base/Format.h"
#include "engine/text/TextComponent.h"
#include "records/game/GameTimeManager.h"

namespace Corvane::Tallyrun {

void Timer::DescribeCopy(Engine::CopyDescription<Timer>& d) {
    d.Base<Engine::Behaviour>().Reference(&Timer::_timeText);
}

std::string Timer::FormatSeconds(std::int32_t seconds) {
    // 125 seconds split into 2 and 5, shown as "02:05".
    return Base::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

void Timer::Subscribe(Data::GameTimeManager& gameTimeManager) {
    _gameTimeManager = &gameTimeManager;
    _subscription = gameTimeManager.ChangeTimeOnBoard.Subscribe([this](std::int32_t seconds) {
        // The label is looked up at each event; without one the event is ignored.
        if (Engine::TextComponent* text = _timeText.Get()) {
            text->SetText(FormatSeconds(seconds));
        }
    });
}

void Timer::UnSubscribe() {
    _subscription.Reset();
    _gameTimeManager = nullptr;
}

} // namespace Corvane::Tallyrun
