#include "game_ui/window/background/BoardViewBackground.h"

#include "core/runtime/Runtime.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi {

void BoardViewBackground::DescribeCopy(Engine::CopyDescription<BoardViewBackground>& d) {
    d.Base<Engine::Graphic>()
        .Field(&BoardViewBackground::_borderWidth)
        .Field(&BoardViewBackground::_gridWidth)
        .Field(&BoardViewBackground::_borderColor)
        .Field(&BoardViewBackground::_gridColor);
}
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::UIVertex;
using Engine::Vector2;
using Engine::VertexHelper;
using Gameplay::CellPos;
using BorderType = BoardViewBackground::BorderType;
using BorderInfo = BoardViewBackground::BorderInfo;

// Classification buffers shared by every background of a runtime, so a
// rebuild allocates no per-position storage once the largest board was seen.
// A lease gives its buffer back even when a callback throws.
class BufferLease {
public:
    explicit BufferLease(std::size_t size) {
        std::vector<std::vector<BorderInfo>>& pool = Pool();
        if (!pool.empty()) {
            _buffer = std::move(pool.back());
            pool.pop_back();
        }
        if (_buffer.size() < size) {
            _buffer.resize(size);
        }
    }
    ~BufferLease() { Pool().push_back(std::move(_buffer)); }
    BufferLease(const BufferLease&) = delete;
    BufferLease& operator=(const BufferLease&) = delete;

    BorderInfo& operator[](std::size_t i) { return _buffer[i]; }

private:
    struct Buffers {
        std::vector<std::vector<BorderInfo>> Free;
    };
    static std::vector<std::vector<BorderInfo>>& Pool() {
        return Core::Runtime::Current().GetOrCreate<Buffers>().Free;
    }
    std::vector<BorderInfo> _buffer;
};

