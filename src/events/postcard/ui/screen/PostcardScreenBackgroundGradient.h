#pragma once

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

// The event screen's background in two halves coloured from the event's
// theme (no fallbacks): the top from the side colour to the centre colour,
// the bottom back from the centre to the side. A colour the theme lacks is
// transparent black; without a theme at all the template's colours stay.
class PostcardScreenBackgroundGradient final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardScreenBackgroundGradient>& d);

    Engine::Handle<UiElements::UIGradient> _top;
    Engine::Handle<UiElements::UIGradient> _bottom;
    bool _isColoring = true;
    std::string _keyColorSide = "um_ev_postcard_screen_background_side";
    std::string _keyColorCenter = "um_ev_postcard_screen_background_center";

    // Colours at once for `eventId` from `themes`, unless colouring is off.
    void Initialize(std::uint32_t eventId, const PostcardThemesSource& themes);
};

} // namespace Corvane::Tallyrun::Events::Postcard
