#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Graphic.h"
#include "engine/Rect.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// Tints the graphic on its object with five colours along `m_angle` degrees:
// colour5 where the direction starts (the bottom edge at 0, the left at 90),
// colour1 where it ends, multiplied into every vertex colour. Without
// `m_ignoreRatio` the direction is corrected for the rectangle's aspect.
class ChooseBonusGradient final : public Engine::Behaviour, public Engine::IMeshModifier {
public:
    static void DescribeCopy(Engine::CopyDescription<ChooseBonusGradient>& d);

    Engine::Color m_color1 = Engine::Color::white();
    Engine::Color m_color2 = Engine::Color::white();
    Engine::Color m_color3 = Engine::Color::white();
    Engine::Color m_color4 = Engine::Color::white();
    Engine::Color m_color5 = Engine::Color::white();
    float m_angle = 0;
    bool m_ignoreRatio = true;

    void ManualUpdate();
    void ModifyMesh(Engine::VertexHelper& vh) override;
    // The same over an explicit rectangle, for callers without an object.
    void ModifyMesh(Engine::VertexHelper& vh, const Engine::Rect& rect) const;
    // The colour at `t` (0 gives colour5, 1 colour1).
    Engine::Color Evaluate(float t) const;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
