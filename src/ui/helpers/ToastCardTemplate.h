#pragma once

#include <string_view>

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::UiElements {
class ToastController;
}

namespace Corvane::Tallyrun::UI::ToastCardTemplate {

// The registry's name of the card a toast page makes on first use.
inline constexpr std::string_view Name = "ui.toast_card";

// The kit's toast card under `parent`: its full width less 24, 90 high,
// resting 8 below its top; hidden. It is coloured in the current theme's
// toast colours, which an owner may override when it shows the card.
UiElements::ToastController* Build(Engine::Transform* parent);
// Registers Build under Name.
void Register();

} // namespace Corvane::Tallyrun::UI::ToastCardTemplate
