#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace Corvane::Engine {
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::UiElements {
class ToastController;
}

namespace Corvane::Tallyrun::UI::ToastCardTemplate {

// The registry's name of the card a toast page makes on first use.
inline constexpr std::string_view Name = "ui.toast_card";

// The card's white pictures, tinted by its colours (assets/sprites/toast/);
// a missing one draws as a plain square.
struct Sprites {
    std::shared_ptr<Engine::Sprite> NoNetwork;
    std::shared_ptr<Engine::Sprite> Close;
    // Behind the type icon.
    std::shared_ptr<Engine::Sprite> Disc;
};
// The pictures of `assets`/sprites/toast/; a missing or broken one is logged
// and shows the placeholder.
Sprites LoadSprites(const std::filesystem::path& assets);

// The kit's toast card under `parent`: its full width less 24, 90 high,
// resting 8 below its top; hidden. Its type icon shows no network until an
// owner's settings give another. It is coloured in the current theme's toast
// colours, which an owner may override when it shows the card.
UiElements::ToastController* Build(Engine::Transform* parent, const Sprites& sprites);
// Registers Build under Name.
void Register(Sprites sprites);

} // namespace Corvane::Tallyrun::UI::ToastCardTemplate
