#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientSettings.h"
#include "events/framework/ui/popups/EventKitGradientContent.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"

#include <cstdint>
#include <functional>
#include <memory>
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

// The picture of the postcard event `eventId` is on, as its package names
// it; null where it names none or the event is gone.
using PostcardPictureSource = std::function<std::shared_ptr<Engine::Sprite>(std::uint32_t eventId)>;
// The pictures of the module `controller` answers (none once it is gone).
PostcardPictureSource PicturesOf(std::function<PostcardController*()> controller);

namespace Detail {
// Top and bottom of the event's part-0 theme onto the gradient, the frame's
// colour (without a part) onto the frame; nothing changes unless top and
// bottom, and the frame's colour when `needsFrame`, are all there.
void ColourContent(const Core::CommonEventThemesController* themes, std::uint32_t eventId,
                   UiElements::UIGradient* gradient, Engine::Image* frame, const std::string& top,
                   const std::string& bottom, const std::string& frameKey, bool needsFrame);
// `shown` onto `picture`, or `drawn` where the event has none; the picture
// hides when neither is there.
void ShowPicture(Engine::Image* picture, std::shared_ptr<Engine::Sprite> shown,
                 const std::shared_ptr<Engine::Sprite>& drawn);
} // namespace Detail

// The middles the module gives the framework's finish and promo popups: a
// gradient and a frame in the event's theme colours, and in the frame the
// postcard the event is on (`_pictures`), or the game's own drawn postcard
// (`_drawnPicture`) where its package names none. Colouring is all or
// nothing: a content whose event lacks one of its colours keeps the
// template's look; a promo also needs its frame's colour.
template <class Base, bool NeedsFrame>
class PostcardGradientContent final : public Core::EventKitGradientContent<Base, PostcardThemesSource> {
public:
    using Kit = Core::EventKitGradientContent<Base, PostcardThemesSource>;
    static void DescribeCopy(Engine::CopyDescription<PostcardGradientContent>& d) {
        d.template Base<Kit>()
            .Reference(&PostcardGradientContent::_picture)
            .Field(&PostcardGradientContent::_pictures)
            .Field(&PostcardGradientContent::_drawnPicture);
    }

    float ShowAndGetHeight() override {
        Detail::ColourContent(this->_themes ? this->_themes() : nullptr, this->EventId, this->_gradient.Get(),
                              this->_frame.Get(), this->_colorKeyTop, this->_colorKeyBottom,
                              this->_colorKeyFrame, NeedsFrame);
        Detail::ShowPicture(_picture.Get(), _pictures ? _pictures(this->EventId) : nullptr, _drawnPicture);
        return this->_height;
    }

    Engine::Handle<Engine::Image> _picture;
    PostcardPictureSource _pictures;
    std::shared_ptr<Engine::Sprite> _drawnPicture;
};

using PostcardFinishContent = PostcardGradientContent<Core::CommonFinishPopupContent, false>;
using PostcardPromoContent = PostcardGradientContent<Core::CommonPromoPopupContent, true>;

class PostcardPromoWithGradientContent final
    : public Core::EventKitBackgroundContent<Core::CommonPromoPopupWithGradientContent,
                                             PostcardThemesSource> {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardPromoWithGradientContent>& d);

    float ShowAndGetHeight() override;
};

// The game's drawn postcard (Core::LoadEventPicture's name).
inline constexpr const char* DrawnPostcardPicture = "postcard_balloon";

// Registers the four contents' templates under the UI sub-controller's
// names; their copies ask `controller` (null once the module is gone) for
// its themes and its events' pictures. The win content's awards load behind
// `looks`' spinner and show its no-connection drawing when they cannot be
// had. The promo and time-up contents show `drawnPostcard` for an event
// whose package has no picture (nothing where that is null too).
void RegisterPopupContents(std::function<PostcardController*()> controller, Core::AwardLookSprites looks = {},
                           std::shared_ptr<Engine::Sprite> drawnPostcard = nullptr);

} // namespace Corvane::Tallyrun::Events::Postcard
