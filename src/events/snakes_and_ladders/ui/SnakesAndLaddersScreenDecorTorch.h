#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace Corvane::Engine {
class RectTransform;
}

// A torch beside a cell: scaled by the board, its flame shrinks and dips,
// pauses, dips again and springs back, without end. The flame's tweens run
// on the frame clock and die with the torch.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersScreenDecorTorch final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenDecorTorch>& d);

    Engine::Handle<Engine::RectTransform> Root;
    Engine::Handle<Engine::RectTransform> _flame;
    float _scale = 0.75f;
    float _startPosY = -6;
    float _durationStep1 = 0.4f;
    float _step1MoveY = -2;
    float _delayStep2 = 0.1f;
    float _durationStep2 = 0.15f;
    float _step2MoveY = -2;
    float _durationRelease = 0.2f;

    void Initialize(float coefficient, bool isEvenLine);
    float Coefficient() const { return _coefficient; }
    bool IsEvenLine() const { return _isEvenLine; }

protected:
    void OnDestroy() override { _flameSequence.Kill(); }

private:
    void Configure();

    float _coefficient = 1;
    bool _isEvenLine = false;
    Engine::Sequence _flameSequence;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
