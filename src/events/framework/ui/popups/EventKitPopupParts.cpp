/*
 * Builds the title, text and button blocks that popups stack in their body, fixing fonts, widths
 * and colours here so that callers choose only names, heights and offsets.
 */
#include "events/framework/ui/popups/EventKitPopupParts.h"

#include "engine/RectTransform.h"

namespace Corvane::Tallyrun::Events::Core::EventKit {

namespace P = CommonPopupTemplateParts;
using Localization::ProjectFontStyle;

TextBlock PopupTitle(Engine::Transform* body, float height, float top) {
    Engine::RectTransform* title = P::TopBlock("Title", body, height);
    // Anchored y grows upwards, so the offset is negated: a top of 32 gives y -32.
    title->SetAnchoredPosition({0, -top});
    return {title, P::Text(title, 22, P::TitleColor(), ProjectFontStyle::Title3Bold).Text};
}

TextBlock PopupText(const char* name, Engine::Transform* body, float height) {
    Engine::RectTransform* text = P::TopBlock(name, body, height);
    return {text, P::Text(text, 16, P::TextColor(), ProjectFontStyle::BodyDefault).Text};
}

P::LabelledButton MainButton(const char* name, Engine::Transform* body, float y) {
    return P::Button(name, body, {279, 50}, {0, y}, P::ButtonFill(), P::ButtonText());
}

P::LabelledButton SecondButton(const char* name, Engine::Transform* body) {
    // The label takes the colour that fills the main button, which ties the pale button to it.
    return P::Button(name, body, {279, 50}, {0, 24}, P::EmptyButtonFill(), P::ButtonFill());
}

} // namespace Corvane::Tallyrun::Events::Core::EventKit
