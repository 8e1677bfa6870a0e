/*
 * Plays a list of sprites on an image as one tween sequence, with optional calls on chosen frames.
 * Setup stores the sprites, calls and rate, and PlaySequence builds the timeline from them, so
 * Setup comes first. One sequence handle is shared by all methods: a new Setup, a new run and
 * destruction each kill the run it holds.
 */
#include "events/water_sort/ui/components/WaterSortAnimationSpriteSequence.h"

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"

#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortAnimationSpriteSequence::DescribeCopy(
    Engine::CopyDescription<WaterSortAnimationSpriteSequence>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&WaterSortAnimationSpriteSequence::_frameRate)
        .Field(&WaterSortAnimationSpriteSequence::_spriteSequence);
}

// The sequence's callbacks capture a raw this, so the run must end before the members they read
// are gone.
WaterSortAnimationSpriteSequence::~WaterSortAnimationSpriteSequence() {
    _sequence.Kill();
}

bool WaterSortAnimationSpriteSequence::Setup(
    Engine::Image* target, std::vector<std::shared_ptr<Engine::Sprite>> sprites,
    std::vector<WaterSortAnimationSpriteSequenceCallbackSetup> callbacks, std::function<void()> afterDone,
    float frameRate) {
    // The calls are gathered in a local map first, so a refusal leaves the earlier setup, and a
    // run in progress, as they were.
    std::map<std::int32_t, std::function<void()>> byFrame;
    for (WaterSortAnimationSpriteSequenceCallbackSetup& entry : callbacks) {
        if (!byFrame.emplace(entry.OnFrame, std::move(entry.Callback)).second) {
            WaterSortAnalytics::HandledException("WaterSortAnimationSpriteSequence", gameObject()->name(),
                                                 "a flip-book lists frame " + std::to_string(entry.OnFrame) +
                                                     " twice among its calls",
                                                 WaterSortAnalytics::ExceptionReason::invalid_value);
            return false;
        }
    }
    // The old run reads _spriteSequence by index when its callbacks fire, so it has to end before
    // the list is replaced.
    _sequence.Kill();
    _targetImage = target;
    _spriteSequence = std::move(sprites);
    _callbacks = std::move(byFrame);
    _afterDone = std::move(afterDone);
    _frameRate = frameRate > 0 ? frameRate : DefaultFrameRate;
    return true;
}

float WaterSortAnimationSpriteSequence::Duration() const {
    return static_cast<float>(_spriteSequence.size()) / _frameRate;
}

void WaterSortAnimationSpriteSequence::PlaySequence() {
    _sequence.Kill();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(gameObject());
    for (std::size_t k = 0; k < _spriteSequence.size(); ++k) {
        sequence.AppendCallback([this, k] {
            if (Engine::Image* image = _targetImage.Get()) {
                image->SetSprite(_spriteSequence[k]);
            }
        });
        // Added after the sprite's own callback, so the call finds its sprite already set. A call
        // whose frame is negative or past the last sprite is not added to any run.
        if (const auto found = _callbacks.find(static_cast<std::int32_t>(k));
            found != _callbacks.end() && found->second) {
            sequence.AppendCallback(found->second);
        }
        // The last sprite gets its interval too: 3 sprites at 30 per second end after 0.1 s, which
        // is what Duration() returns.
        sequence.AppendInterval(1 / _frameRate);
    }
    sequence.OnComplete([this] {
        // Cleared before _afterDone, which may call PlaySequence again; clearing afterwards would
        // drop the handle of that new run.
        _sequence = {};
        if (_afterDone) {
            _afterDone();
        }
    });
    _sequence = sequence;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
