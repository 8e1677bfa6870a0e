#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Vector3.h"
#include "engine/tween/Tween.h"
#include "events/water_sort/ui/effects/WaterSortAnimationData.h"

#include <utility>

namespace Corvane::Engine {
class Image;
class KeyframeAnimator;
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

// The splash where poured liquid lands on liquid: its root, hidden from
// creation but while its one phase plays, follows the landing point half
// its background's height above it. Main thread.
class WaterSortFlaskSplashBehaviour final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortFlaskSplashBehaviour>& d);

    Engine::Handle<Engine::Image> _splash;
    Engine::Handle<Engine::RectTransform> _background;
    Engine::Handle<Engine::Transform> _root;
    Engine::Handle<Engine::KeyframeAnimator> _animator;
    WaterSortAnimationData _startData;

    void SetColor(Engine::Color color);
    // The splash at `target` with the root scaled to `scale`, and its length.
    std::pair<Engine::Sequence, float> GetSplashSequence(Engine::Transform* target, Engine::Vector3 scale);

protected:
    void Awake() override;

private:
    void Follow(const Engine::Transform& target);
    void ShowRoot(bool show);
};

} // namespace Corvane::Tallyrun::Events::WaterSort
