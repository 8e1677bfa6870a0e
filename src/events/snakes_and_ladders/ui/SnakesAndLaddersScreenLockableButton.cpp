/*
 * Switches a themed button between its normal and locked look and decides when it takes touches.
 * Configure comes first: it stores the theme source and event id that GetThemed reads, relays the
 * inner button's clicks to OnClick and leaves the button unlocked. SetLockState then goes either
 * through SetLockStateForce, which sets colours and touch in one call, or through
 * SetStateAnimated, which runs its fade in _sequence. Both take their three colours from
 * GetThemed, so a look is defined there alone.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenLockableButton.h"

#include "engine/GameObject.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

// Seconds for each graphic's fade; an animated unlock returns touches when the fades end, so a
// longer value also delays them.
constexpr float CrossFadeDuration = 0.3f;

} // namespace

void SnakesAndLaddersScreenLockableButton::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenLockableButton>& d) {
    using Lockable = SnakesAndLaddersScreenLockableButton;
    d.Base<Engine::Behaviour>()
        .Reference(&Lockable::_button)
        .Reference(&Lockable::_shadows)
        .Reference(&Lockable::_fills)
        .Reference(&Lockable::_contents)
        .Field(&Lockable::_normalKeyShadow)
        .Field(&Lockable::_normalKeyFill)
        .Field(&Lockable::_normalKeyContent)
        .Field(&Lockable::_lockedKeyShadow)
        .Field(&Lockable::_lockedKeyFill)
        .Field(&Lockable::_lockedKeyContent);
}

void SnakesAndLaddersScreenLockableButton::Configure(const Core::CommonEventThemesController* themes,
                                                     std::uint32_t eventId) {
    // Both must be stored before SetLockStateForce below, whose colour lookup reads them.
    _themes = themes;
    _eventId = eventId;
    // Drops an earlier subscription even when _button is empty, so a repeated Configure can't
    // relay one click twice.
    _click.Reset();
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([this] { OnClick.Invoke(); });
    }
    SetLockStateForce(false);
}

SnakesAndLaddersScreenLockableButton::Looks
SnakesAndLaddersScreenLockableButton::GetThemed(bool isLocked) const {
    const auto color = [this](const std::string& key) {
        // A null controller and a key without a colour both end as nullopt, hence as alpha 0.
        const auto found = _themes ? _themes->GetColor(_eventId, key, false, false) : std::nullopt;
        return found.value_or(Engine::Color(0, 0, 0, 0));
    };
    return isLocked ? Looks{color(_lockedKeyShadow), color(_lockedKeyFill), color(_lockedKeyContent)}
                    : Looks{color(_normalKeyShadow), color(_normalKeyFill), color(_normalKeyContent)};
}

void SnakesAndLaddersScreenLockableButton::SetInteractable(bool value) {
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(value);
    }
}

void SnakesAndLaddersScreenLockableButton::SetLockStateForce(bool isLocked) {
    const Looks looks = GetThemed(isLocked);
    for (const auto& shadow : _shadows) {
        if (Engine::Image* image = shadow.Get()) {
            image->SetColor(looks.Shadow);
        }
    }
    for (const auto& fill : _fills) {
        if (Engine::Image* image = fill.Get()) {
            image->SetColor(looks.Fill);
        }
    }
    for (const auto& content : _contents) {
        if (Engine::Graphic* graphic = content.Get()) {
            graphic->SetColor(looks.Content);
        }
    }
    SetInteractable(!isLocked);
}

void SnakesAndLaddersScreenLockableButton::LockLogical() {
    SetInteractable(false);
}

void SnakesAndLaddersScreenLockableButton::SetLockState(bool isLocked, bool isAnimated) {
    if (isAnimated) {
        SetStateAnimated(isLocked);
    } else {
        SetLockStateForce(isLocked);
    }
}

void SnakesAndLaddersScreenLockableButton::SetStateAnimated(bool isLocked) {
    if (isLocked) {
        SetInteractable(false);
    }
    // A running fade is stopped first: two would drive the same graphics, and an unlock's
    // completion could enable a button that has just been locked.
    _sequence.Kill();
    using namespace Engine;
    const auto ease = AnimationCurveExt::Default();
    const Looks looks = GetThemed(isLocked);
    _sequence = Tweens::NewSequence();
    // Joined fades run side by side, so the sequence lasts 0.3 s for one graphic or ten; empty
    // handles are passed over.
    const auto join = [this, &ease](Graphic* graphic, Color to) {
        if (graphic) {
            _sequence.Join(Tweens::GraphicColor(graphic, to, CrossFadeDuration).SetEase(ease));
        }
    };
    for (const auto& shadow : _shadows) {
        join(shadow.Get(), looks.Shadow);
    }
    for (const auto& fill : _fills) {
        join(fill.Get(), looks.Fill);
    }
    for (const auto& content : _contents) {
        join(content.Get(), looks.Content);
    }
    _sequence.OnComplete([this, isLocked] {
        if (!isLocked) {
            SetInteractable(true);
        }
        _sequence = {};
    });
    _sequence.SetEase(Ease::Linear).SetLink(gameObject());
}

void SnakesAndLaddersScreenLockableButton::OnDestroy() {
    // The click and completion callbacks both capture this, so neither may outlive the object.
    _click.Reset();
    _sequence.Kill();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
