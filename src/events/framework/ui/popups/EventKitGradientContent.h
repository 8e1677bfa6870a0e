#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <string>

namespace Corvane::Engine {
class Image;
}
namespace Corvane::UiElements {
class UIGradient;
}

namespace Corvane::Tallyrun::Events::Core {

// The middles a module gives the framework's popups.

// The middle a module gives a framework popup (`Base`, a popup content):
// `_height` high, a gradient from the theme's top to bottom colour and a
// frame in the frame's colour, the keys naming them in the event's theme,
// which the module reaches through `_themes`. The module colours it when
// it shows.
template <class Base, class Themes> class EventKitGradientContent : public Base {
public:
    static void DescribeCopy(Engine::CopyDescription<EventKitGradientContent>& d) {
        d.template Base<Base>()
            .Field(&EventKitGradientContent::_height)
            .Reference(&EventKitGradientContent::_gradient)
            .Reference(&EventKitGradientContent::_frame)
            .Field(&EventKitGradientContent::_colorKeyTop)
            .Field(&EventKitGradientContent::_colorKeyBottom)
            .Field(&EventKitGradientContent::_colorKeyFrame)
            .Field(&EventKitGradientContent::_themes);
    }

    float _height = 156;
    Engine::Handle<UiElements::UIGradient> _gradient;
    Engine::Handle<Engine::Image> _frame;
    std::string _colorKeyTop, _colorKeyBottom, _colorKeyFrame;
    Themes _themes;
};

// The gradient promo popup's middle (`Base`): `_height` high, a picture in
// the event's theme colour of `_backgroundColorKeyTop`, which the module
// reaches through `_themes` and paints when it shows.
template <class Base, class Themes> class EventKitBackgroundContent : public Base {
public:
    static void DescribeCopy(Engine::CopyDescription<EventKitBackgroundContent>& d) {
        d.template Base<Base>()
            .Field(&EventKitBackgroundContent::_height)
            .Reference(&EventKitBackgroundContent::_background)
            .Field(&EventKitBackgroundContent::_backgroundColorKeyTop)
            .Field(&EventKitBackgroundContent::_themes);
    }

    float _height = 220;
    Engine::Handle<Engine::Image> _background;
    std::string _backgroundColorKeyTop;
    Themes _themes;
};

} // namespace Corvane::Tallyrun::Events::Core
