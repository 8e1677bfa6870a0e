#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"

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
// The themes of the module `controller` answers (null once it is gone).
PostcardThemesSource ThemesOf(std::function<PostcardController*()> controller);

namespace Detail {
// Top and bottom of the event's part-0 theme onto the gradient, the frame's
// colour (without a part) onto the frame; nothing changes unless top and
// bottom, and the frame's colour when `needsFrame`, are all there.
void ColourContent(const Core::CommonEventThemesController* themes, std::uint32_t eventId,
                   UiElements::UIGradient* gradient, Engine::Image* frame, const std::string& top,
                   const std::string& bottom, const std::string& frameKey, bool needsFrame);
} // namespace Detail

// The middles the module gives the framework's finish and promo popups: a
// gradient and a frame in the event's theme colours. Colouring is all or
// nothing: a content whose event lacks one of its colours keeps the
// template's look; a promo also needs its frame's colour.
template <class Base, bool NeedsFrame> class PostcardGradientContent final : public Base {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardGradientContent>& d) {
        d.template Base<Base>()
            .Field(&PostcardGradientContent::_height)
            .Reference(&PostcardGradientContent::_gradient)
            .Reference(&PostcardGradientContent::_frame)
            .Field(&PostcardGradientContent::_colorKeyTop)
            .Field(&PostcardGradientContent::_colorKeyBottom)
            .Field(&PostcardGradientContent::_colorKeyFrame)
            .Field(&PostcardGradientContent::_themes);
    }

    float _height = 156;
    Engine::Handle<UiElements::UIGradient> _gradient;
    Engine::Handle<Engine::Image> _frame;
    std::string _colorKeyTop, _colorKeyBottom, _colorKeyFrame;
    PostcardThemesSource _themes;

    float ShowAndGetHeight() override {
        Detail::ColourContent(_themes ? _themes() : nullptr, this->EventId, _gradient.Get(), _frame.Get(),
                              _colorKeyTop, _colorKeyBottom, _colorKeyFrame, NeedsFrame);
        return _height;
    }
};

using PostcardFinishContent = PostcardGradientContent<Core::CommonFinishPopupContent, false>;
using PostcardPromoContent = PostcardGradientContent<Core::CommonPromoPopupContent, true>;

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
// its themes. The win content's awards load behind `looks`' spinner and
// show its no-connection drawing when they cannot be had.
void RegisterPopupContents(std::function<PostcardController*()> controller,
                           Core::AwardLookSprites looks = {});

} // namespace Corvane::Tallyrun::Events::Postcard
