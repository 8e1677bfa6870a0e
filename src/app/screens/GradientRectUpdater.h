#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class Graphic;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun {

// Writes its rectangle's local corners into the graphic's material each
// frame ("_RectMin" bottom-left, "_RectMax" top-right, w 0), for gradient
// shaders. The material is shared: every graphic that uses it sees them.
class GradientRectUpdater final : public Engine::Behaviour {
public:
    static constexpr const char* RectMin = "_RectMin";
    static constexpr const char* RectMax = "_RectMax";

    static void DescribeCopy(Engine::CopyDescription<GradientRectUpdater>& d);

    // Authored in templates; null means the object's own graphic.
    void SetTargetGraphic(Engine::Graphic* graphic) { targetGraphic = graphic; }
    Engine::Handle<Engine::Graphic> targetGraphic;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Handle<Engine::RectTransform> _rectTransform;
};

} // namespace Corvane::Tallyrun
