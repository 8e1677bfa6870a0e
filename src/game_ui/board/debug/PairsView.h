#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class LineRenderer;
class Material;
class RectTransform;
class Transform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Gameplay {
class IBoardInfo;
class IGameEvents;
class ISignalsToViewReceiver;
struct CellId;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::Utils {
class IUpdateProvider;
}

namespace Corvane::Tallyrun::GameUi {

// A developer overlay: a thin red line between the two cells of every pair
// of a maximum set of disjoint matchable pairs of the whole board, redrawn
// shortly after each change of the board. One switch for the process
// (IsEnabled); the game scene makes one in a developer run only.
class PairsView {
public:
    struct Services {
        std::shared_ptr<Gameplay::ISignalsToViewReceiver> Receiver;
        std::shared_ptr<Gameplay::IGameEvents> GameEvents;
        // The cell view of a cell id, or null; must outlive the overlay.
        std::function<Engine::Transform*(Gameplay::CellId)> FindCellView;
        // Runs the delayed redraws; must outlive the overlay.
        Utils::IUpdateProvider* Update = nullptr;
    };

    static bool IsEnabled();
    // Raises EnabledStatic when the value changes.
    static void SetIsEnabled(bool value);
    static Base::Event<bool>& EnabledStatic();

    // `showPairs` is the developer profile's switch; `cellsContent` the
    // board's cell content, which must outlive the overlay.
    PairsView(bool showPairs, Engine::RectTransform* cellsContent, Services services);
    ~PairsView();
    PairsView(const PairsView&) = delete;
    PairsView& operator=(const PairsView&) = delete;

    void Dispose();
    void UpdatePairs();
    std::size_t ActiveLineCount() const;
    const std::vector<Engine::Handle<Engine::LineRenderer>>& Lines() const { return _lines; }

private:
    void UpdatePairsWithDelay(float seconds);
    void HideAll();

    Services _services;
    std::shared_ptr<Engine::Material> _material;
    std::vector<Engine::Handle<Engine::LineRenderer>> _lines;
    Engine::Handle<Engine::GameObject> _lineContainer;
    Engine::Coroutine _updateRoutine;
    std::shared_ptr<Gameplay::IBoardInfo> _boardInfo;
    std::vector<Base::Subscription> _subscriptions;
    bool _disposed = false;
};

} // namespace Corvane::Tallyrun::GameUi
