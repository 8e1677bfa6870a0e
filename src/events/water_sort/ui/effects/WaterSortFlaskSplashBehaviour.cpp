/*
 * Shows a one-shot splash animation that tracks a moving point. GetSplashSequence scales and
 * places the root at once, then returns a sequence that shows the root, plays the start clip,
 * waits for its length and hides the root again. While it runs, each update moves the root to the
 * target again through Follow. The parts are held by handles, and a step whose part is gone is
 * skipped.
 */
#include "events/water_sort/ui/effects/WaterSortFlaskSplashBehaviour.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortFlaskSplashBehaviour::DescribeCopy(Engine::CopyDescription<WaterSortFlaskSplashBehaviour>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortFlaskSplashBehaviour::_splash)
        .Reference(&WaterSortFlaskSplashBehaviour::_background)
        .Reference(&WaterSortFlaskSplashBehaviour::_root)
        .Reference(&WaterSortFlaskSplashBehaviour::_animator);
}

void WaterSortFlaskSplashBehaviour::Awake() {
    ShowRoot(false);
}

void WaterSortFlaskSplashBehaviour::ShowRoot(bool show) {
    if (Engine::Transform* root = _root.Get()) {
        root->gameObject()->SetActive(show);
    }
}

void WaterSortFlaskSplashBehaviour::SetColor(Engine::Color color) {
    if (Engine::Image* splash = _splash.Get()) {
        splash->SetColor(color);
    }
}

// Sets the root's position only; rotation and scale stay as they are. Without a background the
// root sits exactly on the target.
void WaterSortFlaskSplashBehaviour::Follow(const Engine::Transform& target) {
    Engine::Transform* root = _root.Get();
    const Engine::RectTransform* background = _background.Get();
    if (!root) {
        return;
    }
    // Half the background's world height along the world's up.
    float up = 0;
    if (background) {
        const auto c = background->GetWorldCorners();
        // Corners 0 and 1 are the ends of one side, and hypot gives its length even when the
        // rectangle is turned: a side spanning (3, 4) is 5 long, so the root is raised by 2.5.
        up = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y) / 2;
    }
    const Engine::Vector3 at = target.position();
    root->SetPosition({at.x, at.y + up, at.z});
}

std::pair<Engine::Sequence, float> WaterSortFlaskSplashBehaviour::GetSplashSequence(Engine::Transform* target,
                                                                                    Engine::Vector3 scale) {
    // Read while the sequence is being built, because the interval below needs a fixed length; a
    // later change of the animator's time scale does not alter it.
    const float length = _startData.GetAnimationDuration(_animator.Get());
    if (Engine::Transform* root = _root.Get()) {
        // Scaled before Follow, which measures the background in world units, so a background
        // scaled along with the root is measured at its new size.
        root->SetLocalScale(scale);
    }
    if (target) {
        Follow(*target);
    }
    // The callbacks run later, when this component or the target may be gone, so they hold handles
    // and check them on each use.
    const Engine::Handle<WaterSortFlaskSplashBehaviour> self(this);
    const Engine::Handle<Engine::Transform> landing(target);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    sequence.AppendCallback([self] {
        if (WaterSortFlaskSplashBehaviour* splash = self.Get()) {
            splash->ShowRoot(true);
            if (Engine::KeyframeAnimator* a = splash->_animator.Get()) {
                a->SetAnimation(0, splash->_startData.Name, false);
            }
        }
    });
    sequence.AppendInterval(length);
    sequence.AppendCallback([self] {
        if (self.Get()) {
            self.Get()->ShowRoot(false);
        }
    });
    // The landing point moves with a rising liquid or a moving flask.
    sequence.OnUpdate([self, landing] {
        if (self.Get() && landing.Get()) {
            self.Get()->Follow(*landing.Get());
        }
    });
    return {sequence, length};
}

} // namespace Corvane::Tallyrun::Events::WaterSort
