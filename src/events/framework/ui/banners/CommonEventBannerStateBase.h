#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Graphic;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::Localization {
class LocalizedTextFont;
}

namespace Corvane::Tallyrun::Events::Core {

class CommonEventMultipleStateUiBannerBase;
class CommonEventsLocalizedTextText;
class CommonEventsThemedColorList;
class CommonEventsThemedSpriteList;
class CommonEventsThemedStateList;

// One look of a banner with several states, made from its template by the
// banner when it is initialised: Configure gives its texts, fonts and
// themed lists the event.
class CommonEventBannerStateBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventBannerStateBase>& d);

    std::string _stateName;
    Engine::Handle<Engine::RectTransform> _root;
    std::vector<Engine::Handle<Localization::LocalizedTextFont>> _localizedFonts;
    std::vector<Engine::Handle<CommonEventsLocalizedTextText>> _localizedTexts;
    // Each may be absent.
    Engine::Handle<CommonEventsThemedColorList> _themedColors;
    Engine::Handle<CommonEventsThemedSpriteList> _themedSprites;
    Engine::Handle<CommonEventsThemedStateList> _themedStates;

    CommonEventMultipleStateUiBannerBase* BannerController() const { return _bannerController; }
    std::uint32_t TypeId() const { return _typeId; }
    std::uint32_t EventId() const { return _eventId; }

    // What the banner's button shows as pressed in this state; null: the base gives none.
    virtual Engine::Graphic* ButtonTargetGraphic() const { return nullptr; }
    virtual void Configure(CommonEventMultipleStateUiBannerBase& banner, std::uint32_t typeId,
                           std::uint32_t eventId);

private:
    CommonEventMultipleStateUiBannerBase* _bannerController = nullptr;
    std::uint32_t _typeId = 0;
    std::uint32_t _eventId = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
