/*
 * Multiplies a graphic's vertex colours by a five-colour gradient. The mesh hook takes the
 * object's own rectangle, turns each vertex position into a place along the gradient direction and
 * lets Evaluate blend the two nearest colours.
 */
#include "game_ui/window/bonus/ChooseBonusGradient.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

// The channels are kept as 8-bit values, as the mesh stores them.
float Byte(float channel) {
    return std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

} // namespace

void ChooseBonusGradient::DescribeCopy(Engine::CopyDescription<ChooseBonusGradient>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&ChooseBonusGradient::m_color1)
        .Field(&ChooseBonusGradient::m_color2)
        .Field(&ChooseBonusGradient::m_color3)
        .Field(&ChooseBonusGradient::m_color4)
        .Field(&ChooseBonusGradient::m_color5)
        .Field(&ChooseBonusGradient::m_angle)
        .Field(&ChooseBonusGradient::m_ignoreRatio);
}

// Changing the public fields does not mark the graphic by itself, so call this after setting them.
void ChooseBonusGradient::ManualUpdate() {
    if (Engine::Graphic* graphic = GetComponent<Engine::Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

void ChooseBonusGradient::ModifyMesh(Engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) {
        return;
    }
    ModifyMesh(vh, rectTransform()->rect());
}

Engine::Color ChooseBonusGradient::Evaluate(float t) const {
    const auto segment = [](Engine::Color from, Engine::Color to, float s) {
        return Engine::Color::Lerp(from, to, std::clamp(s, 0.0f, 1.0f));
    };
    // Each quarter of the range blends two neighbours: t = 0.3 gives s = 0.2, one fifth of the way
    // from colour4 to colour3. Values outside 0 to 1 stay at the end colours.
    if (t <= 0.25f)
        return segment(m_color5, m_color4, 4 * t);
    if (t <= 0.5f)
        return segment(m_color4, m_color3, 4 * (t - 0.25f));
    if (t <= 0.75f)
        return segment(m_color3, m_color2, 4 * (t - 0.5f));
    return segment(m_color2, m_color1, 4 * (t - 0.75f));
}

void ChooseBonusGradient::ModifyMesh(Engine::VertexHelper& vh, const Engine::Rect& rect) const {
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    const float radians = m_angle * std::numbers::pi_v<float> / 180.0f;
    float dx = std::cos(radians);
    float dy = std::sin(radians);
    if (!m_ignoreRatio) {
        dx = dx * rect.height / rect.width;
        const float length = std::hypot(dx, dy);
        // A direction this short cannot be normalised; zeroing it puts every vertex at t = 0.5,
        // which is colour3.
        if (length < 1e-5f) {
            dx = 0;
            dy = 0;
        } else {
            dx /= length;
            dy /= length;
        }
    }
    for (Engine::UIVertex& vertex : vh.vertices()) {
        const float u = (vertex.position.x - rect.x) / rect.width - 0.5f;
        const float v = (vertex.position.y - rect.y) / rect.height - 0.5f;
        // The centre is at 0.5. At 45 degrees, ignoring the ratio, the top right corner reaches
        // about 1.21 and is held at colour1.
        const Engine::Color tint = Evaluate(0.5f + u * dy + v * dx);
        const Engine::Color c = vertex.color * tint;
        vertex.color = Engine::Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    }
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
