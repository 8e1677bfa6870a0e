#pragma once

#include "engine/Color.h"
#include "engine/TemplateRegistry.h"
#include "engine/Vector2.h"
#include "events/framework/ui/widgets/CommonTextTextFontPair.h"
#include "l10n/ProjectFontStyle.h"

#include <string_view>

namespace Corvane::Engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class TextComponent;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI {
class UiSceneSettings;
}

namespace Corvane::Tallyrun::Events::Core {

class CommonEventCorePopupVcBase;
class IEventsFramework;

// The pieces the common popups' templates are built of, in the app theme's
// "um_ev_core_popup_*" colours.
namespace CommonPopupTemplateParts {

// The app theme's colour of `key`, or `otherwise` when the theme has none.
Engine::Color Themed(std::string_view key, Engine::Color otherwise);

// The popups' own colours of the app theme.
Engine::Color TitleColor();
Engine::Color TextColor();
Engine::Color ButtonFill();
Engine::Color ButtonText();
// The second button's, pale with the accent for its label.
Engine::Color EmptyButtonFill();

// Adds the registered popup template `name` to `settings` for phones and
// tablets.
void AddPopup(VaneUI::UiSceneSettings& settings, const char* name);

// `build`, whose popup then asks `events` (which outlives the template; null:
// there is no framework) for its UI and, for the avatar popups, its avatars.
Engine::TemplateBuilder BoundTo(IEventsFramework* events, Engine::GameObject* (*build)(Engine::Transform*));

// A popup's frame: a full-screen root with its own canvas and raycaster, the
// dimming backdrop, and the body (327 wide, centred) that fades and scales.
struct Frame {
    Engine::GameObject* Root = nullptr;
    Engine::RectTransform* Body = nullptr;
    Engine::Canvas* Canvas = nullptr;
};
// Makes the frame under `parent` and gives `popup` (already on Root) its
// animation. (The window mirrors itself in a right-to-left language.)
Frame MakeFrame(Engine::GameObject* root, CommonEventCorePopupVcBase& popup);
// The root object for a popup of class `name` under `parent`.
Engine::GameObject* Root(const char* name, Engine::Transform* parent);

// An image of `color` in the theme's rounded shape over `rect`.
Engine::Image* Rounded(Engine::RectTransform* rect, Engine::Color color, bool raycast = false);

// A block across the body, anchored at its top (the scalers place it).
Engine::RectTransform* TopBlock(const char* name, Engine::Transform* parent, float height,
                                float sideInset = 24);

// A wrapping, centred text over `rect` with the language's font component
// in `style`; its text is set in code, so it reads right in a mirrored
// window.
CommonTextTextFontPair Text(Engine::RectTransform* rect, float size, Engine::Color color,
                            Localization::ProjectFontStyle style);

// A rounded button of `size` at `position` from its anchor (the body's
// bottom centre unless given), with a centred label in the language's font.
struct LabelledButton {
    Engine::Button* Button = nullptr;
    Engine::TextComponent* Label = nullptr;
};
LabelledButton Button(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                      Engine::Vector2 position, Engine::Color fill, Engine::Color text,
                      Engine::Vector2 anchor = {0.5f, 0});
// The close cross at the body's top right corner.
Engine::Button* Cross(Engine::Transform* body);

} // namespace CommonPopupTemplateParts

} // namespace Corvane::Tallyrun::Events::Core
