#pragma once

#include "awards/ui/rows/AwardSkeletonAbstract.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Corvane::Awards::UI {

class AwardsPalette;

// What a cell's placeholders show: nothing yet, nothing (the picture is
// in), the loading shine, or the static placeholders with the
// no-connection icon.
enum class StubCellState { None = -1, Off = 0, Loading = 1, NoWifi = 2 };

// The placeholders of one cell and their shine, switched by the state of
// its picture. Starts at None.
class SkeletonsCellController : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SkeletonsCellController>& d);

    void Setup(Engine::Image* noWifiIcon, std::vector<AwardSkeletonAbstract*> skeletons);
    // Colours the icon and the placeholders from `palette`.
    void Activate(const AwardsPalette& palette);
    // Nothing when `state` is the current one.
    void SetState(StubCellState state);
    StubCellState State() const { return _currentState; }
    // The shine's sequence runs.
    bool IsAnimating() const { return _skeletonSequence.IsActive(); }

protected:
    void OnDestroy() override { _skeletonSequence.Kill(); }

private:
    void StartAnimation();
    void StopAnimation();
    void FullyOff();
    void SetIcon(bool on);

    Engine::Handle<Engine::Image> _noWifiIcon;
    std::vector<Engine::Handle<AwardSkeletonAbstract>> _skeletons;
    Engine::Tween _skeletonSequence;
    StubCellState _currentState = StubCellState::None;
};

} // namespace Corvane::Awards::UI
