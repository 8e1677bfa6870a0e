#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/banners/EventKitControllerBanner.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestController;
class CrocoQuestEvent;
class CrocoQuestEventBannerGradient;

// The croco quest's card in the main menu's banner strip, in one of two
// views: active (the title and a countdown to the event's end) while the
// race can be played or once it is over, pause (a countdown to the end of
// the retry) while a lost game's retry runs. The view follows the retry and
// the event's state once the banner was shown. The play button takes
// presses only while the event is active: it opens the event screen, or
// during the retry the pause popup. Showing the banner tells the event it
// was seen; its first show plays the holder's first-show animation. A
// terminated event's banner hides at once. Every part but the rectangle is
// optional. Main thread.
class CrocoQuestEventBanner final : public Core::EventKitControllerBanner<CrocoQuestController> {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestEventBanner>& d);

    CrocoQuestEventBanner() { _bannerType = "croco_banner"; }

    Engine::Handle<Engine::GameObject> _stateActive;
    // The active view's background in the event's theme colours.
    Engine::Handle<CrocoQuestEventBannerGradient> _background;
    Engine::Handle<Engine::GameObject> _statePause;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedTitle;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedPauseTitle;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Core::CommonUiTimer> _pauseTimer;
    Engine::Handle<Engine::RectTransform> _buttonRt;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedButton;
    // The play button is never narrower than this, and as wide as its text
    // and twice the offset.
    float _minButtonWidth = 72;
    float _buttonTextOffset = 10;

    void Configure(IEventBannerHolder& holder, std::uint32_t eventId) override;
    void Show(std::function<void()> onDone) override;
    void Hide(std::function<void()> onDone) override;
    // Picks the view for the event's state now.
    void SetState();
    bool IsActiveView() const { return _isActiveView; }

private:
    void OnClick() override;
    void UpdateButtonSize();

    bool _isActiveView = true;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
