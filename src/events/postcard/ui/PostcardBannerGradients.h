#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/postcard/ui/PostcardPopupContents.h"

#include <cstdint>
#include <string>

namespace Corvane::UiElements {
class UIGradient;
}

namespace Corvane::Tallyrun::Events::Postcard {

// The banner's two-colour gradient in the event's banner theme (part 0, no
// fallbacks): one solid colour when the theme's state `_keyStateSolid` is on,
// else top and bottom. A colour the theme lacks is transparent black. The
// colours are read again whenever the app's theme changes, until destroyed.
class PostcardBannerGradients final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardBannerGradients>& d);

    Engine::Handle<UiElements::UIGradient> _gradient;
    bool _isColoring = true;
    std::string _keyColorTop = "um_ev_postcard_banner_gradient_top";
    std::string _keyColorBottom = "um_ev_postcard_banner_gradient_bottom";
    std::string _keyStateSolid = "um_ev_postcard_banner_solid";
    std::string _keyColorSolid = "um_ev_postcard_banner_color_solid";
    PostcardThemesSource _themes;

    // Nothing when colouring is off.
    void Initialize(std::uint32_t eventId);
    void Refresh();

protected:
    void OnDestroy() override { _themeChanged.Reset(); }

private:
    std::uint32_t _eventId = 0;
    Base::Subscription _themeChanged;
};

} // namespace Corvane::Tallyrun::Events::Postcard
