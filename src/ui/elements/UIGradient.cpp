/*
 * Tints a graphic's vertices by their height in the rectangle. SetColors only stores the two
 * colours; ManualUpdate then marks the graphic dirty so that its mesh is rebuilt with them.
 */
#include "ui/elements/UIGradient.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/VertexHelper.h"

namespace Corvane::UiElements {

void UIGradient::DescribeCopy(Engine::CopyDescription<UIGradient>& d) {
    d.Base<Engine::Behaviour>().Field(&UIGradient::m_color1).Field(&UIGradient::m_color2);
}

void UIGradient::SetColors(Engine::Color first, Engine::Color second) {
    m_color1 = first;
    m_color2 = second;
}

void UIGradient::ManualUpdate() {
    if (Engine::Graphic* graphic = GetComponent<Engine::Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

void UIGradient::ModifyMesh(Engine::VertexHelper& vh) {
    const Engine::Rect rect = rectTransform()->rect();
    const float height = rect.height;
    for (Engine::UIVertex& vertex : vh.vertices()) {
        // Distance from the top edge as a part of the height: with yMax 20 and height 40, a vertex
        // at y 10 gets 0.25. An empty rectangle takes the first colour instead of dividing by
        // zero.
        const float share = height > 0 ? (rect.yMax() - vertex.position.y) / height : 0;
        const Engine::Color tint = Engine::Color::Lerp(m_color1, m_color2, share);
        vertex.color = Engine::Color{vertex.color.r * tint.r, vertex.color.g * tint.g,
                                     vertex.color.b * tint.b, vertex.color.a * tint.a};
    }
}

} // namespace Corvane::UiElements
