/*
 * Turns a list of sprites into a tween sequence of callbacks and pauses that swaps the image's
 * picture. All steps are laid out when play starts, so later changes to the sprites, events or
 * rate wait for the next play.
 */
#include "events/croco_quest/ui/anim/CrocoQuestAnimationSpriteSequence.h"

#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"

#include <map>

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestAnimationSpriteSequence::DescribeCopy(
    Engine::CopyDescription<CrocoQuestAnimationSpriteSequence>& d) {
    using T = CrocoQuestAnimationSpriteSequence;
    d.Base<Engine::Behaviour>().Reference(&T::_targetImage).Field(&T::_frameRate).Field(&T::_spriteSequence);
}

void CrocoQuestAnimationSpriteSequence::PlaySequence() {
    _sequence.Kill();
    std::map<int, std::function<void()>> events;
    for (const FrameEvent& entry : _callbacks) {
        // emplace keeps the first entry, so a second event on the same frame is ignored.
        events.emplace(entry.OnFrame, entry.Callback);
    }
    _sequence = Engine::Tweens::NewSequence();
    // The rate must be above zero. At 30, frame 15 shows after 0.5 seconds.
    const float frame = 1.0f / _frameRate;
    for (std::size_t k = 0; k < _spriteSequence.size(); ++k) {
        _sequence.AppendCallback([this, sprite = _spriteSequence[k]] {
            if (Engine::Image* image = _targetImage.Get()) {
                image->SetSprite(sprite);
            }
        });
        if (const auto found = events.find(static_cast<int>(k)); found != events.end() && found->second) {
            _sequence.AppendCallback(found->second);
        }
        _sequence.AppendInterval(frame);
    }
    _sequence.OnComplete([this] {
        if (_afterDone) {
            _afterDone();
        }
    });
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
