/*
 * Builds two ready-wired parts for banner templates, a localized label and a countdown chip. Each
 * function creates the visible pieces first, then adds the component that drives them and points
 * its fields at those pieces. Neither part has an event yet: the banner must initialize the
 * returned component later.
 */
#include "events/framework/ui/banners/EventBannerKit.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "ui/helpers/TemplateParts.h"

namespace Corvane::Tallyrun::Events::Core::EventBannerKit {

using namespace UI::TemplateParts;

Engine::Handle<CommonEventsLocalizedTextText> EventText(Engine::GameObject* object, const char* key,
                                                        float fontSize,
                                                        Engine::TextAlignmentOptions alignment) {
    // The same size goes to the label and to the shrinking, so text starts at fontSize and only
    // gets smaller.
    Engine::TextComponent* label =
        ShrinksToFit(Label(object, fontSize, Engine::Color::white(), alignment), fontSize);
    auto* text = object->AddComponent<CommonEventsLocalizedTextText>();
    text->_textField = label;
    text->_key = key;
    return text;
}

Engine::Handle<CommonUiTimer> TimerChip(Engine::GameObject* parent, Engine::Color chipColor, float fontSize,
                                        float height) {
    Engine::GameObject* chip = Node("Timer", parent->transform(), {0, 0}, {0, 0}, {90, height});
    chip->rectTransform()->SetPivot({0, 0});
    // With anchors and pivot all at the parent's bottom left, this is a plain inset: a chip 24
    // tall covers 6 to 96 across and 6 to 30 up.
    chip->rectTransform()->SetAnchoredPosition({6, 6});
    Fill(chip, chipColor);
    Engine::GameObject* label = Node("Text", chip->transform(), {0, 0}, {1, 1});
    Engine::TextComponent* text =
        Label(label, fontSize, Engine::Color::white(), Engine::TextAlignmentOptions::Center);
    auto* timer = chip->AddComponent<CommonUiTimer>();
    timer->_root = chip->rectTransform();
    timer->_text.Text = text;
    timer->_textRt = text->rectTransform();
    return timer;
}

} // namespace Corvane::Tallyrun::Events::Core::EventBannerKit
