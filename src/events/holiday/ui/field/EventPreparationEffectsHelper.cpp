/*
 * Writes the lighting material's three colours, at once with SetColor or over time with
 * GetColorTween. Both choose the channel for the main colour by LightingOverlayType and bring the
 * other to its neutral value, so a change of type leaves nothing of the old one behind.
 */
#include "events/holiday/ui/field/EventPreparationEffectsHelper.h"

#include "engine/Material.h"
#include "engine/tween/Tweens.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation::EventPreparationEffectsHelper {

namespace {

using Engine::Color;
using Engine::Material;

// One colour property from its value at the tween's start to `end`.
Engine::Tween PropertyTween(const std::shared_ptr<Material>& material, const char* name, Color end,
                            float duration, Engine::Ease ease) {
    // The start colour is shared between two callbacks: OnStart fills it when the tween begins,
    // and the update reads it. Reading the material on creation would give a stale colour if the
    // tween starts later.
    auto from = std::make_shared<Color>();
    Engine::Tween t = Engine::Tweens::Value(0, 1, duration, [material, name, from, end](float share) {
        // Unclamped, so an ease that overshoots 1 can carry the colour past its end.
        material->SetColor(name, Color::LerpUnclamped(*from, end, share));
    });
    t.OnStart([material, name, from] { *from = material->GetColor(name); });
    t.SetEase(ease);
    return t;
}

} // namespace

Color ToColor(const FieldColor& c) {
    return {c.r, c.g, c.b, c.a};
}

void SetColor(Material* material, Color color, Color additionalColor, LightingOverlayType type) {
    if (!material) {
        return;
    }
    if (type == LightingOverlayType::Overlay) {
        material->SetColor(Material::MultiplyColor, Color::clear());
        material->SetColor(Material::OverlayColor, color);
    } else {
        material->SetColor(Material::MultiplyColor, color);
        material->SetColor(Material::OverlayColor, ClearGray);
    }
    material->SetColor(Material::AdditionalColor, additionalColor);
}

std::optional<Engine::Sequence> GetColorTween(const std::shared_ptr<Material>& material, Color color,
                                              Color additionalColor, LightingOverlayType type, float duration,
                                              Engine::Ease ease) {
    if (!material) {
        return std::nullopt;
    }
    Engine::Sequence s = Engine::Tweens::NewSequence();
    if (type == LightingOverlayType::Overlay) {
        // Append places the first tween and the Joins run beside it, so the three colours change
        // together.
        s.Append(PropertyTween(material, Material::OverlayColor, color, duration, ease));
        s.Join(PropertyTween(material, Material::MultiplyColor, Color::clear(), duration, ease));
    } else {
        s.Append(PropertyTween(material, Material::MultiplyColor, color, duration, ease));
        s.Join(PropertyTween(material, Material::OverlayColor, ClearGray, duration, ease));
    }
    s.Join(PropertyTween(material, Material::AdditionalColor, additionalColor, duration, ease));
    return s;
}

} // namespace Corvane::Tallyrun::Events::Preparation::EventPreparationEffectsHelper
