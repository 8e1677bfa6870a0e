#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class Image;
class Sprite;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::CrocoQuest {

// Plays its sprites frame by frame in the image, `_frameRate` a second: frame
// k shows at k / rate, then its frame event runs, and `_afterDone` runs one
// frame after the last (which stays shown). Events of frames past the last
// never run; a new play replaces a running one, and destruction stops it.
// The sprites and events are the template's.
class CrocoQuestAnimationSpriteSequence final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CrocoQuestAnimationSpriteSequence>& d);

    struct FrameEvent {
        int OnFrame = 0;
        std::function<void()> Callback;
    };

    Engine::Handle<Engine::Image> _targetImage;
    float _frameRate = 30;
    std::vector<std::shared_ptr<Engine::Sprite>> _spriteSequence;
    std::vector<FrameEvent> _callbacks;
    std::function<void()> _afterDone;

    void PlaySequence();

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    Engine::Sequence _sequence;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
