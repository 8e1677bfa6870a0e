#pragma once

#include "board/model/CellId.h"
#include "board/model/CellPos.h"
#include "engine/tween/Tween.h"
#include "game_ui/board/cells/CellController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::GameUi {

// A faint digit that the next add step would append, standing in a board
// slot. It has no visual states: it fades, flies and slides its digit. A
// move that wraps to the row above briefly uses two views, the old one
// sliding out and a new one sliding in. Main thread only.
class CellPreviewController final : public CellControllerBase {
public:
    static constexpr float AppearFeature = 0.3f;
    static constexpr float MoveCellLeftTime = 0.15f;
    static constexpr float AppearBooster = 0.2f;
    static constexpr float DisappearBooster = 0.15f;

    // Gives a view back to whoever supplied it.
    using ReleaseCell = std::function<void(CellView*)>;
    // Supplies a new view; it must not return null.
    using GetCell = std::function<CellView*()>;

    CellPreviewController(CellView* view, std::uint8_t number, Gameplay::CellId connectedId,
                          float marginBetweenCells);
    // Stops the running move: its completion would reach this object.
    ~CellPreviewController() override { _moveTween.Kill(); }
    CellPreviewController(const CellPreviewController&) = delete;
    CellPreviewController& operator=(const CellPreviewController&) = delete;

    // Also shows the digit in the style's preview colour.
    void Initialize(Gameplay::CellPos pos, float size, std::shared_ptr<IBoardStyle> style) override;

    void Appearing(float additionalDelay);
    // The digit flies in from `appearFrom` (nothing without it).
    void Appearing(CellView* appearFrom, float delay);
    Engine::Sequence AppearingShaking(float additionalDelay, bool immediately);
    std::optional<Engine::Tween> Disappear(float additionalDelay, bool immediately);
    // Slides `distance` slots left in reading order; past column 0 it goes on
    // from the right end of the row above, `boardMaxHorizontalCount` wide.
    void MoveCellLeft(int distance, ReleaseCell releaseCell, GetCell getCell, int boardMaxHorizontalCount);
    void MoveUpInstantly(Gameplay::CellPos pos);

    Gameplay::CellId ConnectedID() const { return _connectedId; }
    std::uint8_t Number() const { return _number; }
    Gameplay::CellPos Pos() const { return _pos; }

private:
    void CompleteMove();
    Engine::Vector2 SlotPosition(int row, int column) const;

    Gameplay::CellId _connectedId;
    std::uint8_t _number;
    Gameplay::CellPos _pos;
    Engine::Tween _moveTween;
};

} // namespace Corvane::Tallyrun::GameUi
