/*
 * Keeps one flower instance fitted into its holder and decides which clip its animator plays. The
 * stage is read from the progress callback at each use and turned into a clip name by
 * WaterSortGardenRules. Initialize has to come before the first idle start, since without a
 * template name there is nothing to build. An idle start replaces the instance, while growing
 * returns a tween sequence that plays one clip and hands over to the idle when it is killed.
 * Handles are checked again inside the callbacks because the flower can be replaced while they
 * wait.
 */
#include "events/water_sort/ui/garden/WaterSortFlowerSkeletalBehaviour.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "events/water_sort/ui/WaterSortCurves.h"
#include "events/water_sort/ui/effects/WaterSortAnimationData.h"
#include "events/water_sort/ui/garden/WaterSortGardenRules.h"

#include <algorithm>
#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

using WaterSortGardenRules::FlowerAnimationType;

// Seconds taken by each fade and by each of the glow's two scale steps.
constexpr float EffectSeconds = 0.3f;

} // namespace

void WaterSortFlowerSkeletalBehaviour::DescribeCopy(
    Engine::CopyDescription<WaterSortFlowerSkeletalBehaviour>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortFlowerSkeletalBehaviour::_parent)
        .Reference(&WaterSortFlowerSkeletalBehaviour::_internalParent)
        .Reference(&WaterSortFlowerSkeletalBehaviour::_raysParent)
        .Reference(&WaterSortFlowerSkeletalBehaviour::_glowParent)
        .Reference(&WaterSortFlowerSkeletalBehaviour::_glowAndRaysPositionRect);
}

WaterSortFlowerSkeletalBehaviour::~WaterSortFlowerSkeletalBehaviour() = default;

// The queued callback captures this, so it is dropped here. A sequence killed after this point
// still reaches QueueIdle, which returns on the flag.
void WaterSortFlowerSkeletalBehaviour::OnDestroy() {
    _isDestroyed = true;
    _queued.Reset();
}

void WaterSortFlowerSkeletalBehaviour::Initialize(std::function<WaterSortFlowerProgress()> progress,
                                                  WaterSortEventScreenFlowerSettings settings) {
    _progress = std::move(progress);
    _settings = std::move(settings);
}

// Counts finished stages: with CurrentStage 3 the result is 2 while the event runs and 3 once it
// is complete.
std::uint32_t WaterSortFlowerSkeletalBehaviour::Stage() const {
    if (!_progress) {
        return 0;
    }
    const WaterSortFlowerProgress p = _progress();
    return WaterSortGardenRules::FlowerStage(p.CurrentStage, p.Complete);
}

// Looked up through the instance handle on each call, since AnimateIdleFlower swaps the instance
// and a kept pointer would go stale.
Engine::KeyframeAnimator* WaterSortFlowerSkeletalBehaviour::Animator() const {
    Engine::GameObject* instance = _instance.Get();
    return instance ? instance->GetComponent<Engine::KeyframeAnimator>() : nullptr;
}

// Leaves an existing flower alone, so a caller that wants a fresh one must empty _instance first.
void WaterSortFlowerSkeletalBehaviour::CreateInstance() {
    Engine::RectTransform* holder = _internalParent.Get();
    const auto view = _settings.FlowerTemplates.empty()
                          ? nullptr
                          : Engine::TemplateRegistry::Find(_settings.FlowerTemplates);
    if (_instance.Get() || !holder || !view) {
        return;
    }
    Engine::GameObject* flower = Engine::Instantiate(*view, holder, Engine::TemplateTarget{});
    if (!flower) {
        return;
    }
    flower->SetActive(true);
    _instance = flower;
    Place();
}

void WaterSortFlowerSkeletalBehaviour::Place() {
    Engine::GameObject* instance = _instance.Get();
    const Engine::RectTransform* holder = _internalParent.Get();
    Engine::RectTransform* flower = instance ? instance->rectTransform() : nullptr;
    // An unsized flower would mean dividing by zero below, so it keeps the placement it has.
    if (_isDestroyed || !flower || !holder || flower->rect().width <= 0 || flower->rect().height <= 0) {
        return;
    }
    // The same shift every time: placing again never drifts.
    flower->SetAnchoredPosition({_settings.FlowerOffsetX, _settings.FlowerOffsetY});
    // The smaller ratio keeps the whole flower inside the holder in its own proportions: a flower
    // of 200 x 120 in a holder of 100 x 120 gets min(0.5, 1) = 0.5.
    const float scale =
        std::min(holder->rect().width / flower->rect().width, holder->rect().height / flower->rect().height);
    flower->SetLocalScale({scale, scale, 1});
}

void WaterSortFlowerSkeletalBehaviour::AnimateIdleFlower() {
    // A queued idle belongs to the animator that is about to go.
    _queued.Reset();
    if (Engine::GameObject* old = _instance.Get()) {
        Engine::Object::Destroy(old);
        // The old tree goes at the end of the frame; the new one stands alone.
        old->SetActive(false);
    }
    // The old object lives on until the end of the frame, so the handle is emptied by hand;
    // otherwise CreateInstance would find it and build nothing.
    _instance = {};
    CreateInstance();
    if (Engine::KeyframeAnimator* animator = Animator()) {
        animator->SetAnimation(0, WaterSortGardenRules::GetAnimationName(Stage(), FlowerAnimationType::Idle),
                               true);
    }
}

