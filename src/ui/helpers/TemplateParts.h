#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/text/TextAlignmentOptions.h"

#include <memory>
#include <string_view>

namespace Corvane::Localization {
class LocalizedTextTextField;
}
namespace Corvane::Tallyrun::UI {
class VaneButton;
}
namespace Corvane::Engine {
class GameObject;
class Sprite;
class Image;
class TextComponent;
class Transform;
} // namespace Corvane::Engine

// The pieces the game's window template builders make their trees of.
namespace Corvane::Tallyrun::UI::TemplateParts {

// The colours the game's own window templates share: text, secondary text,
// the accent, the page and the coins' gold.
namespace Palette {
inline constexpr Engine::Color Ink = Engine::Color::FromBytes(0x1E, 0x2A, 0x4A);
inline constexpr Engine::Color Muted = Engine::Color::FromBytes(0x7A, 0x84, 0x99);
inline constexpr Engine::Color Blue = Engine::Color::FromBytes(0x2E, 0x86, 0xED);
inline constexpr Engine::Color Paper = Engine::Color::FromBytes(0xF4, 0xF6, 0xFA);
inline constexpr Engine::Color Gold = Engine::Color::FromBytes(0xFF, 0xC8, 0x2E);
} // namespace Palette

// An object under `parent` anchored from `anchorMin` to `anchorMax`.
Engine::GameObject* Node(const char* name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                         Engine::Vector2 anchorMax, Engine::Vector2 size = {0, 0},
                         Engine::Vector2 position = {0, 0});
// A plain image in `color`; it takes touches only with `raycast`.
Engine::Image* Fill(Engine::GameObject* object, Engine::Color color, bool raycast = false);
// A fill showing the game's drawing `sprite` whole, tinted `color` (a plain
// fill without one).
Engine::Image* Drawing(Engine::GameObject* object, Engine::Color color,
                       const std::shared_ptr<Engine::Sprite>& sprite);
// A fill drawn with the sliced `panel` sprite (a plain fill without one).
Engine::Image* Panel(Engine::GameObject* object, Engine::Color color,
                     const std::shared_ptr<Engine::Sprite>& panel, bool raycast = true);
// A one-line text in the sans font that takes no touches.
Engine::TextComponent* Label(Engine::GameObject* object, float fontSize, Engine::Color color,
                             Engine::TextAlignmentOptions alignment, std::string_view text = {});

// The language's text of `key`, shown at once: a localised field takes it
// over from its first frame, and this spares a template's copies an empty
// first frame.
void ShowKey(Engine::TextComponent* text, const char* key);

// `text`, whose content is set in code, mirrored back while the language is
// right to left: it reads right in a window that mirrors itself for Arabic.
Engine::TextComponent* MirroredBack(Engine::TextComponent* text);

// `text` (drawn at `fontSize`) shrinks into its rect down to half that size
// when a language's text runs longer than the template's, wrapping where a
// line allows; a text that fits keeps its size.
Engine::TextComponent* ShrinksToFit(Engine::TextComponent* text, float fontSize);

// A label on `object` that shows the language's text of `key` in the
// language's font at the template's `fontSize`, shrinking to fit.
Engine::TextComponent*
KeyedLabel(Engine::GameObject* object, const char* key, float fontSize, Engine::Color color,
           Engine::TextAlignmentOptions alignment = Engine::TextAlignmentOptions::Center);

// A button over the whole of `object`, filled with `fill` (sliced over
// `panel` when one is given), whose centred label shows the language's text
// of `key` in `textColor` (paler while the button is disabled) shrinks to
// fit. `field`,
// when given, receives the label's localised field.
VaneButton* KeyedButton(Engine::GameObject* object, Engine::Color fill, Engine::Color textColor,
                        const char* key, float fontSize,
                        Localization::LocalizedTextTextField** field = nullptr,
                        const std::shared_ptr<Engine::Sprite>& panel = nullptr);

} // namespace Corvane::Tallyrun::UI::TemplateParts
