/*
 * Builds the pieces of a sample banner page: the canvas with its root, strips on that root, a
 * holder in a strip and a banner in the holder. The header's PlaceSampleBanners chains the last
 * three for its events.
 */
#include "events/framework/ui/gallery/EventKitBannerPage.h"

#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "ui/gallery/PageParts.h"

#include <string>

namespace Corvane::Tallyrun::Events::Core::EventKit {

SimpleBannerHolder* BannerHolder(Engine::RectTransform* strip) {
    SimpleBannerHolder* holder = SimpleBannerHolder::Make(strip);
    holder->rectTransform()->Stretch();
    // Matches the width SampleStrip gives its strips. The holder is left transparent, so a banner
    // placed in it appears after a show.
    holder->PreConfigure(335);
    return holder;
}

Engine::GameObject* MakeBanner(SimpleBannerHolder& holder, std::string_view name) {
    const Engine::TemplateTarget target{
        Utils::ScreenUtils::IsTablet() ? Engine::DeviceKind::Tablet : Engine::DeviceKind::Phone, {}};
    return Engine::Instantiate(name, holder.ContentParent(), target);
}

void WriteText(const Engine::Handle<CommonEventsLocalizedTextText>& field, std::string_view text) {
    if (CommonEventsLocalizedTextText* localized = field.Get()) {
        if (Engine::TextComponent* shown = localized->_textField.Get()) {
            shown->SetText(std::string(text));
        }
    }
}

SampleBannerPage MakeSampleBannerPage(const char* pageName) {
    Engine::GameObject* page = Corvane::Gallery::PageCanvas(pageName);
    Engine::RectTransform* root = Corvane::Gallery::Stretched("Root", page->transform());
    Corvane::Gallery::Fill(root, Engine::Color::FromBytes(0xF4, 0xF6, 0xFA));
    return {page, root};
}

Engine::RectTransform* SampleStrip(Engine::RectTransform* root, const char* name, float top) {
    // `top` is negative downwards. PlaceSampleBanners passes -120, then -270, so strips 110 high
    // leave a gap of 40.
    return Corvane::Gallery::Placed(name, root, {0.5f, 1}, {0.5f, 1}, {0, top}, {335, 110});
}

} // namespace Corvane::Tallyrun::Events::Core::EventKit
