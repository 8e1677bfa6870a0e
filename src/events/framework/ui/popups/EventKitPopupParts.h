#pragma once

#include "events/framework/ui/popups/CommonPopupTemplateParts.h"

// The blocks the modules' own popups stack in the common frame's body: a
// title at the top, blocks of body text, and the filled and empty buttons
// at the bottom, in the common popups' look. Each block is top-anchored
// for the popup's scaler.
namespace Corvane::Tallyrun::Events::Core::EventKit {

struct TextBlock {
    Engine::RectTransform* Rect = nullptr;
    Engine::Handle<Engine::TextComponent> Text;
};

// "Title", `height` high, `top` below the body's top.
TextBlock PopupTitle(Engine::Transform* body, float height, float top = 32);
// A block `height` high of the popups' body text, named `name`.
TextBlock PopupText(const char* name, Engine::Transform* body, float height);

// The main button (279 by 50, filled) `y` above the body's bottom.
CommonPopupTemplateParts::LabelledButton MainButton(const char* name, Engine::Transform* body, float y);
// The second button (279 by 50, pale) 24 above the body's bottom.
CommonPopupTemplateParts::LabelledButton SecondButton(const char* name, Engine::Transform* body);

} // namespace Corvane::Tallyrun::Events::Core::EventKit
