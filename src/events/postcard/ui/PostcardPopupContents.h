#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Corvane::Engine {
class Image;
}
namespace Corvane::UiElements {
class UIGradient;
}

namespace Corvane::Tallyrun::Events::Core {
class CommonEventThemesController;
}

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardController;

// The module's themes, as the contents find them when they show; null while
// the module has none.
using PostcardThemesSource = std::function<const Core::CommonEventThemesController*()>;

// The middles the module gives the framework's finish and promo popups: a
// gradient (and a frame) in the event's theme colours. Colouring is all or
// nothing: a content whose event lacks one of its colours keeps the
// template's look.
class PostcardFinishContent final : public Core::CommonFinishPopupContent {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardFinishContent>& d);

    float _height = 156;
    Engine::Handle<UiElements::UIGradient> _gradient;
    Engine::Handle<Engine::Image> _frame;
    std::string _colorKeyTop, _colorKeyBottom, _colorKeyFrame;
    PostcardThemesSource _themes;

    float ShowAndGetHeight() override;
};

class PostcardPromoContent final : public Core::CommonPromoPopupContent {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardPromoContent>& d);

    float _height = 156;
    Engine::Handle<UiElements::UIGradient> _gradient;
    Engine::Handle<Engine::Image> _frame;
    std::string _colorKeyTop, _colorKeyBottom, _colorKeyFrame;
    PostcardThemesSource _themes;

    float ShowAndGetHeight() override;
};

class PostcardPromoWithGradientContent final : public Core::CommonPromoPopupWithGradientContent {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardPromoWithGradientContent>& d);

    float _height = 220;
    Engine::Handle<Engine::Image> _background;
    std::string _backgroundColorKeyTop;
    PostcardThemesSource _themes;

    float ShowAndGetHeight() override;
};

// Registers the four contents' templates under the UI sub-controller's
// names; their copies ask `controller` (null once the module is gone) for
// its themes.
void RegisterPopupContents(std::function<PostcardController*()> controller);

} // namespace Corvane::Tallyrun::Events::Postcard
