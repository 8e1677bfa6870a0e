/*
 * Drives the watering can's gauge and supplies the pieces its longer sequences are joined from.
 * HeightFor turns the levels won in a stage into a fill height, which UpdateProgress sets at once
 * and UpdateProgressAnimated tweens to. Initialize hands over the flower, the sounds and the
 * texts, so it belongs before either. Views and services that are not there are skipped, and
 * CanAnimation and Squash then return an empty sequence, so a chain can still be built. Tween
 * callbacks reach the can through a handle, as it may be gone when they run.
 */
#include "events/water_sort/ui/garden/WaterSortWateringCanSkeletalBehaviour.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "events/water_sort/ui/WaterSortCurves.h"
#include "events/water_sort/ui/effects/WaterSortStarParticleSystemBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortEventScreenFade.h"
#include "events/water_sort/ui/garden/WaterSortFlowerSkeletalBehaviour.h"
#include "events/water_sort/ui/garden/WaterSortGardenRules.h"
#include "events/water_sort/ui/tween/WaterSortTweenSequence.h"

#include <memory>
#include <span>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

namespace Rules = WaterSortGardenRules;

// Seconds from the start of the gauge's sequence, half-way through a fill of FillSeconds.
constexpr float CanSoundAt = 0.15f;

} // namespace

void WaterSortWateringCanSkeletalBehaviour::DescribeCopy(
    Engine::CopyDescription<WaterSortWateringCanSkeletalBehaviour>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_wateringCan)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_parentRect)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_rect)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_progressBarAnimationRect)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_progressText)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_progressBarParent)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_progressBar)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_particlesParent)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_particles)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_waterDropsParticleSystem)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_progressBarsCanvasGroup)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_ruler)
        .Reference(&WaterSortWateringCanSkeletalBehaviour::_fade)
        .Field(&WaterSortWateringCanSkeletalBehaviour::_progressBarMinValue);
}

void WaterSortWateringCanSkeletalBehaviour::Initialize(WaterSortFlowerSkeletalBehaviour* flower,
                                                       WaterSortGardenServices services) {
    _flowerBehaviour = flower;
    _services = std::move(services);
    Drops(false);
    if (Engine::ParticleSystem* drops = _waterDropsParticleSystem.Get()) {
        drops->gameObject()->SetActive(false);
    }
}

void WaterSortWateringCanSkeletalBehaviour::Start() {
    if (WaterSortTweenSequence* can = _wateringCan.Get()) {
        can->PlaySequenceByName("Idle");
    }
}

void WaterSortWateringCanSkeletalBehaviour::OnDestroy() {
    // Read when animations are killed: once it is set, OnWateringCanAnimationKill and the
    // watering's OnKill return before they start Idle again or touch the views.
    _isDestroyed = true;
}

// A caller may be waiting for onFinished, so it is called at once when there is no sound service;
// with one, calling it is left to the service.
void WaterSortWateringCanSkeletalBehaviour::Play(Sounds sound, std::function<void()> onFinished) const {
    if (_services.PlaySound) {
        _services.PlaySound(sound, std::move(onFinished));
    } else if (onFinished) {
        onFinished();
    }
}

float WaterSortWateringCanSkeletalBehaviour::FillHeight() const {
    const Engine::RectTransform* fill = _progressBar.Get();
    return fill ? fill->sizeDelta().y : 0;
}

void WaterSortWateringCanSkeletalBehaviour::SetFill(float height) {
    if (Engine::RectTransform* fill = _progressBar.Get()) {
        // Its width follows its anchors.
        fill->SetSizeDelta({0, height});
    }
}

// The count is of levels within the stage, not a sequence index. It is signed because
// UpdateProgressAnimated passes -1 when current equals start, which would wrap to a huge number if
// unsigned. A missing frame counts as height 0.
float WaterSortWateringCanSkeletalBehaviour::HeightFor(std::int64_t count, std::uint32_t required,
                                                       std::uint32_t start) const {
    const Engine::RectTransform* frame = _progressBarParent.Get();
    return Rules::GaugeFillHeight(count, required, start, frame ? frame->rect().height : 0,
                                  _progressBarMinValue);
}

void WaterSortWateringCanSkeletalBehaviour::SetProgressText(std::uint32_t current, std::uint32_t required,
                                                            std::uint32_t start) {
    // The gauge counts the levels of the stage it fills: the sequence's
    // places are taken from the stage's first.
    if (Engine::TextComponent* text = _progressText.Get(); text && _services.Texts.Levels) {
        // With a stage from 5 to 10 and 7 levels won this shows 2 of 5. The comparisons keep the
        // unsigned subtractions from wrapping when current or required is not past start.
        text->SetText(_services.Texts.Levels(current > start ? current - start : 0,
                                             required > start ? required - start : 0));
    }
}

