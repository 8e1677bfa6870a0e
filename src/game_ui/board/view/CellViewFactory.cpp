/*
 * Checks the scene references once, at construction, and builds one pool per kind of view from
 * them. Cell views go under the factory root, overlays and lines under the scroll content. Cells
 * are handed out and taken back through this class, while the other pools are used directly by
 * their callers.
 */
#include "game_ui/board/view/CellViewFactory.h"

#include "engine/RectTransform.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/overlays/CellViewHintWaveAnimationOverlay.h"
#include "game_ui/board/overlays/CellViewMatchAnimationLine.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlay.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlayNew.h"
#include "game_ui/board/overlays/CellViewSelectAnimationOverlay.h"

namespace Corvane::Tallyrun::GameUi {

namespace {
// Hands the pointer back, so a check can stand inside the argument list that uses it.
template <typename T> T* Required(T* reference, const char* name) {
    if (!reference) {
        throw Base::ArgumentNullException(name);
    }
    return reference;
}
} // namespace

CellViewFactory::CellViewFactory(const CellViewFactoryViews& views) {
    // Both parents are checked before the templates, so with everything null the exception names
    // CellFactoryRoot, though CellViewTemplate comes first in the struct.
    Engine::Transform* root = Required(views.CellFactoryRoot, "CellFactoryRoot");
    Engine::Transform* cells = Required(views.ScrollCellsContent, "ScrollCellsContent");
    _cellsPool = std::make_shared<UI::ViewPool<CellView>>(
        Required(views.CellViewTemplate, "CellViewTemplate"), root, CellsPoolSize);
    _cellViewMatchAnimationOverlayPool = std::make_shared<UI::ViewPool<CellViewMatchAnimationOverlay>>(
        Required(views.MatchAnimationOverlay, "MatchAnimationOverlay"), cells, 4);
    _cellViewMatchAnimationOverlayPoolNew = std::make_shared<UI::ViewPool<CellViewMatchAnimationOverlayNew>>(
        Required(views.MatchAnimationOverlayNew, "MatchAnimationOverlayNew"), cells, 4);
    _cellViewSelectAnimationOverlayPool = std::make_shared<UI::ViewPool<CellViewSelectAnimationOverlay>>(
        Required(views.SelectAnimationOverlay, "SelectAnimationOverlay"), cells, 2);
    _cellViewHintWaveAnimationOverlayPool = std::make_shared<UI::ViewPool<CellViewHintWaveAnimationOverlay>>(
        Required(views.HintWaveAnimationOverlay, "HintWaveAnimationOverlay"), cells, 2);
    _cellViewMatchAnimationLinePool = std::make_shared<UI::ViewPool<CellViewMatchAnimationLine>>(
        Required(views.MatchAnimationLine, "MatchAnimationLine"), cells, 2);
}

CellView* CellViewFactory::GetOrCreateView(Gameplay::CellId id, bool setLastSibling) {
    CellView* view = _cellsPool->GetOrCreateView(setLastSibling);
    if (!view) {
        throw Base::InvalidOperationException("The cell view template could not be copied.");
    }
    // A reused view may still carry its last user's id and a switched-off background, so both are
    // set on every hand-out.
    view->Background->SetEnabled(true);
    view->SetID(id);
    return view;
}

// The id and background are not reset at this point; GetOrCreateView overwrites them on the next
// use.
void CellViewFactory::ReleaseView(CellView* view, bool resetParent) {
    _cellsPool->ReleaseView(view, resetParent);
}

} // namespace Corvane::Tallyrun::GameUi
