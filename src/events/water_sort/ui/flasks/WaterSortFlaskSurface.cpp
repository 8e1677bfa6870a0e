/*
 * Drives the y scale of a small node that the flask's mesh reads through WaveHeight.
 * PlaySurfaceAnimation raises a request flag and starts the Wave coroutine when no wave is
 * running; Wave uses up the flag once per idle period and moves to its end phase when a period
 * passes without a new request. _isStartAnimationPlayed stays true through all three phases, and
 * Still clears it, whether the wave ran out or a turn of the device cut it short.
 */
#include "events/water_sort/ui/flasks/WaterSortFlaskSurface.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/KeyframeAnimator.h"
#include "ui/helpers/TemplateParts.h"

#include <algorithm>
#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

constexpr float StartSeconds = 0.1f;
constexpr float IdleSeconds = 0.3f;
constexpr float EndSeconds = 0.2f;

std::shared_ptr<Engine::AnimationClip> Phase(const std::string& name,
                                             std::vector<Engine::TrackKey<Engine::Vector2>> keys) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    Engine::PartTrack track;
    // Must match the name Make gives the child node, whose scale these keys drive.
    track.path = "Wave";
    track.scale = std::move(keys);
    clip->AddTrack(track);
    return clip;
}

} // namespace

void WaterSortFlaskSurface::DescribeCopy(Engine::CopyDescription<WaterSortFlaskSurface>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortFlaskSurface::_animator)
        .Reference(&WaterSortFlaskSurface::_wave);
}

WaterSortFlaskSurface* WaterSortFlaskSurface::Make(Engine::GameObject* liquid) {
    Engine::GameObject* node = UI::TemplateParts::Node("Surface", liquid->transform(), {0, 0}, {1, 1});
    Engine::GameObject* wave = UI::TemplateParts::Node("Wave", node->transform(), {0, 0}, {0, 0});
    wave->transform()->SetLocalScale({1, 0, 1});
    auto* surface = node->AddComponent<WaterSortFlaskSurface>();
    auto* animator = node->AddComponent<Engine::KeyframeAnimator>();
    // The clip names come from the component's own fields, the same ones Wave passes to
    // SetAnimation, so the component is added before the clips are built. The clips meet at a y
    // scale of 1, which lets the phases join without a jump.
    animator->AddClip(Phase(surface->_animationStart.Name, {{0, {1, 0}}, {StartSeconds, {1, 1}}}));
    animator->AddClip(Phase(surface->_animationIdle.Name,
                            {{0, {1, 1}}, {IdleSeconds / 2, {1, 0.7f}}, {IdleSeconds, {1, 1}}}));
    animator->AddClip(Phase(surface->_animationEnd.Name, {{0, {1, 1}}, {EndSeconds, {1, 0}}}));
    animator->SetEnabled(false);
    surface->_animator = animator;
    surface->_wave = wave->transform();
    return surface;
}

void WaterSortFlaskSurface::PlaySurfaceAnimation() {
    _animationRequired = true;
    if (!_isStartAnimationPlayed) {
        _animationRoutine = StartCoroutine(Wave());
    }
}

Engine::Routine WaterSortFlaskSurface::Wave() {
    _isStartAnimationPlayed = true;
    if (Engine::KeyframeAnimator* animator = _animator.Get()) {
        animator->SetEnabled(true);
        animator->SetAnimation(0, _animationStart.Name, false);
    }
    co_yield Engine::WaitForSeconds{_animationStart.GetAnimationDuration(_animator.Get())};
    bool idling = false;
    while (_animationRequired) {
        // Cleared before the wait, so only a request made during the coming period keeps the loop
        // going. By the clips' lengths, a single request gives 0.1 + 0.3 + 0.2 = 0.6 s of wave.
        _animationRequired = false;
        if (Engine::KeyframeAnimator* animator = _animator.Get(); animator && !idling) {
            animator->SetAnimation(0, _animationIdle.Name, true);
        }
        idling = true;
        co_yield Engine::WaitForSeconds{_animationIdle.GetAnimationDuration(_animator.Get())};
    }
    if (Engine::KeyframeAnimator* animator = _animator.Get()) {
        animator->SetAnimation(0, _animationEnd.Name, false);
    }
    co_yield Engine::WaitForSeconds{_animationEnd.GetAnimationDuration(_animator.Get())};
    _animationRoutine = {};
    // A request made during the end phase starts no second wave, and its flag is dropped here; the
    // next call after this one starts afresh.
    Still();
}

void WaterSortFlaskSurface::Still() {
    if (Engine::KeyframeAnimator* animator = _animator.Get()) {
        animator->ClearTracks();
        animator->SetEnabled(false);
    }
    // A turn can stop the wave at any height, so the scale is put back to rest directly.
    if (Engine::Transform* wave = _wave.Get()) {
        wave->SetLocalScale({1, 0, 1});
    }
    _isStartAnimationPlayed = false;
    _animationRequired = false;
}

void WaterSortFlaskSurface::OnOrientationChanged() {
    // Stopped before Still, or the coroutine would wake later and set clips on a surface already
    // at rest.
    if (_animationRoutine) {
        StopCoroutine(_animationRoutine);
        _animationRoutine = {};
    }
    Still();
}

float WaterSortFlaskSurface::WaveHeight() const {
    const Engine::Transform* wave = _wave.Get();
    return _isStartAnimationPlayed && wave ? std::clamp(wave->localScale().y, 0.0f, 1.0f) : 0.0f;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
