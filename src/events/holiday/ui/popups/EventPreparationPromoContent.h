#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"

#include <functional>
#include <string>

namespace Corvane::Engine {
class Image;
}
namespace Corvane::UiElements {
class UIGradient;
}
namespace Corvane::Tallyrun::Events::Core {
class SubControllerThemes;
}

namespace Corvane::Tallyrun::Events::Preparation {

// The default promo popup's middle: a frame and a two-colour gradient
// coloured from the event's Resources themes, all three or none (a missing
// key keeps the template's colours).
class EventPreparationPromoContent final : public Core::CommonPromoPopupContent {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationPromoContent>& d);

    float _height = 156;
    Engine::Handle<UiElements::UIGradient> _gradient;
    Engine::Handle<Engine::Image> _frame;
    std::string _colorKeyTop;
    std::string _colorKeyBottom;
    std::string _colorKeyFrame;
    // The framework's themes; empty or null: nothing is coloured.
    std::function<Core::SubControllerThemes*()> _themes;

    float ShowAndGetHeight() override;
};

} // namespace Corvane::Tallyrun::Events::Preparation
