#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>

namespace Corvane::UiElements {
class UIGradient;
}

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestController;

// The banner's active view's background: the event's own theme colours of
// `_colorKeyTop` and `_colorKeyBottom` (part 0, no fallbacks) from top to
// bottom. Only when both are found does it show (the gradient and its
// picture are on); else it stays as it was. Read again at every change of
// the module's themes until destroyed. Main thread; the controller outlives
// it.
class CrocoQuestEventBannerGradient final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestEventBannerGradient>& d);

    Engine::Handle<UiElements::UIGradient> _gradient;
    std::string _colorKeyTop = "um_ev_croco_banner_gradient_top";
    std::string _colorKeyBottom = "um_ev_croco_banner_gradient_bottom";

    void Configure(CrocoQuestController& controller, std::uint32_t eventId);

protected:
    void OnDestroy() override { _themeChanged.Reset(); }

private:
    void SetColors();

    CrocoQuestController* _controller = nullptr;
    std::uint32_t _eventId = 0;
    Base::Subscription _themeChanged;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
