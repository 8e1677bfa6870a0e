#pragma once

#include "board/model/CellPos.h"
#include "core/api/NoGameErrors.h"
#include "engine/Color.h"
#include "engine/Graphic.h"
#include "engine/Rect.h"
#include "engine/VertexHelper.h"
#include "platform/api/NoCrashReports.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Corvane::Tallyrun::GameUi {

// The outline and grid of a board whose shape is not a plain rectangle: a
// border band along every edge between a filled and an empty position, a thin
// grid line between neighbouring filled ones. Each maximal straight run is one
// quad, so the mesh grows with the shape's corners, not with the board.
//
// The board's owner describes the board through InstallFunc and calls
// SetVerticesDirty whenever it changed; the mesh is rebuilt at the next draw
// after that, not on every frame. Main thread only.
class BoardViewBackground : public Engine::Graphic {
public:
    enum class BorderType : std::uint8_t { None = 0, Grid = 1, Border = 2 };

    // What is drawn on each side of one position, and which sides already
    // belong to an emitted run.
    struct BorderInfo {
        BorderType Top = BorderType::None;
        BorderType Bottom = BorderType::None;
        BorderType Left = BorderType::None;
        BorderType Right = BorderType::None;
        bool TopHandled = false;
        bool BottomHandled = false;
        bool LeftHandled = false;
        bool RightHandled = false;
    };

    // Columns first, rows second.
    using BoardSizeFunc = std::function<std::pair<std::int32_t, std::int32_t>()>;
    // Must answer true for every position outside the board, up to two
    // positions beyond each edge.
    using CellEmptyFunc = std::function<bool(Gameplay::CellPos)>;
    // Must also answer for the ring one position outside the board.
    using CellRectFunc = std::function<Engine::Rect(Gameplay::CellPos)>;

    static void DescribeCopy(Engine::CopyDescription<BoardViewBackground>& d);

    // A width not above 0 is replaced by 1, and kept, at the next rebuild
    // that has callbacks.
    float BorderWidth() const { return _borderWidth; }
    void SetBorderWidth(float width) { _borderWidth = width; }
    // Also the margin by which a border run's rectangle is grown.
    float GridWidth() const { return _gridWidth; }
    void SetGridWidth(float width) { _gridWidth = width; }
    Engine::Color BorderColor() const { return _borderColor; }
    void SetBorderColor(Engine::Color color) { _borderColor = color; }
    Engine::Color GridColor() const { return _gridColor; }
    void SetGridColor(Engine::Color color) { _gridColor = color; }

    // Where a failed rebuild is reported; until set, nowhere.
    void SetReports(std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors,
                    std::shared_ptr<Platform::IVaneCrashlytics> crashlytics);

    // Replaces the callbacks; does not mark the mesh dirty (the caller does).
    void InstallFunc(BoardSizeFunc getBoardSize, CellEmptyFunc isCellEmpty, CellRectFunc getCellRect);

    // Clears `vh` and fills it with the mesh. Without the size or emptiness
    // callback: a frame around the graphic's rectangle in its own colour. A
    // callback that throws is reported (source "BoardViewBackground") and
    // leaves what was added before it.
    void Rebuild(Engine::VertexHelper& vh);

    // The mesh of the last rebuild, rebuilt first when marked dirty since.
    void PopulateMesh(Engine::VertexHelper& vh) const override;

private:
    void Fill(Engine::VertexHelper& vh);

    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors =
        std::make_shared<Platform::NoGameErrors>();
    std::shared_ptr<Platform::IVaneCrashlytics> _crashlytics = std::make_shared<Platform::NoCrashReports>();
    void FillFrame(Engine::VertexHelper& vh) const;
    void FillGridAndBorders(Engine::VertexHelper& vh);

    float _borderWidth = 2;
    float _gridWidth = 1;
    Engine::Color _borderColor{0, 0, 0, 1};
    Engine::Color _gridColor{0.5f, 0.5f, 0.5f, 1};

    BoardSizeFunc _getBoardSize;
    CellEmptyFunc _isCellEmpty;
    CellRectFunc _getCellRect;

    // The mesh of the last rebuild and the dirty count it was built at.
    Engine::VertexHelper _mesh;
    int _meshBuiltAtDirtyCount = -1;
};

} // namespace Corvane::Tallyrun::GameUi
