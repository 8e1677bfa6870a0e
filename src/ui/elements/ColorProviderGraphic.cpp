/*
 * Lets a graphic serve as a colour source, finding the graphic only when the colour is asked for.
 */
#include "ui/elements/ColorProviderGraphic.h"

#include "engine/GameObject.h"

namespace Corvane::UiElements {

void ColorProviderGraphic::DescribeCopy(Engine::CopyDescription<ColorProviderGraphic>& d) {
    d.Base<Engine::Behaviour>().Reference(&ColorProviderGraphic::_graphic);
}

Engine::Color ColorProviderGraphic::GetColor() {
    // A found graphic is kept; while there is none, each call searches again.
    if (!_graphic.Get()) {
        _graphic = gameObject()->GetComponent<Engine::Graphic>();
    }
    const Engine::Graphic* graphic = _graphic.Get();
    return graphic ? graphic->color() : Engine::Color{0, 0, 0, 0};
}

} // namespace Corvane::UiElements
