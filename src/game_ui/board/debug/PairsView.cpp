/*
 * Listens to board events and draws a line between the cells of each pair the board reports.
 * Events schedule a delayed redraw through UpdatePairsWithDelay, while turning the shared switch
 * on redraws at once and turning it off hides the lines. UpdatePairs reuses the line objects from
 * earlier redraws and creates more only when there are too few. Nothing is drawn until the board
 * model has arrived. Dispose ends the subscriptions and the pending redraw before it destroys the
 * objects.
 */
#include "game_ui/board/debug/PairsView.h"

#include "board/model/BoardMatches.h"
#include "board/model/IBoardInfo.h"
#include "core/runtime/Runtime.h"
#include "core/tasks/Task.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/image/LineRenderer.h"
#include "session/api/IGameEvents.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "ui/runtime/IUpdateProvider.h"

namespace Corvane::Tallyrun::GameUi {

using namespace Corvane::Engine;

namespace {

// Drawn in the board's own pixels: a line 0.025 world units wide
// would be far below a pixel on a canvas.
constexpr float LineWidth = 2;
constexpr float LineDepth = -0.01f;

// The switch lives in the current runtime, not in an overlay, so it keeps its value when an
// overlay is destroyed and another is made. It starts off.
struct PairsSwitch {
    bool IsEnabled = false;
    Base::Event<bool> Changed;
};
PairsSwitch& Switch() {
    return Core::Runtime::Current().GetOrCreate<PairsSwitch>();
}

} // namespace

bool PairsView::IsEnabled() {
    return Switch().IsEnabled;
}

void PairsView::SetIsEnabled(bool value) {
    PairsSwitch& s = Switch();
    if (s.IsEnabled == value) {
        return;
    }
    // The value is stored before the event goes out, so a handler that asks IsEnabled sees the new
    // one. Setting the same value again raises nothing.
    s.IsEnabled = value;
    s.Changed.Invoke(value);
}

Base::Event<bool>& PairsView::EnabledStatic() {
    return Switch().Changed;
}

// The handlers capture this, so the subscriptions must not outlive the overlay; Dispose drops
// them.
PairsView::PairsView(bool showPairs, RectTransform* cellsContent, Services services)
    : _services(std::move(services)), _material(Material::Create()) {
    GameObject* container = GameObject::Create("PairsView", cellsContent);
    container->rectTransform()->Stretch();
    _lineContainer = container;
    auto& events = *_services.GameEvents;
    _subscriptions.push_back(
        _services.Receiver->SubscribeInitModel([this](std::shared_ptr<Gameplay::IBoardInfo> board) {
            _boardInfo = std::move(board);
            UpdatePairsWithDelay(0.1f);
        }));
    _subscriptions.push_back(
        events.SubscribeMatch([this](Core::Tasks::CancellationToken, Gameplay::MatchEventData) {
            UpdatePairsWithDelay(0.01f);
            return Core::Tasks::CompletedTask();
        }));
    _subscriptions.push_back(events.SubscribeRowRemovalProcessed(
        [this](Gameplay::RowRemovalProcessedData) { UpdatePairsWithDelay(0.01f); }));
    _subscriptions.push_back(
        events.SubscribeCellsAdded([this](Core::Tasks::CancellationToken, Gameplay::CellsAddedEventData) {
            // The lines take their ends from the cell views' positions, so the redraw after an add
            // waits longer than the one after a match.
            UpdatePairsWithDelay(1.5f);
            return Core::Tasks::CompletedTask();
        }));
    _subscriptions.push_back(events.SubscribeGameFinishing([this](Core::Tasks::CancellationToken) {
        HideAll();
        return Core::Tasks::CompletedTask();
    }));
    _subscriptions.push_back(
        events.SubscribeBoosterClicked([this](Boosters::BoosterType) { UpdatePairsWithDelay(0.01f); }));
    _subscriptions.push_back(events.SubscribeCellsShuffled(
        [this](Core::Tasks::CancellationToken, Gameplay::CellsShuffledEventData data) {
            // The redraw comes just after the animation, when the views have reached their places:
            // an AnimTime of 0.4 gives a delay of 0.41 seconds.
            UpdatePairsWithDelay(data.AnimTime + 0.01f);
            return Core::Tasks::CompletedTask();
        }));
    _subscriptions.push_back(events.SubscribeCellsCollapsed(
        [this](Core::Tasks::CancellationToken, Gameplay::CellsCollapsedEventData data) {
            UpdatePairsWithDelay(data.AnimTime + 0.01f);
            return Core::Tasks::CompletedTask();
        }));
    _subscriptions.push_back(EnabledStatic().Subscribe([this](bool enabled) {
        if (enabled) {
            UpdatePairs();
        } else {
            HideAll();
        }
    }));
    // This comes after the subscription above, so a change made here already reaches this overlay.
    // It sets the shared switch, and so overrides an earlier SetIsEnabled.
    SetIsEnabled(showPairs);
}

PairsView::~PairsView() {
    Dispose();
}

void PairsView::Dispose() {
    if (_disposed) {
        return;
    }
    // Dispose may be called by hand and runs again from the destructor; the flag makes the second
    // call do nothing.
    _disposed = true;
    _subscriptions.clear();
    // The updater's owner stops its routines when it goes, so a routine that
    // still runs means the updater is alive; at a scene's teardown it may
    // already be gone.
    if (_services.Update && _updateRoutine.IsRunning()) {
        _services.Update->StopRoutine(_updateRoutine);
    }
    _updateRoutine = {};
    for (const auto& line : _lines) {
        // The handles give null for objects already destroyed with their scene, so nothing is
        // destroyed twice.
        if (LineRenderer* renderer = line.Get()) {
            Object::Destroy(renderer->gameObject());
        }
    }
    _lines.clear();
    if (GameObject* container = _lineContainer.Get()) {
        Object::Destroy(container);
    }
    _material.reset();
}

// The latest trigger wins even when its delay is shorter: a match 0.5 seconds after an add drops
// the add's 1.5 second wait and redraws at about 0.51 seconds. While the switch is off nothing is
// scheduled.
void PairsView::UpdatePairsWithDelay(float seconds) {
    if (!IsEnabled() || !_services.Update) {
        return;
    }
    // Debounced: a new trigger replaces the pending redraw.
    _services.Update->StopRoutine(_updateRoutine);
    _updateRoutine = _services.Update->Invoke(seconds, [this] {
        // The routine is forgotten before the redraw, so that later code does not take it for a
        // pending one.
        _updateRoutine = {};
        UpdatePairs();
    });
}

// Lines are only deactivated, so the next redraw can use them again.
void PairsView::HideAll() {
    for (const auto& line : _lines) {
        if (LineRenderer* renderer = line.Get()) {
            renderer->gameObject()->SetActive(false);
        }
    }
}

// Every redraw starts from hidden lines and a fresh list of pairs; no state of the last redraw
// matters except the line objects themselves.
void PairsView::UpdatePairs() {
    HideAll();
    GameObject* container = _lineContainer.Get();
    if (!_boardInfo || !container) {
        return;
    }
    // Over the cells, which the board adds after the container.
    container->transform()->SetAsLastSibling();
    const std::vector<Gameplay::CellPair> pairs = _boardInfo->Matches().EnumeratePairsNonIntersecting(false);
    std::size_t index = 0;
    for (const Gameplay::CellPair& pair : pairs) {
        LineRenderer* line = nullptr;
        if (index < _lines.size()) {
            line = _lines[index].Get();
            line->gameObject()->SetActive(true);
        } else {
            GameObject* object = GameObject::Create("Line", container->transform());
            object->rectTransform()->Stretch();
            line = object->AddComponent<LineRenderer>();
            line->SetMaterial(_material);
            line->SetPositionCount(2);
            line->SetStartWidth(LineWidth);
            line->SetEndWidth(LineWidth);
            line->SetStartColor(Color(1, 0, 0, 1));
            line->SetEndColor(Color(1, 0, 0, 1));
            line->SetUseWorldSpace(false);
            _lines.emplace_back(line);
        }
        const Transform* a = _services.FindCellView(Gameplay::CellId(pair.CellA->Id()));
        const Transform* b = _services.FindCellView(Gameplay::CellId(pair.CellB->Id()));
        if (!a || !b) {
            // The line waits for the next pair.
            continue;
        }
        const Transform* into = line->transform();
        // The line draws in its own local space, so the views' world positions are converted
        // first. The depth is set afterwards, because the conversion would replace it.
        Vector3 from = into->InverseTransformPoint(a->position());
        Vector3 to = into->InverseTransformPoint(b->position());
        from.z = LineDepth;
        to.z = LineDepth;
        line->SetPosition(0, from);
        line->SetPosition(1, to);
        line->SetVerticesDirty();
        ++index;
    }
    // A line taken for a pair whose view was missing is not left showing.
    for (std::size_t i = index; i < _lines.size(); ++i) {
        if (LineRenderer* renderer = _lines[i].Get()) {
            renderer->gameObject()->SetActive(false);
        }
    }
}

// Looks at each line's own active flag, so hidden parents do not change the count. Destroyed lines
// are left out.
std::size_t PairsView::ActiveLineCount() const {
    std::size_t count = 0;
    for (const auto& line : _lines) {
        if (const LineRenderer* renderer = line.Get(); renderer && renderer->gameObject()->activeSelf()) {
            ++count;
        }
    }
    return count;
}

} // namespace Corvane::Tallyrun::GameUi
