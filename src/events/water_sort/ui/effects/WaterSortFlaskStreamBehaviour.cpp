/*
 * Draws the liquid falling between two flasks as a sprite stretched over the gap.
 * GetStreamSequence chains the start, idle and end clips into one sequence, and on its updates
 * Place fits the holder to the flasks' current corners. Initialize must come first: without a
 * holder, showing and placing do nothing. The holder is hidden again whether the sequence finishes
 * or is killed.
 */
#include "events/water_sort/ui/effects/WaterSortFlaskStreamBehaviour.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

// The fall's horizontal stretch, mirrored by the pour's direction.
constexpr float StreamWidthScale = 0.25f;

// The length of the side between corners 0 and 3; hypot keeps it right when the rectangle is
// turned.
float WorldWidth(const Engine::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
}

// As WorldWidth, but for the side between corners 0 and 1.
float WorldHeight(const Engine::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
}

} // namespace

void WaterSortFlaskStreamBehaviour::DescribeCopy(Engine::CopyDescription<WaterSortFlaskStreamBehaviour>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortFlaskStreamBehaviour::_backgroundSpriteRender)
        .Reference(&WaterSortFlaskStreamBehaviour::_stream)
        .Reference(&WaterSortFlaskStreamBehaviour::_animator)
        .Field(&WaterSortFlaskStreamBehaviour::_streamDefaultLayer);
}

void WaterSortFlaskStreamBehaviour::Initialize(Engine::Transform* parent) {
    _parent = parent;
    ShowHolder(false);
}

void WaterSortFlaskStreamBehaviour::ShowHolder(bool show) {
    if (Engine::Transform* parent = _parent.Get()) {
        parent->gameObject()->SetActive(show);
    }
}

// Works from the present world corners each time, so it can be called again as the flask tilts or
// the liquid top moves. All measuring is done before the holder is changed.
void WaterSortFlaskStreamBehaviour::Place(const Engine::RectTransform& startFlask,
                                          const Engine::RectTransform& targetTop, int direction) {
    Engine::Transform* parent = _parent.Get();
    const Engine::RectTransform* background = _backgroundSpriteRender.Get();
    if (!parent || !background) {
        return;
    }
    const auto flask = startFlask.GetWorldCorners();
    const auto top = targetTop.GetWorldCorners();
    // The liquid leaves at corner 1 for a positive direction and at corner 2 otherwise; in the
    // second case the point is also shifted by a quarter of the background's width.
    Engine::Vector3 spout = direction > 0 ? flask[1] : flask[2];
    if (direction <= 0) {
        spout.x += WorldWidth(*background) / 4;
    }
    // The midpoint of two opposite corners is the rectangle's centre, whatever its rotation.
    const Engine::Vector3 target{(top[0].x + top[2].x) / 2, (top[0].y + top[2].y) / 2,
                                 (top[0].z + top[2].z) / 2};
    const float height = WorldHeight(*background);
    const Engine::Vector3 scale = parent->localScale();
    // The measured height already includes the holder's current scale, so that scale is multiplied
    // back in: at scale 2 and height 100, a fall of 150 gives 2 * 150 / 100 = 3. Calling again
    // then measures 150 and gives 3 once more. With a zero height the scale is kept, avoiding a
    // division by zero.
    const float stretch = height > 0 ? scale.y * (spout.y - target.y) / height : scale.y;
    // It falls straight down, however the flask is turned.
    parent->SetRotation(Engine::Quaternion::identity());
    parent->SetLocalScale({direction > 0 ? -StreamWidthScale : StreamWidthScale, stretch, 1});
    // Halfway down the fall, as the stretch covers its whole height.
    parent->SetPosition({(spout.x + target.x) / 2, (spout.y + target.y) / 2, (spout.z + target.z) / 2});
}

std::pair<Engine::Sequence, float> WaterSortFlaskStreamBehaviour::GetStreamSequence(
    Engine::RectTransform* startFlask, Engine::RectTransform* targetTop, int direction, float duration,
    Engine::Color color, int sortingOrderOffset) {
    // Set by the call itself and not when the sequence starts, so SortingOrder() already answers
    // for this pour before its stream shows.
    _sortingOrder = _streamDefaultLayer + sortingOrderOffset;
    const Engine::KeyframeAnimator* animator = _animator.Get();
    const float start = _startData.GetAnimationDuration(animator);
    const float end = _endData.GetAnimationDuration(animator);
    const Engine::Handle<WaterSortFlaskStreamBehaviour> self(this);
    // Shared by the three phases; it looks the component and animator up again each time, since
    // either may be gone by then.
    const auto play = [self](const WaterSortAnimationData& phase, bool loop) {
        if (WaterSortFlaskStreamBehaviour* stream = self.Get()) {
            if (Engine::KeyframeAnimator* a = stream->_animator.Get()) {
                a->SetAnimation(0, phase.Name, loop);
            }
        }
    };
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    sequence.AppendCallback([self, color, play] {
        WaterSortFlaskStreamBehaviour* stream = self.Get();
        if (!stream) {
            return;
        }
        // The colour goes on before the holder is shown, so the stream does not appear in the
        // previous pour's colour.
        if (Engine::Image* sprite = stream->_stream.Get()) {
            sprite->SetColor(color);
        }
        stream->ShowHolder(true);
        play(stream->_startData, false);
    });
    sequence.AppendInterval(start);
    sequence.AppendCallback([self, play] {
        if (self.Get()) {
            // Looped, because the idle time comes from the pour and not from the clip's length.
            play(self.Get()->_idleData, true);
        }
    });
    // The end phase is taken out of the pour's duration: with start 0.2, duration 1 and end 0.3,
    // idle lasts 0.7 and the whole sequence 0.2 + 0.7 + 0.3 = 1.2 s.
    sequence.AppendInterval(duration - end);
    sequence.AppendCallback([self, play] {
        if (self.Get()) {
            play(self.Get()->_endData, false);
        }
    });
    sequence.AppendInterval(end);
    sequence.AppendCallback([self] {
        if (self.Get()) {
            self.Get()->ShowHolder(false);
        }
    });
    const Engine::Handle<Engine::RectTransform> from(startFlask);
    const Engine::Handle<Engine::RectTransform> to(targetTop);
    sequence.OnUpdate([self, from, to, direction] {
        if (self.Get() && from.Get() && to.Get()) {
            self.Get()->Place(*from.Get(), *to.Get(), direction);
        }
    });
    // The flask may go with the screen before the stream ends.
    sequence.OnKill([self] {
        if (self.Get()) {
            self.Get()->ShowHolder(false);
        }
    });
    // The second value is the start phase alone, unlike the splash's pair, which carries its whole
    // length.
    return {sequence, start};
}

} // namespace Corvane::Tallyrun::Events::WaterSort
