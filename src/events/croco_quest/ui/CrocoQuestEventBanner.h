#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/banners/EventBannerBase.h"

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

// The croco quest's card in the main menu's banner strip: the event's title,
// its countdown and a play button. Every part but the rectangle is
// optional. Main thread.
class CrocoQuestEventBanner final : public Core::EventBannerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestEventBanner>& d);

    Engine::Handle<Engine::RectTransform> _rt;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedTitle;
    Engine::Handle<Core::CommonUiTimer> _timer;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Core::CommonEventsLocalizedTextText> _localizedButton;

    std::string BannerType() const override { return "croco_banner"; }

protected:
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
