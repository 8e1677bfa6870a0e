#pragma once

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

#include <memory>

namespace Corvane::Engine {
class Button;
class Graphic;
} // namespace Corvane::Engine

namespace Corvane::Localization {
struct ThemedColorData;
}

namespace Corvane::Tallyrun::Events::Core {

class CommonEventsLocalizedTextText;

// What the modules' menu banners look alike in: their sizes, the play
// button and the theme's repaint of a graphic. A banner keeps its own
// colours and places.
namespace EventBannerLook {

// The play button's colour where a banner keeps the common one.
inline constexpr Engine::Color PlayColor = Engine::Color::FromBytes(0xFF, 0xB3, 0x2E);

// The font sizes and the chip's height; a banner without a header leaves
// Header unused.
struct Sizes {
    float Header;
    float Title;
    float Chip;
    float ChipHeight;
};
inline constexpr Sizes Phone{13, 20, 14, 24};
inline constexpr Sizes Tablet{15, 24, 16, 28};

// The view's root `name` stretched over `parent`, with the banner component
// `Banner` on it holding the root's rect.
template <class Banner> Banner* BannerRoot(const char* name, Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create(name, parent);
    root->rectTransform()->Stretch();
    auto* banner = root->AddComponent<Banner>();
    banner->_rt = root->rectTransform();
    return banner;
}

// The same for a banner that reaches its event through the module's root
// controller (an EventKitControllerBanner's `controller`).
template <class Banner, class Controller>
Banner* ControllerBannerRoot(const char* name, Engine::Transform* parent, const Controller& controller) {
    Banner* banner = BannerRoot<Banner>(name, parent);
    banner->_controller = controller;
    return banner;
}

// The same for a banner of the type `bannerType` that asks `events` for its
// event (an EventKitEventBanner's).
template <class Banner>
Banner* EventBannerRoot(const char* name, Engine::Transform* parent, const char* bannerType,
                        const typename Banner::EventSource& events) {
    Banner* banner = BannerRoot<Banner>(name, parent);
    banner->_bannerType = bannerType;
    banner->_events = events;
    return banner;
}

// `graphic` repainted by the event theme's colour `key`; the template's
// colour stays while the theme lacks the key.
std::shared_ptr<Localization::ThemedColorData> Themed(Engine::Graphic* graphic, const char* key);

// The banners' text column, left of the play button: the title, white and
// shrinking to fit, from 0.4 of the card's height up to `top`, and the
// header above it, for a banner that has one.
inline constexpr float TitleTopUnderHeader = 0.76f;
Engine::Handle<CommonEventsLocalizedTextText> Title(Engine::GameObject* parent, const char* key,
                                                    const Sizes& sizes, float top = TitleTopUnderHeader);
Engine::Handle<CommonEventsLocalizedTextText> Header(Engine::GameObject* parent, const char* key,
                                                     const Sizes& sizes);

// `play` filled with `color` (raycast) and pressed as a button that tints.
Engine::Handle<Engine::Button> PlayButton(Engine::GameObject* play, Engine::Color color = PlayColor);

// The play button's label over all of `play`: the event's text of `key`, a
// fifth smaller than the title of `titleSize`.
Engine::Handle<CommonEventsLocalizedTextText> PlayLabel(Engine::GameObject* play, const char* key,
                                                        float titleSize);

} // namespace EventBannerLook

} // namespace Corvane::Tallyrun::Events::Core
