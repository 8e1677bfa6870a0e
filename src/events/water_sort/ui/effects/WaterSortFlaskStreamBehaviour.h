#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Object.h"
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

// The liquid falling from a pouring flask into its target: a sprite in a
// holder inside the pouring flask, stretched from the flask's spout down to
// the target's top and mirrored by the pour's direction, played in three
// phases (start, idle, end) by the animator. The holder is hidden but while
// a stream plays. Main thread.
class WaterSortFlaskStreamBehaviour final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortFlaskStreamBehaviour>& d);

    // Its world size is the measure of the stretch.
    Engine::Handle<Engine::RectTransform> _backgroundSpriteRender;
    Engine::Handle<Engine::Image> _stream;
    Engine::Handle<Engine::KeyframeAnimator> _animator;
    WaterSortAnimationData _startData;
    WaterSortAnimationData _idleData;
    WaterSortAnimationData _endData;
    int _streamDefaultLayer = 0;

    // Takes the holder and hides it.
    void Initialize(Engine::Transform* parent);
    // The stream of a pour lasting `duration` seconds from `startFlask` into
    // the flask whose liquid top is `targetTop` (`direction` +1 when the
    // target stands in the left half of the field), and the length of its
    // start phase, after which the target's liquid begins to rise. The
    // stream shows for that start phase plus `duration`.
    std::pair<Engine::Sequence, float> GetStreamSequence(Engine::RectTransform* startFlask,
                                                         Engine::RectTransform* targetTop, int direction,
                                                         float duration, Engine::Color color,
                                                         int sortingOrderOffset);
    // Where the holder goes for a pour: between the spout and the target's
    // top, scaled to span the fall.
    void Place(const Engine::RectTransform& startFlask, const Engine::RectTransform& targetTop,
               int direction);
    // The stream sprite's drawing order for the last pour.
    int SortingOrder() const { return _sortingOrder; }

private:
    void ShowHolder(bool show);

    Engine::Handle<Engine::Transform> _parent;
    int _sortingOrder = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
