// The watering can's sequences of a won level: the gauge's fill under the
// darkened screen, then either its emptying or the watering of the flower.
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "events/water_sort/ui/WaterSortCurves.h"
#include "events/water_sort/ui/effects/WaterSortStarParticleSystemBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortEventScreenFade.h"
#include "events/water_sort/ui/garden/WaterSortFlowerSkeletalBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortWateringCanSkeletalBehaviour.h"
#include "events/water_sort/ui/tween/WaterSortTweenSequence.h"

#include <memory>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

constexpr float StarScaleTablet = 1.75f;
constexpr float StarScalePhone = 1.4f;

} // namespace

// The whole timeline is put together in this call, and what must wait for its moment sits in
// callbacks. The starting values that UpdateProgressAnimated and WateringFlowerAnimation set
// directly therefore take effect now, before their part of the sequence is reached.
Engine::Sequence WaterSortWateringCanSkeletalBehaviour::GetProgressBarAnimationSequence(
    std::uint32_t current, std::uint32_t required, std::uint32_t start,
    std::function<void()> onUpdateWaterCanProgressBar, std::function<void()> showInterstitial,
    bool stageCompleted, bool eventCompleted, std::uint32_t stage) {
    const Engine::Handle<WaterSortWateringCanSkeletalBehaviour> self(this);
    const auto ease = WaterSortCurves::DefaultEase();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    sequence.SetId(gameObject());
    sequence.AppendCallback([self] {
        if (self.Get() && self.Get()->_services.HideBanner) {
            self.Get()->_services.HideBanner();
        }
    });
    sequence.Append(CanAnimation("FillingUpIn"));
    sequence.Join(FillingUpInProgressBar());
    if (WaterSortEventScreenFade* fade = _fade.Get()) {
        sequence.Join(fade->AnimationShowFade(FadeInSeconds, ease));
    }
    sequence.AppendCallback([self] {
        WaterSortWateringCanSkeletalBehaviour* can = self.Get();
        if (!can) {
            return;
        }
        if (Engine::GameObject* holder = can->_particlesParent.Get()) {
            holder->SetActive(true);
        }
        if (WaterSortStarParticleSystemBehaviour* stars = can->_particles.Get()) {
            stars->SetScale(can->_services.IsTablet ? StarScaleTablet : StarScalePhone);
            stars->Play();
        }
    });
    sequence.Append(UpdateProgressAnimated(current, required, start));
    // The filled gauge is held for 1 s plus the fading duration, 1.1 s by default, before the next
    // step.
    sequence.AppendInterval(1);
    sequence.AppendInterval(Animation.ProgressBarFillingFadeDuration);
    // Called further down in this same function, so it can use this; the callback it hands to the
    // fade runs later and goes through the handle. The banner is not brought back after a
    // completed event.
    const auto hideFade = [this, self, eventCompleted, ease] {
        WaterSortEventScreenFade* fade = _fade.Get();
        if (!fade) {
            return Engine::Tweens::NewSequence();
        }
        return fade->AnimationHideFade(FadeOutSeconds, ease, [self, eventCompleted] {
            if (self.Get() && self.Get()->_services.ShowBanner && !eventCompleted) {
                self.Get()->_services.ShowBanner();
            }
        });
    };
    // A completed stage brightens the screen first and then waters the flower. Inside a stage the
    // gauge and the can go back together, and the screen brightens after them.
    if (stageCompleted) {
        sequence.Append(hideFade());
        sequence.Append(WateringFlowerAnimation(eventCompleted, stage, std::move(onUpdateWaterCanProgressBar),
                                                std::move(showInterstitial)));
    } else {
        sequence.Append(FillingUpOutProgressBar());
        sequence.Join(CanAnimation("FillingUpOut"));
        sequence.Append(hideFade());
    }
    return sequence;
}

