/*
 * Raises its own event unconditionally, then passes the same pointer data to the engine button, so
 * listeners hear even a press the base ignores.
 */
#include "ui/windows/widgets/banners/VaneBannerButton.h"

namespace Corvane::VaneUI::Banners {

void VaneBannerButton::DescribeCopy(Engine::CopyDescription<VaneBannerButton>& d) {
    d.Base<Engine::Button>();
}

void VaneBannerButton::OnPointerDown(Engine::PointerEventData& e) {
    _down.Invoke();
    Engine::Button::OnPointerDown(e);
}

void VaneBannerButton::OnPointerUp(Engine::PointerEventData& e) {
    _up.Invoke();
    Engine::Button::OnPointerUp(e);
}

} // namespace Corvane::VaneUI::Banners
