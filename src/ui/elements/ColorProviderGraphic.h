#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Graphic.h"

namespace Corvane::UiElements {

class IColorProvider {
public:
    virtual ~IColorProvider() = default;
    virtual Engine::Color GetColor() = 0;
};

// The colour of a graphic (its own object's when none is assigned);
// transparent black without one.
class ColorProviderGraphic : public Engine::Behaviour, public IColorProvider {
public:
    static void DescribeCopy(Engine::CopyDescription<ColorProviderGraphic>& d);
    Engine::Handle<Engine::Graphic> _graphic;

    Engine::Color GetColor() override;
};

} // namespace Corvane::UiElements
