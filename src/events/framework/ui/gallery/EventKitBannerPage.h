#pragma once

#include "engine/GameObject.h"
#include "events/framework/ui/banners/SimpleBannerHolder.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace Corvane::Engine {
class RectTransform;
}

// The gallery's banner strips: a module's banner drawn in the framework's
// holder, as the menu's strip draws it, for the device the gallery shows.
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
}

namespace Corvane::Tallyrun::Events::Core::EventKit {

// A holder stretched over `strip`, as wide as the menu's banners.
SimpleBannerHolder* BannerHolder(Engine::RectTransform* strip);
// The banner made from template `name` in the holder; null when the
// template is unknown.
Engine::GameObject* MakeBanner(SimpleBannerHolder& holder, std::string_view name);
// Shows `text` in the localized text's field, which the gallery does not
// translate; nothing without the field.
void WriteText(const Engine::Handle<CommonEventsLocalizedTextText>& field, std::string_view text);

template <class Banner> Banner* PlaceBanner(Engine::RectTransform* strip, std::string_view name) {
    Engine::GameObject* made = MakeBanner(*BannerHolder(strip), name);
    return made ? made->GetComponent<Banner>() : nullptr;
}

// A banner page's sample events by event id, alive while the page shows.
template <class E> using SampleEvents = std::map<std::uint32_t, std::shared_ptr<E>>;

// What the banner finds by id: the page's event, none once the page is gone.
template <class I, class E>
std::function<std::shared_ptr<I>(std::uint32_t)>
SampleLookup(const std::shared_ptr<SampleEvents<E>>& events) {
    return [weak = std::weak_ptr<SampleEvents<E>>(events)](std::uint32_t id) -> std::shared_ptr<I> {
        const auto held = weak.lock();
        const auto found = held ? held->find(id) : typename SampleEvents<E>::iterator{};
        return held && found != held->end() ? found->second : nullptr;
    };
}

// One strip a sample event, from the top of `root` down, each with its
// banner configured for the event's id, written by `write`, shown and
// listening. `stripName` names a strip by its event's id.
template <class Banner, class E>
void PlaceSampleBanners(Engine::RectTransform* root, const SampleEvents<E>& events, std::string_view name,
                        const std::function<const char*(std::uint32_t)>& stripName,
                        const std::function<void(Banner&)>& write);

// The strip of a sample banner page named `name`, `top` below the root's top.
Engine::RectTransform* SampleStrip(Engine::RectTransform* root, const char* name, float top);

// A sample banner page: its canvas, inactive until the banners are placed,
// and the strips' root over it on the pages' light backdrop.
struct SampleBannerPage {
    Engine::GameObject* Page = nullptr;
    Engine::RectTransform* Root = nullptr;
};
SampleBannerPage MakeSampleBannerPage(const char* pageName);

template <class Banner, class E>
void PlaceSampleBanners(Engine::RectTransform* root, const SampleEvents<E>& events, std::string_view name,
                        const std::function<const char*(std::uint32_t)>& stripName,
                        const std::function<void(Banner&)>& write) {
    float top = -120;
    for (const auto& entry : events) {
        SimpleBannerHolder* holder = BannerHolder(SampleStrip(root, stripName(entry.first), top));
        Engine::GameObject* made = MakeBanner(*holder, name);
        auto* banner = made->GetComponent<Banner>();
        banner->Configure(*holder, entry.first);
        write(*banner);
        banner->Show({});
        banner->Subscribe();
        top -= 150;
    }
}

} // namespace Corvane::Tallyrun::Events::Core::EventKit
