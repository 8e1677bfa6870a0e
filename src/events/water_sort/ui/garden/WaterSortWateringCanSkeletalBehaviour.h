#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "events/water_sort/sounds/WaterSortSounds.h"
#include "events/water_sort/ui/garden/WaterSortRulerBehaviour.h"

#include <cstdint>
#include <functional>

namespace Corvane::Engine {
class CanvasGroup;
class GameObject;
class ParticleSystem;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortEventScreenFade;
class WaterSortFlowerSkeletalBehaviour;
class WaterSortStarParticleSystemBehaviour;
class WaterSortTweenSequence;

// What the garden asks of the screen; every member may be empty.
struct WaterSortGardenServices {
    WaterSortGardenTexts Texts;
    std::function<void(Sounds, std::function<void()>)> PlaySound;
    std::function<void()> HideBanner;
    std::function<void()> ShowBanner;
    bool IsTablet = false;
};

// The watering can above the field: a character moved by its tween
// animations ("Idle", "FillingUpIn", "FillingUpOut", "Watering2"), beside a
// gauge of the levels won in the current stage that fills with every won
// level and, when a stage is complete, waters the flower, grows it and
// moves the ruler. `current`, `required` and `start` are sequence indexes:
// the levels won, where the stage ends and where it began. Main thread.
class WaterSortWateringCanSkeletalBehaviour final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortWateringCanSkeletalBehaviour>& d);

    struct AnimationParams {
        float ProgressBarWateringFadeDuration = 0.3f;
        float ProgressBarFillingFadeDuration = 0.1f;
    };
    static constexpr float FillSeconds = 0.3f;
    static constexpr float FadeInSeconds = 0.6f;
    static constexpr float FadeOutSeconds = 0.3f;

    Engine::Handle<WaterSortTweenSequence> _wateringCan;
    Engine::Handle<Engine::RectTransform> _parentRect;
    Engine::Handle<Engine::RectTransform> _rect;
    // Squashed by the fill-in and fill-out.
    Engine::Handle<Engine::RectTransform> _progressBarAnimationRect;
    Engine::Handle<Engine::TextComponent> _progressText;
    // The gauge's frame; the fill grows in height inside it.
    Engine::Handle<Engine::RectTransform> _progressBarParent;
    Engine::Handle<Engine::RectTransform> _progressBar;
    Engine::Handle<Engine::GameObject> _particlesParent;
    Engine::Handle<WaterSortStarParticleSystemBehaviour> _particles;
    float _progressBarMinValue = 6;
    Engine::Handle<Engine::ParticleSystem> _waterDropsParticleSystem;
    Engine::Handle<Engine::CanvasGroup> _progressBarsCanvasGroup;
    Engine::Handle<WaterSortRulerBehaviour> _ruler;
    Engine::Handle<WaterSortEventScreenFade> _fade;
    AnimationParams Animation;

    void Initialize(WaterSortFlowerSkeletalBehaviour* flower, WaterSortGardenServices services);

    // The gauge at rest.
    void UpdateProgress(std::uint32_t current, std::uint32_t required, std::uint32_t start);
    // The gauge from one level fewer to `current` over 0.3 s, with its sounds.
    Engine::Sequence UpdateProgressAnimated(std::uint32_t current, std::uint32_t required,
                                            std::uint32_t start);
    Engine::Sequence FillingUpInProgressBar();
    Engine::Sequence FillingUpOutProgressBar();
    // One won level: the can fills its gauge under the darkened screen;
    // inside a stage it empties again, a completed stage waters the flower.
    // `onUpdateWaterCanProgressBar` redraws the gauge at rest;
    // `showInterstitial` is called once, at the latest when the sequence
    // ends.
    Engine::Sequence GetProgressBarAnimationSequence(std::uint32_t current, std::uint32_t required,
                                                     std::uint32_t start,
                                                     std::function<void()> onUpdateWaterCanProgressBar,
                                                     std::function<void()> showInterstitial,
                                                     bool stageCompleted, bool eventCompleted,
                                                     std::uint32_t stage);
    Engine::Sequence WateringFlowerAnimation(bool eventCompleted, std::uint32_t stage,
                                             std::function<void()> onUpdateWaterCanProgressBar,
                                             std::function<void()> showInterstitial);
    void OnDeviceOrientationChanged();
    // Everything back at rest: gauge opaque and unsquashed, no drops or
    // stars, the can and the flower idling.
    void OnWateringCanAnimationKill();
    float FillHeight() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Play(Sounds sound, std::function<void()> onFinished = {}) const;
    void SetFill(float height);
    // "1/2": the levels won in the stage whose window is [start, required).
    void SetProgressText(std::uint32_t current, std::uint32_t required, std::uint32_t start);
    float HeightFor(std::int64_t count, std::uint32_t required, std::uint32_t start) const;
    Engine::Sequence Squash(bool in);
    Engine::Sequence CanAnimation(const char* name);
    void ResetSquash();
    void SetGaugeAlpha(float alpha);
    void Drops(bool play);

    Engine::Handle<WaterSortFlowerSkeletalBehaviour> _flowerBehaviour;
    WaterSortGardenServices _services;
    bool _isDestroyed = false;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