Engine::Sequence WaterSortWateringCanSkeletalBehaviour::WateringFlowerAnimation(
    bool eventCompleted, std::uint32_t stage, std::function<void()> onUpdateWaterCanProgressBar,
    std::function<void()> showInterstitial) {
    const Engine::Handle<WaterSortWateringCanSkeletalBehaviour> self(this);
    const float w = Animation.ProgressBarWateringFadeDuration;
    const auto ease = WaterSortCurves::DefaultEase();
    // Shared by the sound callback and OnKill, whose lambdas hold copies of the pointer, so that
    // the interstitial is asked for once whichever of them runs first.
    auto requested = std::make_shared<bool>(false);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    sequence.SetId(gameObject());
    // Stopped now and started by the callback at 0: GetProgressBarAnimationSequence appends this
    // sequence behind the fade, so its time 0 comes later than this call.
    Drops(false);
    sequence.InsertCallback(0, [self] {
        if (self.Get()) {
            self.Get()->Drops(true);
        }
    });
    // Leaves room for the gauge's fade to 0, which is inserted at 0 with the same length, so the
    // can starts to water when the gauge is gone.
    sequence.AppendInterval(w);
    sequence.Append(CanAnimation("Watering2"));
    sequence.Append(CanAnimation("Idle"));
    sequence.AppendCallback([self] {
        if (self.Get()) {
            self.Get()->Drops(false);
        }
    });
    if (Engine::CanvasGroup* gauge = _progressBarsCanvasGroup.Get()) {
        sequence.Insert(0, Engine::Tweens::Alpha(gauge, 0, w).SetEase(ease));
    }
    WaterSortFlowerSkeletalBehaviour* flower = _flowerBehaviour.Get();
    // These delays count from the start of this sequence, not from the end of the steps appended
    // above. Without a flower they are all 0.
    const float wateringAt = flower ? flower->Settings().DelayBeforeWateringFlowerStart : 0;
    const float growAt = flower ? flower->Settings().DelayBeforeFlowerGrowStart : 0;
    const float soundAt = flower ? flower->Settings().DelayBeforeFlowerGrowSound : 0;
    sequence.InsertCallback(wateringAt, [self, onUpdateWaterCanProgressBar] {
        if (onUpdateWaterCanProgressBar) {
            onUpdateWaterCanProgressBar();
        }
        if (self.Get()) {
            self.Get()->Play(Sounds::WaterSortPouringFlower);
        }
    });
    if (flower) {
        sequence.Insert(growAt, flower->AnimateFlowerGrow());
    }
    sequence.InsertCallback(soundAt, [self, requested, eventCompleted, showInterstitial] {
        *requested = true;
        if (WaterSortWateringCanSkeletalBehaviour* can = self.Get()) {
            can->Play(eventCompleted ? Sounds::WaterSortFinalFlowerGrow : Sounds::WaterSortFlowerGrow,
                      showInterstitial);
        } else if (showInterstitial) {
            showInterstitial();
        }
    });
    WaterSortRulerBehaviour* ruler = _ruler.Get();
    // On a completed event the ruler climbs to its top before the gauge comes back; otherwise the
    // gauge returns first and the ruler moves last.
    if (ruler && eventCompleted) {
        sequence.Append(ruler->UpdateValueAnimated(stage, true));
    }
    if (Engine::CanvasGroup* gauge = _progressBarsCanvasGroup.Get()) {
        // FillingUpOut is not played on this path, so the scale left by FillingUpIn is put back
        // here, as the fade starts and the gauge is still transparent.
        sequence.Append(Engine::Tweens::Alpha(gauge, 1, w).SetEase(ease).OnStart([self] {
            if (self.Get()) {
                self.Get()->ResetSquash();
            }
        }));
    }
    if (ruler && !eventCompleted) {
        sequence.Append(ruler->UpdateValueAnimated(stage, false));
    }
    sequence.OnKill([self, requested, eventCompleted, onUpdateWaterCanProgressBar, showInterstitial] {
        WaterSortWateringCanSkeletalBehaviour* can = self.Get();
        if (!can || can->_isDestroyed) {
            return;
        }
        // This can be the second redraw, after the one at wateringAt, so the callback has to bear
        // being repeated.
        if (!eventCompleted && onUpdateWaterCanProgressBar) {
            onUpdateWaterCanProgressBar();
        }
        if (!*requested && showInterstitial) {
            *requested = true;
            showInterstitial();
        }
        can->SetGaugeAlpha(1);
        can->ResetSquash();
    });
    return sequence;
}

// Ends a running animation instead of resuming it at the new place. Without either rectangle it
// returns before that.
void WaterSortWateringCanSkeletalBehaviour::OnDeviceOrientationChanged() {
    Engine::RectTransform* place = _parentRect.Get();
    Engine::RectTransform* can = _rect.Get();
    if (!can || !place) {
        return;
    }
    can->SetPosition(place->position());
    can->SetAnchoredPosition({0, 0});
    OnWateringCanAnimationKill();
}

// The kill comes before Idle starts, since a later one could end the new Idle too, and before the
// squash is reset, since a live tween would write its scale again. Where it reaches the watering
// sequence, that sequence's OnKill runs from here and may still ask for the interstitial.
void WaterSortWateringCanSkeletalBehaviour::OnWateringCanAnimationKill() {
    if (_isDestroyed) {
        return;
    }
    SetGaugeAlpha(1);
    Drops(false);
    if (WaterSortTweenSequence* can = _wateringCan.Get()) {
        Engine::Tweens::KillId(can->gameObject());
    }
    CanAnimation("Idle");
    if (WaterSortFlowerSkeletalBehaviour* flower = _flowerBehaviour.Get()) {
        flower->AnimateIdleFlower();
    }
    ResetSquash();
    if (WaterSortStarParticleSystemBehaviour* stars = _particles.Get()) {
        stars->Stop();
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