// Starts the idle at once, or after the running clip. The clip name is fixed when this is called,
// so a stage that advances during the wait does not change it.
void WaterSortFlowerSkeletalBehaviour::QueueIdle() {
    Engine::KeyframeAnimator* animator = Animator();
    if (_isDestroyed || !animator) {
        return;
    }
    const std::string idle = WaterSortGardenRules::GetAnimationName(Stage(), FlowerAnimationType::Idle);
    const auto playing = animator->Current(0);
    // A grow of 0.8 s that stands at 0.5 s is left to finish; at 0.8 s, or with an empty track,
    // the idle starts right away.
    if (playing && animator->TrackTime(0) < playing->length()) {
        const Engine::Handle<Engine::KeyframeAnimator> handle(animator);
        _queued = animator->complete().Subscribe([this, handle, idle](int track) {
            if (track == 0 && handle.Get()) {
                handle.Get()->SetAnimation(0, idle, true);
                _queued.Reset();
            }
        });
        return;
    }
    animator->SetAnimation(0, idle, true);
}

// Progress must already report the new stage: a stage of 3 plays "flow02grow03". Without an
// animator, or at stage 0, the caller still gets a sequence, but an empty one that queues no idle.
Engine::Sequence WaterSortFlowerSkeletalBehaviour::AnimateFlowerGrow() {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    sequence.SetId(gameObject());
    const std::uint32_t s = Stage();
    Engine::KeyframeAnimator* animator = Animator();
    // Stage 0 has nothing to grow from, and s - 1 would wrap around in unsigned arithmetic.
    if (!animator || s == 0) {
        return sequence;
    }
    const std::string grow = WaterSortGardenRules::GetAnimationName(s - 1, FlowerAnimationType::Grow);
    const float length = WaterSortAnimationData{grow}.GetAnimationDuration(animator);
    const Engine::Handle<Engine::KeyframeAnimator> handle(animator);
    sequence.AppendInterval(_settings.PauseBeforeAnimation(s));
    sequence.AppendCallback([handle, grow] {
        if (handle.Get()) {
            handle.Get()->SetAnimation(0, grow, false);
        }
    });
    // The callback takes no time of its own, so this interval keeps the sequence open while the
    // clip plays. If it is killed earlier, QueueIdle waits out the rest of the clip.
    sequence.AppendInterval(length);
    const Engine::Handle<WaterSortFlowerSkeletalBehaviour> self(this);
    sequence.OnKill([self] {
        if (self.Get()) {
            self.Get()->QueueIdle();
        }
    });
    if (_progress && _progress().Complete) {
        ShowRaysAndGlow(sequence);
    }
    return sequence;
}

void WaterSortFlowerSkeletalBehaviour::ShowRaysAndGlow(Engine::Sequence& sequence) {
    Engine::CanvasGroup* rays = _raysParent.Get();
    Engine::CanvasGroup* glow = _glowParent.Get();
    const Engine::RectTransform* at = _glowAndRaysPositionRect.Get();
    if (!rays || !glow || !at) {
        return;
    }
    const auto ease = WaterSortCurves::DefaultEase();
    for (Engine::CanvasGroup* group : {rays, glow}) {
        group->transform()->SetPosition(at->position());
        // Alpha goes to 0 before the group is switched on, so nothing shows until its fade begins.
        group->SetAlpha(0);
        group->gameObject()->SetActive(true);
    }
    glow->transform()->SetLocalScale({0.5f, 0.5f, 1});
    sequence.Insert(_settings.PauseBeforeRaysEffect,
                    Engine::Tweens::Alpha(rays, 1, EffectSeconds).SetEase(ease));
    sequence.Insert(_settings.PauseBeforeGlowEffect,
                    Engine::Tweens::Alpha(glow, 1, EffectSeconds).SetEase(ease));
    sequence.Insert(
        _settings.PauseBeforeGlowEffect,
        Engine::Tweens::LocalScale(glow->transform(), Engine::Vector3{1.5f, 1.5f, 1}, EffectSeconds)
            .SetEase(ease));
    sequence.Insert(
        _settings.PauseBeforeGlowEffect + EffectSeconds,
        Engine::Tweens::LocalScale(glow->transform(), Engine::Vector3{1, 1, 1}, EffectSeconds).SetEase(ease));
}

// Fits the flower once more two frames later, to take up a holder size that changes after the turn
// itself.
Engine::Routine WaterSortFlowerSkeletalBehaviour::PlaceAgain() {
    co_yield Engine::WaitForFrames{2};
    Place();
}

// The rebuild cuts off a grow in progress and goes straight to the idle of the current stage.
void WaterSortFlowerSkeletalBehaviour::OnOrientationChanged() {
    AnimateIdleFlower();
    Place();
    StartCoroutine(PlaceAgain());
}

} // namespace Corvane::Tallyrun::Events::WaterSort
