#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/banners/EventBannerBase.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class Button;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
class CommonUiTimer;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestController;
class CrocoQuestEvent;

// The croco quest's card in the main menu's banner strip: the event's title,
// a countdown to its finish while it is active, and a play button, which
// reports the click and asks for the event's screen. Showing it tells the
// event its banner was seen. Every part but the rectangle is optional.
// Main thread.
class CrocoQuestEventBanner final : public Core::EventBannerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestEventBanner>& d);

    Engine::Handle<Engine::RectTransform> _rt;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedTitle;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedButton;
    // The module, asked at each use; null: the banner shows its texts only.
    std::function<CrocoQuestController*()> _controller;

    std::string BannerType() const override { return "croco_banner"; }
    void Configure(IEventBannerHolder& holder, std::uint32_t eventId) override;
    void Show(std::function<void()> onDone) override;
    void Hide(std::function<void()> onDone) override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override { _click.Reset(); }

private:
    std::shared_ptr<CrocoQuestEvent> Event() const;
    void OnClick();

    Base::Subscription _click;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
