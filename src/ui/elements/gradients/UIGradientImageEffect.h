#pragma once

#include "engine/Behaviour.h"
#include "engine/Graphic.h"

namespace Corvane::UiElements {

// Passes four colours to the "UI/FourColorGradient" shader: uv1 = (colour 1
// rgb, colour 4 r), uv2 = (colour 2 rgb, colour 4 g), uv3 = (colour 3 rgb,
// colour 4 b). Alphas are not passed. A setter asks for a new mesh only
// when the colour moved by a squared distance of at least 1e-10.
class UIGradientImageEffect : public Engine::Behaviour, public Engine::IMeshModifier {
public:
    static void DescribeCopy(Engine::CopyDescription<UIGradientImageEffect>& d) {
        d.Base<Engine::Behaviour>().Field(&UIGradientImageEffect::_colors);
    }
    void ModifyMesh(Engine::VertexHelper& vh) override;

    Engine::Color ImageColor1() const { return _colors[0]; }
    Engine::Color ImageColor2() const { return _colors[1]; }
    Engine::Color ImageColor3() const { return _colors[2]; }
    Engine::Color ImageColor4() const { return _colors[3]; }
    void SetImageColor1(Engine::Color c) { Set(0, c); }
    void SetImageColor2(Engine::Color c) { Set(1, c); }
    void SetImageColor3(Engine::Color c) { Set(2, c); }
    void SetImageColor4(Engine::Color c) { Set(3, c); }

private:
    void Set(int i, Engine::Color c);

    Engine::Color _colors[4] = {Engine::Color::red(), Engine::Color::green(), Engine::Color::blue(),
                                Engine::Color::white()};
};

} // namespace Corvane::UiElements
