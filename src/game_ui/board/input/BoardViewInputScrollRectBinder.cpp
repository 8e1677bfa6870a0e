/*
 * Relays the begin, move and end of a drag from the input provider to the scroll view, from
 * construction until Dispose.
 */
#include "game_ui/board/input/BoardViewInputScrollRectBinder.h"

#include "engine/ScrollRect.h"
#include "game_ui/board/input/InputProvider.h"
#include "game_ui/board/scroll/BoardScrollController.h"

namespace Corvane::Tallyrun::GameUi {

BoardViewInputScrollRectBinder::BoardViewInputScrollRectBinder(InputProvider& inputProvider,
                                                               BoardScrollController& scrollController)
    : _inputProvider(inputProvider), _scrollController(scrollController) {
    _beginDrag = _inputProvider.OnPointerBeginDrag().Subscribe([this](Engine::PointerEventData& e) {
        // The scroll view is asked for on each event and not stored, so the binder follows the
        // controller's current one, and the event is dropped while there is none.
        if (Engine::ScrollRect* scroll = _scrollController.ScrollRect()) {
            scroll->OnBeginDrag(e);
        }
    });
    _drag = _inputProvider.OnPointerDrag().Subscribe([this](Engine::PointerEventData& e) {
        if (Engine::ScrollRect* scroll = _scrollController.ScrollRect()) {
            scroll->OnDrag(e);
        }
    });
    _endDrag = _inputProvider.OnPointerEndDrag().Subscribe([this](Engine::PointerEventData& e) {
        if (Engine::ScrollRect* scroll = _scrollController.ScrollRect()) {
            scroll->OnEndDrag(e);
        }
    });
}

void BoardViewInputScrollRectBinder::Dispose() {
    _beginDrag.Reset();
    _drag.Reset();
    _endDrag.Reset();
    // This silences the provider for its other subscribers too, so a select input on the same
    // provider gets no more events.
    _inputProvider.Dispose();
}

} // namespace Corvane::Tallyrun::GameUi
