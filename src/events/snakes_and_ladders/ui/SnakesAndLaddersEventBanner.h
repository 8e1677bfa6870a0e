#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/banners/EventKitEventBanner.h"
#include "events/framework/ui/timer/EventKitCountdown.h"
#include "events/snakes_and_ladders/ui/ISnakesAndLaddersBannerEvent.h"

#include <functional>

namespace Corvane::Tallyrun::Events::Core {
class CommonEventsThemedColorList;
class CommonEventsThemedStateList;
} // namespace Corvane::Tallyrun::Events::Core

// The board race's card in the main menu's banner strip: the event's themed
// texts, a countdown to its end, the player's dice and leaderboard place; a
// tap opens the event. The countdown and the dice show only while the event
// runs and its finish date has not come. Every part but the rectangle is
// optional. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersBannerDicesCounter;
class SnakesAndLaddersBannerPlace;

class SnakesAndLaddersEventBanner final : public Core::EventKitEventBanner<ISnakesAndLaddersBannerEvent> {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersEventBanner>& d);

    Engine::Handle<Core::CommonEventsThemedColorList> _colorList;
    Engine::Handle<Core::CommonEventsThemedStateList> _stateList;
    Engine::Handle<SnakesAndLaddersBannerDicesCounter> _dices;
    Engine::Handle<SnakesAndLaddersBannerPlace> _place;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedHeader;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedTitle;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedButton;

    void Configure(IEventBannerHolder& holder, std::uint32_t eventId) override;
    void Show(std::function<void()> onDone) override;
    // Any hide ends the event's banner for good (the event's rule).
    void Hide(std::function<void()> onDone) override;

    bool IsTimerHidden() const { return _isTimerHidden; }

protected:
    void OnDestroy() override;

private:
    void ConfigureTimers(ISnakesAndLaddersBannerEvent& ev);
    void ConfigureDices(ISnakesAndLaddersBannerEvent& ev);
    void TimerElapsed();
    void OnEventStateChanged();
    void OnClick() override;

    Core::EventKitCountdown _countdown;
    bool _isTimerHidden = false;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
