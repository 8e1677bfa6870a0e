/*
 * Plays a text block that grows in, waits and shrinks away, and hides its object at the end.
 * StartAnimation and ShowImmediately both go through StopAnimation first, so an old sequence
 * cannot keep changing the block. The scale is applied to the canvas group's object, or to this
 * object when there is no group; alpha is animated only with a group.
 */
#include "game_ui/window/score/TextSizeAnimation.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::GameUi {

// Only the parts and the durations are described; the running sequence and its start time are left
// out.
void TextSizeAnimation::DescribeCopy(Engine::CopyDescription<TextSizeAnimation>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&TextSizeAnimation::_text)
        .Reference(&TextSizeAnimation::_canvasGroup)
        .Field(&TextSizeAnimation::_delayBeforeAnimation)
        .Field(&TextSizeAnimation::_animationDuration)
        .Field(&TextSizeAnimation::_showDuration);
}

void TextSizeAnimation::SetParts(Engine::TextComponent* text, Engine::CanvasGroup* group) {
    _text = text;
    _canvasGroup = group;
}

// Durations are read when a sequence is built, so a running one keeps its old timing, while
// TotalDuration changes at once.
void TextSizeAnimation::SetDurations(float delayBeforeAnimation, float animationDuration,
                                     float showDuration) {
    _delayBeforeAnimation = delayBeforeAnimation;
    _animationDuration = animationDuration;
    _showDuration = showDuration;
}

void TextSizeAnimation::Awake() {
    gameObject()->SetActive(false);
}

void TextSizeAnimation::SetText(const std::string& text) {
    if (_text) {
        _text->SetText(text);
    }
}

void TextSizeAnimation::StartAnimation() {
    StopAnimation();
    // Must follow StopAnimation: completing an old sequence hides the object.
    gameObject()->SetActive(true);
    Engine::Transform* block = _canvasGroup ? _canvasGroup->gameObject()->transform() : transform();
    block->SetLocalScale({0, 0, 0});
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
    _startTime = Engine::Time::time();
    _animation = Engine::Tweens::NewSequence();
    // With the default durations the block grows from 1.0 to 1.5 s, stays until 2.1 s and is gone
    // at 2.6 s, which is TotalDuration.
    _animation.AppendInterval(_delayBeforeAnimation);
    _animation.Append(Engine::Tweens::LocalScale(block, 1.0f, _animationDuration));
    if (_canvasGroup) {
        _animation.Join(Engine::Tweens::Alpha(_canvasGroup, 1, _animationDuration));
    }
    _animation.AppendInterval(_showDuration);
    _animation.Append(Engine::Tweens::LocalScale(block, 0.0f, _animationDuration));
    if (_canvasGroup) {
        _animation.Join(Engine::Tweens::Alpha(_canvasGroup, 0, _animationDuration));
    }
    _animation.OnComplete([this] { gameObject()->SetActive(false); });
    _animation.SetLink(gameObject());
}

void TextSizeAnimation::StopAnimation() {
    // Without an active sequence the object is left as it is, so a text put up by ShowImmediately
    // stays visible.
    if (_animation.IsActive()) {
        _animation.Complete();
    }
    _animation = {};
}

void TextSizeAnimation::ShowImmediately() {
    StopAnimation();
    gameObject()->SetActive(true);
    Engine::Transform* block = _canvasGroup ? _canvasGroup->gameObject()->transform() : transform();
    // Full scale and alpha are set explicitly, because a finished course leaves both at 0.
    block->SetLocalScale({1, 1, 1});
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
    }
}

float TextSizeAnimation::AnimationPosition() const {
    // Counts from StartAnimation, so the delay before the growth is included.
    return _animation.IsActive() ? Engine::Time::time() - _startTime : 0.0f;
}

} // namespace Corvane::Tallyrun::GameUi
