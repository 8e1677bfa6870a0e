#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/banners/EventKitControllerBanner.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardBannerGradients;
class PostcardController;
class PostcardEvent;

// The postcard event's card in the main menu's banner strip: its header,
// title, a countdown to the event's finish and a play button that takes
// presses only while the event is Active. Showing it tells the event it was
// seen (the holder's show animation plays until the event records that);
// once the event is Finished the button goes off and the countdown hides.
// Every part but the rectangle is optional. Main thread.
class PostcardEventBanner final : public Core::EventKitControllerBanner<PostcardController> {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardEventBanner>& d);

    PostcardEventBanner() { _bannerType = "postcard_banner"; }

    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedHeader;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedTitle;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedButton;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<PostcardBannerGradients> _gradients;

    void Configure(IEventBannerHolder& holder, std::uint32_t eventId) override;
    void OnFocusChanged(bool isFocus) override;
    void Show(std::function<void()> onDone) override;
    void Hide(std::function<void()> onDone) override;

private:
    void OnStateChanged();
    void ConfigureTimers();
    void OnClick() override;
};

} // namespace Corvane::Tallyrun::Events::Postcard
