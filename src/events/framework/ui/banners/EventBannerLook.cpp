/*
 * Lays out the common parts of a menu banner as fractions of the card, so one layout serves both
 * the phone and the tablet sizes. Title, Header and PlayLabel each make a child node and leave the
 * text to EventBannerKit::EventText, while PlayButton works on an object the caller has already
 * placed. The returned handles are for the banner to keep and initialize.
 */
#include "events/framework/ui/banners/EventBannerLook.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/banners/EventBannerKit.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "l10n/themes/ThemedLists.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::Core::EventBannerLook {

using namespace UI::TemplateParts;

std::shared_ptr<Localization::ThemedColorData> Themed(Engine::Graphic* graphic, const char* key) {
    return std::make_shared<Localization::ThemedColorData>(Localization::ThemedColorData{graphic, true, key});
}

Engine::Handle<CommonEventsLocalizedTextText> Title(Engine::GameObject* parent, const char* key,
                                                    const Sizes& sizes, float top) {
    // The column ends at 0.62 of the card's width, the same as in Header; change both together to
    // keep the two texts in line.
    return EventBannerKit::EventText(Node("Title", parent->transform(), {0, 0.4f}, {0.62f, top}, {-12, 0}),
                                     key, sizes.Title, Engine::TextAlignmentOptions::Left);
}

Engine::Handle<CommonEventsLocalizedTextText> Header(Engine::GameObject* parent, const char* key,
                                                     const Sizes& sizes) {
    return EventBannerKit::EventText(
        Node("Header", parent->transform(), {0, 0.74f}, {0.62f, 0.96f}, {-12, 0}), key, sizes.Header,
        Engine::TextAlignmentOptions::Left);
}

Engine::Handle<Engine::Button> PlayButton(Engine::GameObject* play, Engine::Color color) {
    // The last argument makes the fill catch raycasts, which is how a press reaches the button.
    Fill(play, color, true);
    auto* button = play->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    return button;
}

Engine::Handle<CommonEventsLocalizedTextText> PlayLabel(Engine::GameObject* play, const char* key,
                                                        float titleSize) {
    // The label follows the title's size: 20 on phones gives 16, 24 on tablets gives 19.2.
    return EventBannerKit::EventText(Node("Label", play->transform(), {0, 0}, {1, 1}), key, titleSize * 0.8f,
                                     Engine::TextAlignmentOptions::Center);
}

} // namespace Corvane::Tallyrun::Events::Core::EventBannerLook
