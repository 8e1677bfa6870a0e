#include "ui/elements/ColorProviderGraphic.h"

#include "engine/GameObject.h"

namespace Corvane::UiElements {

Engine::Color ColorProviderGraphic::GetColor() {
    if (!_graphic.Get()) {
        _graphic = gameObject()->GetComponent<Engine::Graphic>();
    }
    const Engine::Graphic* graphic = _graphic.Get();
    return graphic ? graphic->color() : Engine::Color{0, 0, 0, 0};
}

} // namespace Corvane::UiElements