// Vertex colours are 8-bit per channel.
Color Quantized(Color c) {
    const auto channel = [](float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void AddQuad(VertexHelper& vh, const Vector2 (&corners)[4], Color color) {
    static constexpr Vector2 Uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Color c = Quantized(color);
    const int k = vh.currentVertCount();
    for (int i = 0; i < 4; ++i) {
        vh.AddVert(UIVertex{{corners[i].x, corners[i].y, 0}, c, Uvs[i]});
    }
    vh.AddTriangle(k, k + 1, k + 2);
    vh.AddTriangle(k + 3, k, k + 2);
}

void AddRect(VertexHelper& vh, float xMin, float yMin, float xMax, float yMax, Color color) {
    AddQuad(vh, {{xMin, yMin}, {xMin, yMax}, {xMax, yMax}, {xMax, yMin}}, color);
}

enum class Side { Top, Bottom, Left, Right };

// One band of an outline: between the rectangle's side and a line `w` inside
// it, both ends cut at 45 degrees. An inner corner's outer end lies on the
// rectangle's corner; any other end lies `g` in from it, so the bands of one
// outline meet edge to edge. `innerFirst` is the end at x0 (top, bottom) or
// y0 (left, right).
void AddBand(VertexHelper& vh, Side side, const Rect& r, bool innerFirst, bool innerLast, float w, float g,
             Color color) {
    const float o1 = innerFirst ? 0 : g;
    const float n1 = innerFirst ? w : g - w;
    const float o2 = innerLast ? 0 : g;
    const float n2 = innerLast ? w : g - w;
    const float x0 = r.xMin();
    const float x1 = r.xMax();
    const float y0 = r.yMin();
    const float y1 = r.yMax();
    switch (side) {
    case Side::Top:
        AddQuad(vh, {{x0 + n1, y1 - w}, {x0 + o1, y1}, {x1 - o2, y1}, {x1 - n2, y1 - w}}, color);
        break;
    case Side::Bottom:
        AddQuad(vh, {{x0 + o1, y0}, {x0 + n1, y0 + w}, {x1 - n2, y0 + w}, {x1 - o2, y0}}, color);
        break;
    case Side::Left:
        AddQuad(vh, {{x0, y0 + o1}, {x0, y1 - o2}, {x0 + w, y1 - n2}, {x0 + w, y0 + n1}}, color);
        break;
    case Side::Right:
        AddQuad(vh, {{x1 - w, y0 + n1}, {x1 - w, y1 - n2}, {x1, y1 - o2}, {x1, y0 + o1}}, color);
        break;
    }
}

// The rectangle from cell `a` (left of a row run, lowest of a column run) to
// cell `b`, grown by `g` on every side.
Rect Grown(const Rect& a, const Rect& b, float g) {
    return {a.xMin() - g, a.yMin() - g, b.xMax() - a.xMin() + 2 * g, b.yMax() - a.yMin() + 2 * g};
}

} // namespace

void BoardViewBackground::InstallFunc(BoardSizeFunc getBoardSize, CellEmptyFunc isCellEmpty,
                                      CellRectFunc getCellRect) {
    _getBoardSize = std::move(getBoardSize);
    _isCellEmpty = std::move(isCellEmpty);
    _getCellRect = std::move(getCellRect);
}

void BoardViewBackground::PopulateMesh(VertexHelper& vh) const {
    if (_meshBuiltAtDirtyCount != verticesDirtyCount()) {
        // The engine asks through a const call; a rebuild only refreshes this
        // component's own cache (and corrects its border width), and every
        // component is created non-const.
        auto& self = const_cast<BoardViewBackground&>(*this);
        self.Rebuild(self._mesh);
        self._meshBuiltAtDirtyCount = verticesDirtyCount();
    }
    vh = _mesh;
}

void BoardViewBackground::SetReports(
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors,
    std::shared_ptr<Platform::IVaneCrashlytics> crashlytics) {
    _errors = Platform::NoGameErrors::Or(std::move(errors));
    _crashlytics = Platform::NoCrashReports::Or(std::move(crashlytics));
}

void BoardViewBackground::Rebuild(VertexHelper& vh) {
    vh.Clear();
    try {
        Fill(vh);
    } catch (const std::exception& e) {
        // No stack text in C++: the message stands alone in both reports.
        const std::string message = e.what();
        _errors->SendGameHandledException("BoardViewBackground", Platform::ExceptionReason::invalid_value,
                                          "FillGridAndBorders", message);
        _crashlytics->LogException(message, "");
    }
}

void BoardViewBackground::Fill(VertexHelper& vh) {
    if (!_getBoardSize || !_isCellEmpty) {
        FillFrame(vh);
    } else {
        FillGridAndBorders(vh);
    }
}

void BoardViewBackground::FillFrame(VertexHelper& vh) const {
    const Rect r = rectTransform()->rect();
    const Color c = color();
    for (const Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) {
        AddBand(vh, side, r, true, true, _borderWidth, _gridWidth, c);
    }
}

void BoardViewBackground::FillGridAndBorders(VertexHelper& vh) {
    if (!(_borderWidth > 0)) {
        _borderWidth = 1;
    }
    const float w = _borderWidth;
    const float g = _gridWidth;
    const auto [columns, rows] = _getBoardSize();
    // The board with a ring of one position on every side, row by row.
    const int width = std::max(columns, 0) + 2;
    const int height = std::max(rows, 0) + 2;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    BufferLease records(count);

    const auto empty = [&](int row, int col) { return _isCellEmpty(CellPos{row, col}); };
    for (int row = -1; row <= rows; ++row) {
        for (int col = -1; col <= columns; ++col) {
            BorderInfo& r = records[static_cast<std::size_t>((row + 1) * width + (col + 1))];
            r = BorderInfo{};
            if (empty(row, col)) {
                if (!empty(row, col - 1)) {
                    r.Left = BorderType::Border;
                }
                if (!empty(row, col + 1)) {
                    r.Right = BorderType::Border;
                }
                if (!empty(row - 1, col)) {
                    r.Top = BorderType::Border;
                }
                if (!empty(row + 1, col)) {
                    r.Bottom = BorderType::Border;
                }
            } else {
                if (!empty(row, col + 1)) {
                    r.Right = BorderType::Grid;
                }
                if (!empty(row + 1, col)) {
                    r.Bottom = BorderType::Grid;
                }
            }
        }
    }

    const auto cell = [&](std::size_t k) {
        const int i = static_cast<int>(k);
        return _getCellRect(CellPos{i / width - 1, i % width - 1});
    };
    const std::size_t rowStep = static_cast<std::size_t>(width);
    // Walks from `start` while the next record (right within the extended row,
    // or down within the column) still matches, marking each one handled;
    // answers the last record reached.
    const auto walkRight = [&](std::size_t start, BorderType BorderInfo::*type, BorderType kind,
                               bool BorderInfo::*handled) {
        std::size_t e = start;
        records[e].*handled = true;
        while ((e + 1) % rowStep != 0 && records[e + 1].*type == kind) {
            ++e;
            records[e].*handled = true;
        }
        return e;
    };
    const auto walkDown = [&](std::size_t start, BorderType BorderInfo::*type, BorderType kind,
                              bool BorderInfo::*handled) {
        std::size_t e = start;
        records[e].*handled = true;
        while (e + rowStep < count && records[e + rowStep].*type == kind) {
            e += rowStep;
            records[e].*handled = true;
        }
        return e;
    };

    const BorderType border = BorderType::Border;
    for (std::size_t i = 0; i < count; ++i) {
        if (records[i].Top == border && !records[i].TopHandled) {
            const std::size_t e = walkRight(i, &BorderInfo::Top, border, &BorderInfo::TopHandled);
            AddBand(vh, Side::Top, Grown(cell(i), cell(e), g), records[i].Left == border,
                    records[e].Right == border, w, g, _borderColor);
        }
        if (records[i].Bottom == border && !records[i].BottomHandled) {
            const std::size_t e = walkRight(i, &BorderInfo::Bottom, border, &BorderInfo::BottomHandled);
            AddBand(vh, Side::Bottom, Grown(cell(i), cell(e), g), records[i].Left == border,
                    records[e].Right == border, w, g, _borderColor);
        }
        if (records[i].Left == border && !records[i].LeftHandled) {
            const std::size_t e = walkDown(i, &BorderInfo::Left, border, &BorderInfo::LeftHandled);
            AddBand(vh, Side::Left, Grown(cell(e), cell(i), g), records[e].Bottom == border,
                    records[i].Top == border, w, g, _borderColor);
        }
        if (records[i].Right == border && !records[i].RightHandled) {
            const std::size_t e = walkDown(i, &BorderInfo::Right, border, &BorderInfo::RightHandled);
            AddBand(vh, Side::Right, Grown(cell(e), cell(i), g), records[e].Bottom == border,
                    records[i].Top == border, w, g, _borderColor);
        }
        if (records[i].Right == BorderType::Grid && !records[i].RightHandled) {
            const std::size_t e =
                walkDown(i, &BorderInfo::Right, BorderType::Grid, &BorderInfo::RightHandled);
            const Rect lower = cell(e);
            AddRect(vh, lower.xMax(), lower.yMin(), lower.xMax() + g, cell(i).yMax(), _gridColor);
        }
        if (records[i].Bottom == BorderType::Grid && !records[i].BottomHandled) {
            const std::size_t e =
                walkRight(i, &BorderInfo::Bottom, BorderType::Grid, &BorderInfo::BottomHandled);
            const Rect first = cell(i);
            AddRect(vh, first.xMin(), first.yMin() - g, cell(e).xMax(), first.yMin(), _gridColor);
        }
    }
}

} // namespace Corvane::Tallyrun::GameUi
