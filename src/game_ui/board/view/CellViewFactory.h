#pragma once

#include "game_ui/board/view/ICellViewFactory.h"
#include "ui/helpers/ViewPool.h"

namespace Corvane::Engine {
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::GameUi {

// The templates the pools copy and the parents of the copies: objects of the
// game scene. The templates must be active themselves (under a switched-off
// holder), so that their copies show; all must be set.
struct CellViewFactoryViews {
    CellView* CellViewTemplate = nullptr;
    // Parent of the cell views: lies over the cells rectangle, so that a cell
    // placed in one is placed in the other.
    Engine::Transform* CellFactoryRoot = nullptr;
    // The cells rectangle of the board's scroll view: parent of the overlays
    // and lines.
    Engine::RectTransform* ScrollCellsContent = nullptr;
    CellViewMatchAnimationOverlay* MatchAnimationOverlay = nullptr;
    CellViewMatchAnimationOverlayNew* MatchAnimationOverlayNew = nullptr;
    CellViewSelectAnimationOverlay* SelectAnimationOverlay = nullptr;
    CellViewMatchAnimationLine* MatchAnimationLine = nullptr;
    CellViewHintWaveAnimationOverlay* HintWaveAnimationOverlay = nullptr;
};

class CellViewFactory final : public ICellViewFactory {
public:
    static constexpr int CellsPoolSize = 128;

    // Throws ArgumentNullException naming the first missing reference.
    explicit CellViewFactory(const CellViewFactoryViews& views);

    const std::shared_ptr<UI::IViewPool<CellViewMatchAnimationOverlay>>&
    CellViewMatchAnimationOverlayPool() const override {
        return _cellViewMatchAnimationOverlayPool;
    }
    const std::shared_ptr<UI::IViewPool<CellViewMatchAnimationOverlayNew>>&
    CellViewMatchAnimationOverlayPoolNew() const override {
        return _cellViewMatchAnimationOverlayPoolNew;
    }
    const std::shared_ptr<UI::IViewPool<CellViewSelectAnimationOverlay>>&
    CellViewSelectAnimationOverlayPool() const override {
        return _cellViewSelectAnimationOverlayPool;
    }
    const std::shared_ptr<UI::IViewPool<CellViewHintWaveAnimationOverlay>>&
    CellViewHintWaveAnimationOverlayPool() const override {
        return _cellViewHintWaveAnimationOverlayPool;
    }
    const std::shared_ptr<UI::IViewPool<CellViewMatchAnimationLine>>&
    CellViewMatchAnimationLinePool() const override {
        return _cellViewMatchAnimationLinePool;
    }

    CellView* GetOrCreateView(Gameplay::CellId id, bool setLastSibling) override;
    void ReleaseView(CellView* view, bool resetParent) override;

    int ActiveCount() const { return _cellsPool->ActiveCount(); }
    int PooledCount() const { return _cellsPool->PooledCount(); }

private:
    std::shared_ptr<UI::IViewPool<CellView>> _cellsPool;
    std::shared_ptr<UI::IViewPool<CellViewMatchAnimationOverlay>> _cellViewMatchAnimationOverlayPool;
    std::shared_ptr<UI::IViewPool<CellViewMatchAnimationOverlayNew>> _cellViewMatchAnimationOverlayPoolNew;
    std::shared_ptr<UI::IViewPool<CellViewSelectAnimationOverlay>> _cellViewSelectAnimationOverlayPool;
    std::shared_ptr<UI::IViewPool<CellViewHintWaveAnimationOverlay>> _cellViewHintWaveAnimationOverlayPool;
    std::shared_ptr<UI::IViewPool<CellViewMatchAnimationLine>> _cellViewMatchAnimationLinePool;
};

} // namespace Corvane::Tallyrun::GameUi
