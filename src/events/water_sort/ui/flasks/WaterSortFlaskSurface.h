#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "events/water_sort/ui/effects/WaterSortAnimationData.h"

namespace Corvane::Engine {
class GameObject;
class KeyframeAnimator;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

// The wave on a flask's liquid surfaces while liquid flows in: the
// animator's start phase, then its idle phase for as long as a fill asks
// again within each idle period, then its end phase, after which the
// surfaces lie still. The clips scale `_wave`, whose y scale is the wave's
// height (0 at rest, 1 at its full height); the liquid's mesh ripples its
// ellipses by it. Main thread.
class WaterSortFlaskSurface final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortFlaskSurface>& d);

    Engine::Handle<Engine::KeyframeAnimator> _animator;
    Engine::Handle<Engine::Transform> _wave;
    WaterSortAnimationData _animationStart{"SurfaceStart"};
    WaterSortAnimationData _animationIdle{"SurfaceIdle"};
    WaterSortAnimationData _animationEnd{"SurfaceEnd"};

    // Asks for the wave for one more idle period, starting it when still.
    void PlaySurfaceAnimation();
    // The surfaces lie still at once.
    void OnOrientationChanged();
    bool IsWaving() const { return _isStartAnimationPlayed; }
    // 0 to 1; 0 while still.
    float WaveHeight() const;

    // The module's own surface under `liquid`: its wave rises in 0.1 s,
    // rocks while it idles and settles in 0.2 s.
    static WaterSortFlaskSurface* Make(Engine::GameObject* liquid);

private:
    Engine::Routine Wave();
    void Still();

    Engine::Coroutine _animationRoutine;
    bool _animationRequired = false;
    bool _isStartAnimationPlayed = false;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
