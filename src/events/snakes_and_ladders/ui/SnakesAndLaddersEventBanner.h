#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/banners/EventBannerBase.h"
#include "events/snakes_and_ladders/ui/screen/SnakesAndLaddersCountdown.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class Button;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
class CommonEventsThemedColorList;
class CommonEventsThemedStateList;
class CommonUiTimer;
} // namespace Corvane::Tallyrun::Events::Core

// The board race's card in the main menu's banner strip: the event's themed
// texts, a countdown to its end, the player's dice and leaderboard place; a
// tap opens the event. The countdown and the dice show only while the event
// runs and its finish date has not come. Every part but the rectangle is
// optional. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class ISnakesAndLaddersBannerEvent;
class SnakesAndLaddersBannerDicesCounter;
class SnakesAndLaddersBannerPlace;

class SnakesAndLaddersEventBanner final : public Core::EventBannerBase {
public:
    // The event of an id, asked at each use; null once it has gone.
    using EventSource = std::function<std::shared_ptr<ISnakesAndLaddersBannerEvent>(std::uint32_t eventId)>;

    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersEventBanner>& d);

    Engine::Handle<Engine::RectTransform> _rt;
    std::string _bannerType;
    Engine::Handle<Core::CommonEventsThemedColorList> _colorList;
    Engine::Handle<Core::CommonEventsThemedStateList> _stateList;
    Engine::Handle<SnakesAndLaddersBannerDicesCounter> _dices;
    Engine::Handle<SnakesAndLaddersBannerPlace> _place;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedHeader;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedTitle;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedButton;
    Engine::Handle<Engine::Button> _button;
    EventSource _events;

    std::string BannerType() const override { return _bannerType; }
    void Configure(IEventBannerHolder& holder, std::uint32_t eventId) override;
    void OnFocusChanged(bool isFocus) override;
    void Show(std::function<void()> onDone) override;
    // Any hide ends the event's banner for good (the event's rule).
    void Hide(std::function<void()> onDone) override;

    bool IsTimerHidden() const { return _isTimerHidden; }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ISnakesAndLaddersBannerEvent> Event() const;
    void ConfigureTimers(ISnakesAndLaddersBannerEvent& ev);
    void ConfigureDices(ISnakesAndLaddersBannerEvent& ev);
    void TimerElapsed();
    void OnEventStateChanged();
    void OnClick();

    SnakesAndLaddersCountdown _countdown;
    bool _isTimerHidden = false;
    bool _isInternalSubscribed = false;
    Base::Subscription _stateChanged;
    Base::Subscription _click;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
