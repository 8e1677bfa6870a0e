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

Engine::Handle<Engine::Button> PlayButton(Engine::GameObject* play, Engine::Color color) {
    Fill(play, color, true);
    auto* button = play->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::ColorTint);
    return button;
}

Engine::Handle<CommonEventsLocalizedTextText> PlayLabel(Engine::GameObject* play, const char* key,
                                                        float titleSize) {
    return EventBannerKit::EventText(Node("Label", play->transform(), {0, 0}, {1, 1}), key, titleSize * 0.8f,
                                     Engine::TextAlignmentOptions::Center);
}

} // namespace Corvane::Tallyrun::Events::Core::EventBannerLook