void WaterSortWateringCanSkeletalBehaviour::UpdateProgress(std::uint32_t current, std::uint32_t required,
                                                           std::uint32_t start) {
    SetProgressText(current, required, start);
    if (Engine::RectTransform* frame = _progressBarParent.Get()) {
        // With 5 levels won and a start of 5 the stage has none yet, so the frame is hidden;
        // UpdateProgressAnimated shows it again for the stage's first level.
        frame->gameObject()->SetActive(start < current);
    }
    SetFill(HeightFor(static_cast<std::int64_t>(current) - start, required, start));
}

Engine::Sequence WaterSortWateringCanSkeletalBehaviour::UpdateProgressAnimated(std::uint32_t current,
                                                                               std::uint32_t required,
                                                                               std::uint32_t start) {
    const Engine::Handle<WaterSortWateringCanSkeletalBehaviour> self(this);
    // For 7 levels won and a start of 5 the fill runs from the height of 1 level to that of 2. The
    // first height is set while the sequence is built, so the gauge does not show the new level
    // while it waits for its turn.
    const float from = HeightFor(static_cast<std::int64_t>(current) - start - 1, required, start);
    const float to = HeightFor(static_cast<std::int64_t>(current) - start, required, start);
    SetFill(from);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    sequence.AppendCallback([self] {
        if (WaterSortWateringCanSkeletalBehaviour* can = self.Get()) {
            if (Engine::RectTransform* frame = can->_progressBarParent.Get()) {
                frame->gameObject()->SetActive(true);
            }
            can->Play(Sounds::WaterSortWateringCanBar);
        }
    });
    sequence.Append(Engine::Tweens::Value(from, to, FillSeconds, [self](float h) {
                        if (self.Get()) {
                            self.Get()->SetFill(h);
                        }
                    }).SetEase(WaterSortCurves::DefaultEase()));
    // The number changes once the fill has arrived, so it does not run ahead of the height.
    sequence.AppendCallback([self, current, required, start] {
        if (WaterSortWateringCanSkeletalBehaviour* can = self.Get()) {
            can->SetProgressText(current, required, start);
        }
    });
    sequence.InsertCallback(CanSoundAt, [self] {
        if (self.Get()) {
            self.Get()->Play(Sounds::WaterSortWateringCan);
        }
    });
    return sequence;
}

Engine::Sequence WaterSortWateringCanSkeletalBehaviour::Squash(bool in) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    Engine::RectTransform* gauge = _progressBarAnimationRect.Get();
    if (!gauge) {
        return sequence;
    }
    const auto steps = in ? std::span<const Rules::SquashStep>(Rules::FillingUpIn)
                          : std::span<const Rules::SquashStep>(Rules::FillingUpOut);
    for (const Rules::SquashStep& step : steps) {
        // Steps are counted in frames at 30 a second, so 6 frames last 0.2 s. The cast comes
        // before the division to keep fractions of a second.
        sequence.Append(Engine::Tweens::LocalScale(gauge, Engine::Vector3{step.X, step.Y, 1},
                                                   static_cast<float>(step.Frames) / 30)
                            .SetEase(step.Ease == Rules::SquashEase::OutCubic ? Engine::Ease::OutCubic
                                                                              : Engine::Ease::InOutQuad));
    }
    return sequence;
}

Engine::Sequence WaterSortWateringCanSkeletalBehaviour::FillingUpInProgressBar() {
    return Squash(true);
}
Engine::Sequence WaterSortWateringCanSkeletalBehaviour::FillingUpOutProgressBar() {
    return Squash(false);
}

// PlaySequenceByName is called right here, not when the returned sequence gets its turn in a
// chain. OnWateringCanAnimationKill drops the result and relies on the call itself to bring Idle
// back.
Engine::Sequence WaterSortWateringCanSkeletalBehaviour::CanAnimation(const char* name) {
    WaterSortTweenSequence* can = _wateringCan.Get();
    return can ? can->PlaySequenceByName(name) : Engine::Tweens::NewSequence();
}

// A sequence that stops between two steps of Squash leaves the gauge deformed; this returns it to
// its resting scale.
void WaterSortWateringCanSkeletalBehaviour::ResetSquash() {
    if (Engine::RectTransform* gauge = _progressBarAnimationRect.Get()) {
        gauge->SetLocalScale({1, 1, 1});
    }
}

void WaterSortWateringCanSkeletalBehaviour::SetGaugeAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _progressBarsCanvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void WaterSortWateringCanSkeletalBehaviour::Drops(bool play) {
    Engine::ParticleSystem* drops = _waterDropsParticleSystem.Get();
    if (!drops) {
        return;
    }
    // The object is switched on before Play, so that the drops start on an active one, and when
    // stopping it is switched off at once, without waiting for drops still falling.
    drops->gameObject()->SetActive(play);
    if (play) {
        drops->Play(false);
    } else {
        drops->Stop(false);
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
