/*
 * Builds a roll as one tween sequence of callbacks and pauses that change the image's scale and
 * sprite, while a separate tween fades its opacity. ShowAnimation turns the sheet and rate from
 * Configure into steps at once, so a later Configure does not alter the frames of a roll already
 * built, though the final face is looked up only at its end. That end dims the die through
 * LockDice, and UnlockDice fades it back to full opacity.
 */
#include "events/snakes_and_ladders/ui/roll/SnakesAndLaddersScreenRollButtonDice.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {
constexpr float StartChangesWait = 0.1f;
constexpr float ScaleMultiplier = 4;
constexpr float FadeDuration = 0.3f;
constexpr float DesignedRate = 60;
} // namespace

void SnakesAndLaddersScreenRollButtonDice::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenRollButtonDice>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersScreenRollButtonDice::_image)
        .Field(&SnakesAndLaddersScreenRollButtonDice::_lockAlpha);
}

void SnakesAndLaddersScreenRollButtonDice::Configure(std::vector<std::shared_ptr<Engine::Sprite>> sheet,
                                                     std::vector<std::shared_ptr<Engine::Sprite>> sides,
                                                     float rate) {
    _sheet = std::move(sheet);
    _sides = std::move(sides);
    // ShowAnimation divides by this rate, so zero and negative values must not get through; a NaN
    // also fails the comparison and falls back.
    _rate = rate > 0 ? rate : DesignedRate;
}

void SnakesAndLaddersScreenRollButtonDice::Show(std::uint32_t value) {
    Engine::Image* image = _image.Get();
    // The lower bound is tested before the index is formed, because value is unsigned and 0 - 1
    // would wrap to a huge index.
    if (image && value >= 1 && value <= 6 && value <= _sides.size()) {
        image->SetSprite(_sides[value - 1]);
    }
}

void SnakesAndLaddersScreenRollButtonDice::ShowAnimation(std::uint32_t value,
                                                         std::function<void()> hideCounter,
                                                         std::function<void()> showCounter,
                                                         std::function<void()> onDone) {
    // This must come before the new sequence is stored: the old roll's end clears _sequence and
    // would otherwise drop the new one.
    _sequence.Kill(true);
    Engine::Image* image = _image.Get();
    // Without an image none of this roll's actions run, onDone included.
    if (!image) {
        return;
    }
    const Engine::Handle<Engine::Image> handle = _image;
    _sequence = Engine::Tweens::NewSequence();
    if (hideCounter) {
        _sequence.AppendCallback(std::move(hideCounter));
    }
    _sequence.AppendInterval(StartChangesWait);
    _sequence.AppendCallback([handle] {
        if (Engine::Image* i = handle.Get()) {
            i->transform()->SetLocalScale({ScaleMultiplier, ScaleMultiplier, ScaleMultiplier});
        }
    });
    for (const std::shared_ptr<Engine::Sprite>& frame : _sheet) {
        _sequence.AppendCallback([handle, frame] {
            if (Engine::Image* i = handle.Get()) {
                i->SetSprite(frame);
            }
        });
        // The pause follows its frame, so the last frame also gets its full time before the face
        // appears. With 30 frames at 60 a second, a roll lasts 0.1 + 30 / 60 = 0.6 s.
        _sequence.AppendInterval(1 / _rate);
    }
    _sequence.AppendCallback([this, handle, value] {
        if (Engine::Image* i = handle.Get()) {
            i->transform()->SetLocalScale({1, 1, 1});
        }
        Show(value);
    });
    _sequence.OnComplete([this, showCounter = std::move(showCounter), onDone = std::move(onDone)] {
        // Cleared before the actions run, so that IsRolling no longer sees this roll and a roll
        // started from onDone is not wiped afterwards.
        _sequence = {};
        LockDice();
        if (showCounter) {
            showCounter();
        }
        if (onDone) {
            onDone();
        }
    });
    _sequence.SetLink(gameObject());
}

void SnakesAndLaddersScreenRollButtonDice::LockDice() {
    FadeTo(_lockAlpha);
}

void SnakesAndLaddersScreenRollButtonDice::UnlockDice() {
    FadeTo(1);
}

void SnakesAndLaddersScreenRollButtonDice::FadeTo(float alpha) {
    // Drops a fade still under way, so that a quick lock and unlock do not both drive the alpha.
    _lockTween.Kill();
    if (Engine::Image* image = _image.Get()) {
        _lockTween = Engine::Tweens::Alpha(image, alpha, FadeDuration)
                         .SetEase(AnimationCurveExt::CreateCurve(0.25f, 0.1f, 0.25f, 1));
        _lockTween.SetLink(gameObject());
    }
}

void SnakesAndLaddersScreenRollButtonDice::OnDestroy() {
    // The callbacks hold this, so both tweens have to stop here; killing without completing keeps
    // the end actions from running on a dying die.
    _sequence.Kill();
    _lockTween.Kill();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
