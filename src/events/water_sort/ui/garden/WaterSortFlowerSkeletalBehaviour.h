#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"

#include <cstdint>
#include <functional>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class KeyframeAnimator;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

// Where the event stands, for the flower: its stage (from 1) and whether
// every stage is done.
struct WaterSortFlowerProgress {
    std::uint32_t CurrentStage = 1;
    bool Complete = false;
};

// The potted flower that grows one step per completed stage: one instance
// of the settings' flower template at a time (a tree with a keyframe
// animator holding the clips "flow00idle", "flow00grow01", ...), remade by
// every idle start, fitted into its holder; rays and glow behind the final
// flower. Without a template the garden has no flower and its animations
// do nothing. Main thread.
class WaterSortFlowerSkeletalBehaviour final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortFlowerSkeletalBehaviour>& d);
    ~WaterSortFlowerSkeletalBehaviour() override;

    Engine::Handle<Engine::RectTransform> _parent;
    Engine::Handle<Engine::RectTransform> _internalParent;
    Engine::Handle<Engine::CanvasGroup> _raysParent;
    Engine::Handle<Engine::CanvasGroup> _glowParent;
    Engine::Handle<Engine::RectTransform> _glowAndRaysPositionRect;

    // `progress` is asked afresh at each use; empty: stage 0.
    void Initialize(std::function<WaterSortFlowerProgress()> progress,
                    WaterSortEventScreenFlowerSettings settings);
    std::uint32_t Stage() const;
    // Remakes the flower and loops the idle of the current stage.
    void AnimateIdleFlower();
    // After the stage has advanced: the pause of the new stage, the grow
    // from the previous one, then (done or killed) the current idle queued
    // after it; the final stage also brings in the rays and the glow.
    Engine::Sequence AnimateFlowerGrow();
    void OnOrientationChanged();
    const WaterSortEventScreenFlowerSettings& Settings() const { return _settings; }
    // The flower's animator, or null without an instance.
    Engine::KeyframeAnimator* Animator() const;

protected:
    void OnDestroy() override;

private:
    void CreateInstance();
    void Place();
    void QueueIdle();
    void ShowRaysAndGlow(Engine::Sequence& sequence);
    Engine::Routine PlaceAgain();

    std::function<WaterSortFlowerProgress()> _progress;
    WaterSortEventScreenFlowerSettings _settings;
    Engine::Handle<Engine::GameObject> _instance;
    Base::Subscription _queued;
    bool _isDestroyed = false;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
