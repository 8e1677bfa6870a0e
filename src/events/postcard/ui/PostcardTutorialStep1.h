#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Corvane::Engine {
class Image;
}

namespace Corvane::Tallyrun::Events::Postcard {

// The hand of the tutorial's first page, for ever while the page is enabled:
// it fades in at `_handPos0`, moves through the next three positions,
// presses (the cell lighting up), lets go (the cell fading), and fades out;
// 2.7 s a loop with the default durations, every step on the curve
// (0.25, 0.1, 0.25, 1). With `_fixHandOnArabic` the hand is mirrored in a
// right-to-left language, at rest and pressed. `_ease` is kept for the
// template but not read.
class PostcardTutorialStep1 final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<PostcardTutorialStep1>& d);

    Engine::Handle<Engine::Image> _hand;
    Engine::Handle<Engine::Image> _cell;
    Engine::Vector2 _handPos0, _handPos1, _handPos2, _handPos3;
    Engine::Vector3 _handScale{0.825f, 0.825f, 1};
    float _durationFadeOn = 0.3f;
    float _durationMove = 0.5f;
    float _durationScaleClick = 0.3f;
    float _durationCellFadeOn = 0.3f;
    float _durationFadeOff = 0.3f;
    bool _fixHandOnArabic = true;
    Engine::Ease _ease = Engine::Ease::InOutCubic;
    // Whether the language reads right to left; none: it does not.
    std::function<bool()> _isArabic;

    // The running loop; inactive while the page is off.
    const Engine::Sequence& Animation() const { return _sequence; }

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { _sequence.Kill(); }
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Play();

    Engine::Sequence _sequence;
};

} // namespace Corvane::Tallyrun::Events::Postcard
