#pragma once

#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Corvane::Tallyrun::GameUi {

// A short text that grows in, stays, and shrinks away (the new-record text).
// Its object is hidden while it does not play.
class TextSizeAnimation : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<TextSizeAnimation>& d);

    // Template members; the group is on the animated block.
    void SetParts(Engine::TextComponent* text, Engine::CanvasGroup* group);
    void SetDurations(float delayBeforeAnimation, float animationDuration, float showDuration);

    void SetText(const std::string& text);
    // Ends a running animation at its end first, then plays the whole course.
    void StartAnimation();
    // Ends a running animation at its end, which hides the object.
    void StopAnimation();
    void ShowImmediately();
    // Seconds into the running course; 0 without one.
    float AnimationPosition() const;
    float TotalDuration() const { return 2 * _animationDuration + _delayBeforeAnimation + _showDuration; }

protected:
    void Awake() override;

private:
    Engine::TextComponent* _text = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    float _delayBeforeAnimation = 1.0f;
    float _animationDuration = 0.5f;
    float _showDuration = 0.6f;
    Engine::Sequence _animation;
    float _startTime = 0;
};

} // namespace Corvane::Tallyrun::GameUi
