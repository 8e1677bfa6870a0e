#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Corvane::Engine {
class CanvasScaler;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun {

// Undoes the canvas scaling of its rectangle's height and width, so that a
// hairline keeps its size in screen pixels, never under 1 unit.
class ResolutionDependedScaleFixer final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<ResolutionDependedScaleFixer>& d);

    // Authored in templates; a null scaler is looked up among the parents.
    void Setup(bool fixVertical, bool fixHorizontal, bool autoFixOnStart,
               Engine::CanvasScaler* canvasScaler = nullptr);
    // Height, then width, divided by the canvas's scale. Nothing without a
    // canvas scaler.
    void Fix();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Handle<Engine::CanvasScaler> _canvasScaler;
    Engine::Handle<Engine::RectTransform> _rectTransform;
    bool _fixVertical = true;
    bool _fixHorizontal = false;
    bool _autoFixOnStart = true;
};

} // namespace Corvane::Tallyrun
