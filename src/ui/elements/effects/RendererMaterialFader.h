#pragma once

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <optional>

namespace Corvane::Engine {
class Graphic;
class Material;
} // namespace Corvane::Engine

namespace Corvane::UiElements {

// Fades a particle graphic out after a while: the alpha of its own material
// colour stays 1 for `_waitBeforeFadeTime`, then falls to 0 over
// `_fadeTime`. Starts over, at full opacity, each time it is enabled or its
// system is restarted. Scaled time.
class RendererMaterialFader final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<RendererMaterialFader>& d);

    Engine::Handle<Engine::Graphic> _renderer;
    float _waitBeforeFadeTime = 4.5f;
    float _fadeTime = 1;

    void RestartFadeAnimation();
    void PauseFadeAnimation();
    void UnPauseFadeAnimation();
    void StopFadeAnimation();
    bool IsFading() const { return _fadeTween && _fadeTween->IsActive(); }
    // The material the fade writes (the graphic's own copy), once it ran.
    const std::shared_ptr<Engine::Material>& FadedMaterial() const { return _material; }

protected:
    void OnEnable() override { RestartFadeAnimation(); }
    void OnDisable() override { StopFadeAnimation(); }

private:
    std::optional<Engine::Tween> _fadeTween;
    std::shared_ptr<Engine::Material> _material;
};

} // namespace Corvane::UiElements
