#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Graphic.h"

namespace Corvane::UiElements {

// A vertical two-colour gradient over the graphic on the same object: the
// first colour at the top, the second at the bottom, multiplied with the
// graphic's own colour.
class UIGradient final : public Engine::Behaviour, public Engine::IMeshModifier {
public:
    static void DescribeCopy(Engine::CopyDescription<UIGradient>& d);

    Engine::Color m_color1{1, 1, 1, 1};
    Engine::Color m_color2{1, 1, 1, 1};

    void SetColors(Engine::Color first, Engine::Color second);
    // Redraws the graphic with the current colours.
    void ManualUpdate();
    void ModifyMesh(Engine::VertexHelper& vh) override;
};

} // namespace Corvane::UiElements
