#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <string>

namespace Corvane::Engine {
class Image;
class LayoutElement;
class RectTransform;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::UiElements {

// A circular progress ring with its value in the middle: the fill of
// `_progressImage` is the progress, and the cap `_dynamic` turns clockwise
// with it (-360 degrees when full).
class RoundedProgressBar final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<RoundedProgressBar>& d);

    Engine::Handle<Engine::RectTransform> _back;
    Engine::Handle<Engine::RectTransform> _progress;
    Engine::Handle<Engine::RectTransform> _static;
    Engine::Handle<Engine::RectTransform> _dynamic;
    Engine::Handle<Engine::Image> _progressImage;
    Engine::Handle<Engine::TextComponent> _value;
    bool _isFontSizeAdjusting = false;
    float _fontSizeScale = 0.3f;

    // The text shows the whole percent (0.999 gives 99%).
    void SetProgress(float progress) { SetProgress(progress, false, false, {}); }
    void SetProgress(float progress, bool isOnlyProgress, bool isCustomTextValue, const std::string& value);
    // The ring only.
    void SetProgressValue(float progress) { SetProgress(progress, true, false, {}); }
    void SetTextValue(const std::string& text);
    // Square by the layout element's minimum width; the caps 1/11.33 of it.
    void UpdateSize();

protected:
    void Awake() override { SetProgress(0); }
};

// Drives a ring as a seconds counter: the text ticks once a second and the
// ring fills smoothly to full, both on unscaled time. The fill always ends
// at the last tick: started above 0 or moved, it runs over the seconds left.
class ProgressBarAnimation final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<ProgressBarAnimation>& d);

    Engine::Handle<RoundedProgressBar> _target;
    // Raised with the new count at each tick.
    Base::Event<int> OnCurrentSeconds;

    int CurrentSeconds() const { return _currentSeconds; }
    int TotalSeconds() const { return _totalSeconds; }
    bool IsPlaying() const { return _isPlaying; }

    void Play(int totalSeconds, int startSeconds);
    void Stop();
    // Both expect the animation to be playing.
    void UpdateCurrentValue(int currentSeconds);
    // Only a larger total counts.
    void UpdateMaximumValue(int totalSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartAnimation();
    void StartFill(float from, float seconds);
    void Tick();
    void KillTweens();

    int _totalSeconds = 0;
    int _currentSeconds = 0;
    float _currentSubAnimationValue = 0;
    bool _isPlaying = false;
    std::optional<Engine::Sequence> _ticker;
    std::optional<Engine::Tween> _fill;
};

} // namespace Corvane::UiElements
