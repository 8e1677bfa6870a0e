#pragma once

#include "base/Subscription.h"
#include "board/model/CellId.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Corvane::Platform {
class IVaneCrashlytics;
}

namespace Corvane::Engine {
class RectTransform;
}
namespace Corvane::Tallyrun::Data {
class IGameModelManager;
}
namespace Corvane::Tallyrun::Gameplay {
class IGameEvents;
class ISignalsToViewReceiver;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::GameUi {

class HintLineView;

// Draws the hinted pair's path on the board: one line from cell to cell, or
// for a pair from the end of one row to the start of a later one, a line out
// past the right edge and one in from past the left edge. Neighbours get no
// line. It exists only with the booster animations flag.
class HintLineUIView : public Engine::Behaviour {
public:
    static constexpr float AnimationDelay = 0.3f;
    static constexpr float AnimationDuration = 0.3f;
    static constexpr float FadeInDuration = 0.3f;
    static constexpr float FadeOutDuration = 0.6f;
    static constexpr float ExtentOverlap = 4;
    static constexpr float MaxExtentTablet = 128;

    enum class State { Hidden = 0, Appearing = 1, Shown = 2, AboutToHide = 3, Disappearing = 4 };

    struct Services {
        // The booster animations flag (read at Initialize and at turns).
        std::function<bool()> UseBoosterAnimations;
        std::shared_ptr<Data::IGameModelManager> GameModel;
        std::shared_ptr<Gameplay::ISignalsToViewReceiver> SignalsReceiver;
        std::shared_ptr<Gameplay::IGameEvents> GameEvents;
        // The cell view's rectangle of a cell id, or null; its anchored
        // position is in the parent's top-left coordinates.
        std::function<Engine::RectTransform*(Gameplay::CellId)> FindCellView;
        // The screen's right edge in the parent's local x.
        std::function<float()> ScreenRightInParent;
        std::function<bool()> IsTabletLandscape;
        // Where a hint the board cannot draw is logged; none: nowhere.
        std::shared_ptr<Platform::IVaneCrashlytics> Crashlytics;
    };

    static void DescribeCopy(Engine::CopyDescription<HintLineUIView>& d);

    // `parent` is the board's cells content and must outlive the component;
    // `lineTemplate` the look of a line.
    void Initialize(Services services, Engine::RectTransform* parent, HintLineView* lineTemplate);
    void OnOrientationChanged();
    void Unsubscribe();

    State CurrentState() const { return _state; }
    std::pair<Gameplay::CellId, Gameplay::CellId> Active() const { return _active; }
    HintLineView* LineA() const { return _lineA.Get(); }
    HintLineView* LineB() const { return _lineB.Get(); }

    // The per-frame step of a growing line, for the benchmark.
    void UpdateLine(HintLineView& line, Engine::Vector2 start, Engine::Vector2 end, float t,
                    bool fadedRight) const;

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    using Pair = std::pair<Gameplay::CellId, Gameplay::CellId>;
    static constexpr Pair Empty{Gameplay::CellId(0), Gameplay::CellId(0)};

    void TryToShowLines(Gameplay::CellId a, Gameplay::CellId b, float delay);
    void ShowLines(Gameplay::CellId a, Gameplay::CellId b, float delay);
    void HideLinesAfterFrame();
    void HideLines();
    void UpdatePositions();
    Engine::Vector2 PositionOf(Gameplay::CellId id) const;
    HintLineView* MakeLine() const;
    Engine::Sequence NewSequence(float delay);
    void AppendGrowingLine(Engine::Sequence& sequence, HintLineView* line,
                           std::function<Engine::Vector2()> start, std::function<Engine::Vector2()> end,
                           bool fadedLeft, bool fadedRight);
    void JoinFadeIn(Engine::Sequence& sequence, HintLineView* line) const;
    std::vector<HintLineView*> ActiveLines() const;

    Services _services;
    Engine::Handle<HintLineView> _lineTemplate;
    Engine::Handle<HintLineView> _lineA;
    Engine::Handle<HintLineView> _lineB;
    std::optional<Engine::Sequence> _sequence;
    Pair _active = Empty;
    State _state = State::Hidden;
    Engine::RectTransform* _parent = nullptr;
    bool _enabled = false;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::GameUi
