#pragma once

#include "board/model/CellId.h"
#include "ui/helpers/IViewPool.h"

#include <memory>

namespace Corvane::Tallyrun::GameUi {

class CellView;
class CellViewHintWaveAnimationOverlay;
class CellViewMatchAnimationLine;
class CellViewMatchAnimationOverlay;
class CellViewMatchAnimationOverlayNew;
class CellViewSelectAnimationOverlay;

// Pooled cell views and the pools of the cell overlays and match lines. The
// pools live as long as the factory. Main thread only.
class ICellViewFactory {
public:
    virtual ~ICellViewFactory() = default;

    virtual const std::shared_ptr<UI::IViewPool<CellViewMatchAnimationOverlay>>&
    CellViewMatchAnimationOverlayPool() const = 0;
    virtual const std::shared_ptr<UI::IViewPool<CellViewMatchAnimationOverlayNew>>&
    CellViewMatchAnimationOverlayPoolNew() const = 0;
    virtual const std::shared_ptr<UI::IViewPool<CellViewSelectAnimationOverlay>>&
    CellViewSelectAnimationOverlayPool() const = 0;
    virtual const std::shared_ptr<UI::IViewPool<CellViewHintWaveAnimationOverlay>>&
    CellViewHintWaveAnimationOverlayPool() const = 0;
    virtual const std::shared_ptr<UI::IViewPool<CellViewMatchAnimationLine>>&
    CellViewMatchAnimationLinePool() const = 0;

    // The last released view or a new one, shown, with its background on and
    // `id` set; moved last among its siblings (drawn on top) when
    // `setLastSibling`. Throws InvalidOperationException "View was destroyed
    // outside of pool!" when the pooled view was destroyed by someone else.
    virtual CellView* GetOrCreateView(Gameplay::CellId id, bool setLastSibling) = 0;
    // Hides the view and keeps it for reuse, moved back under the factory's
    // root when `resetParent`. Each view is released once.
    virtual void ReleaseView(CellView* view, bool resetParent) = 0;
};

} // namespace Corvane::Tallyrun::GameUi
