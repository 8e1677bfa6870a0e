#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class Image;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::WaterSort {

// A call made when the flip-book shows sprite `OnFrame`.
struct WaterSortAnimationSpriteSequenceCallbackSetup {
    std::int32_t OnFrame = 0;
    std::function<void()> Callback;
};

// A flip-book: shows its sprites one after another on an image, sprite k at
// k / frame rate seconds, with a call on the frames that have one, and
// `afterDone` once the whole run (sprite count / frame rate) is over.
// Playing again while it runs restarts it without `afterDone` for the
// interrupted run; destroying the component ends the run the same way.
// Main thread.
class WaterSortAnimationSpriteSequence final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WaterSortAnimationSpriteSequence>& d);
    ~WaterSortAnimationSpriteSequence() override;

    static constexpr float DefaultFrameRate = 30;

    // Refuses (false, reported once) a set of calls naming a frame twice,
    // keeping no part of it; a frame rate not above 0 is the default.
    bool Setup(Engine::Image* target, std::vector<std::shared_ptr<Engine::Sprite>> sprites,
               std::vector<WaterSortAnimationSpriteSequenceCallbackSetup> callbacks,
               std::function<void()> afterDone, float frameRate = DefaultFrameRate);
    void PlaySequence();
    bool IsPlaying() const { return _sequence.IsActive(); }
    // The run's length in seconds.
    float Duration() const;

private:
    Engine::Handle<Engine::Image> _targetImage;
    float _frameRate = DefaultFrameRate;
    std::vector<std::shared_ptr<Engine::Sprite>> _spriteSequence;
    std::map<std::int32_t, std::function<void()>> _callbacks;
    std::function<void()> _afterDone;
    Engine::Sequence _sequence;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
