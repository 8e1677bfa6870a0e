#pragma once

#include "engine/image/Image.h"
#include "events/framework/ui/popups/CommonTextSlider.h"

#include <any>

namespace Corvane::Tallyrun::Events::Shared {

// A tutorial page showing the game's icon over its text. The module hands
// the icon in as the page's data (a std::shared_ptr<Engine::Sprite>, the
// popups' icon of the event) rather than the page finding the module; without
// one `_icon` stays hidden and the page shows what lies under it.
class EventTutorialAppIconPage : public Core::CommonTutorialSliderPage {
public:
    static void DescribeCopy(Engine::CopyDescription<EventTutorialAppIconPage>& d);

    Engine::Handle<Engine::Image> _icon;

    float ShowAndGetHeight(const std::any& specificData) override;
    using Core::CommonTutorialSliderPage::ShowAndGetHeight;
};

} // namespace Corvane::Tallyrun::Events::Shared
