#include "engine/DisplayList.h"

#include "engine/TextureImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace Corvane::Engine {

namespace {

std::optional<PixelRect> Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) {
        return std::nullopt;
    }
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w);
    const int y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

long long Area(const PixelRect& r) {
    return static_cast<long long>(r.w) * r.h;
}

PixelRect Offset(PixelRect r, int dx, int dy) {
    return {r.x + dx, r.y + dy, r.w, r.h};
}

// FNV-1a over bytes, folded into a running hash.
struct Hasher {
    std::uint64_t h = 1469598103934665603ULL;
    // A word at a time (every frame hashes every vertex of the screen). Each
    // step is a bijection of the state for a given word, so two inputs that
    // differ in one word never give the same key.
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            Mix(w);
        }
        if (i < size) {
            std::uint64_t w = 0;
            std::memcpy(&w, p + i, size - i);
            Mix(w ^ (static_cast<std::uint64_t>(size - i) << 56));
        }
    }
    void Mix(std::uint64_t w) {
        h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 32;
    }
    template <typename T> void Value(const T& v) { Bytes(&v, sizeof v); }
    void Clip(const std::optional<PixelRect>& c) {
        Value(c.has_value());
        if (c) {
            Value(c->x), Value(c->y), Value(c->w), Value(c->h);
        }
    }
};

// More rects than this are drawn as their bounding rect: merging them one
// by one would cost more than it saves.
constexpr std::size_t MaxLooseRects = 256;
// What is left after merging; each costs a pass over the list.
constexpr std::size_t MaxRects = 12;

// Joins overlapping rects, then the pairs whose union adds the least, until
// at most `MaxRects` are left; one rect over the whole surface when they
// cover most of it anyway.
std::vector<PixelRect> Merge(std::vector<PixelRect> rects, int width, int height) {
    const PixelRect surface{0, 0, width, height};
    std::vector<PixelRect> clipped;
    for (const PixelRect& r : rects) {
        if (auto c = Intersect(r, surface)) {
            clipped.push_back(*c);
        }
    }
    rects = std::move(clipped);
    if (rects.size() > MaxLooseRects) {
        PixelRect all = rects.front();
        for (const PixelRect& r : rects) {
            all = Union(all, r);
        }
        rects = {all};
    }
    // A rect that grew is checked again against the ones after it at once;
    // another pass catches the ones before it. (Starting over from the first
    // rect after every join made a moving list's frame cubic in its rects.)
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                const PixelRect u = Union(rects[i], rects[j]);
                if (Intersect(rects[i], rects[j]) || Area(u) <= Area(rects[i]) + Area(rects[j])) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    j = i + 1;
                } else {
                    ++j;
                }
            }
        }
    }
    while (rects.size() > MaxRects) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long long added = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (best < 0 || added < best) {
                    best = added, bi = i, bj = j;
                }
            }
        }
        rects[bi] = Union(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    long long total = 0;
    for (const PixelRect& r : rects) {
        total += Area(r);
    }
    if (total * 10 >= Area(surface) * 7) {
        return {surface};
    }
    return rects;
}

// The pixels an untextured mesh of two triangles surely paints when they
// make an axis-aligned rectangle at full alpha: those a pixel or more inside
// it, for the renderer's rounding of its edges.
std::optional<PixelRect> OpaqueInterior(std::span<const TargetVertex> v, const int* indices,
                                        std::size_t count) {
    if (v.size() != 4 || count != 6) {
        return std::nullopt;
    }
    float xs[2] = {v[0].x, v[0].x}, ys[2] = {v[0].y, v[0].y};
    for (const TargetVertex& p : v) {
        if (p.a != 255 || !std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > 1e6f ||
            std::abs(p.y) > 1e6f) {
            return std::nullopt;
        }
        xs[0] = std::min(xs[0], p.x), xs[1] = std::max(xs[1], p.x);
        ys[0] = std::min(ys[0], p.y), ys[1] = std::max(ys[1], p.y);
    }
    // Each vertex a different corner.
    int corners = 0;
    for (const TargetVertex& p : v) {
        if ((p.x != xs[0] && p.x != xs[1]) || (p.y != ys[0] && p.y != ys[1])) {
            return std::nullopt;
        }
        corners |= 1 << ((p.x == xs[1] ? 1 : 0) + (p.y == ys[1] ? 2 : 0));
    }
    if (corners != 0xF) {
        return std::nullopt;
    }
    // Two triangles, each leaving out one corner, the two opposite: they
    // meet along a diagonal and tile the rectangle.
    int left[2] = {-1, -1};
    for (int t = 0; t < 2; ++t) {
        int used = 0;
        for (int k = 0; k < 3; ++k) {
            const int i = indices[t * 3 + k];
            if (i < 0 || i > 3 || (used & (1 << i))) {
                return std::nullopt;
            }
            used |= 1 << i;
        }
        for (int i = 0; i < 4; ++i) {
            if (!(used & (1 << i))) {
                left[t] = i;
            }
        }
    }
    const auto corner = [&](int i) {
        return (v[static_cast<std::size_t>(i)].x == xs[1] ? 1 : 0) +
               (v[static_cast<std::size_t>(i)].y == ys[1] ? 2 : 0);
    };
    if ((corner(left[0]) ^ corner(left[1])) != 3) {
        return std::nullopt;
    }
    const int x0 = static_cast<int>(std::ceil(xs[0])) + 1, x1 = static_cast<int>(std::floor(xs[1])) - 1;
    const int y0 = static_cast<int>(std::ceil(ys[0])) + 1, y1 = static_cast<int>(std::floor(ys[1])) - 1;
    if (x1 <= x0 || y1 <= y0) {
        return std::nullopt;
    }
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

// `rect` less `hole`, in at most four rects.
void Subtract(const PixelRect& rect, const PixelRect& hole, std::vector<PixelRect>& out) {
    const auto cut = Intersect(rect, hole);
    if (!cut) {
        out.push_back(rect);
        return;
    }
    const int x1 = rect.x + rect.w, y1 = rect.y + rect.h, cx1 = cut->x + cut->w, cy1 = cut->y + cut->h;
    if (cut->y > rect.y)
        out.push_back({rect.x, rect.y, rect.w, cut->y - rect.y});
    if (cy1 < y1)
        out.push_back({rect.x, cy1, rect.w, y1 - cy1});
    if (cut->x > rect.x)
        out.push_back({rect.x, cut->y, cut->x - rect.x, cut->h});
    if (cx1 < x1)
        out.push_back({cx1, cut->y, x1 - cx1, cut->h});
}

// Ops that paint opaque rects, by index: those of a list's top level.
using Covers = std::vector<std::pair<std::size_t, PixelRect>>;

// Leaves in `pieces` the parts of `reach` that no cover after `op` (and
// before `endOp`) paints over: nothing when they hide it all; `reach` whole
// when none touches it, or when cutting it up would leave too many parts.
void Uncovered(const Covers& covers, std::size_t op, std::size_t endOp, const PixelRect& reach,
               std::vector<PixelRect>& pieces, std::vector<PixelRect>& cut) {
    constexpr std::size_t MaxPieces = 16;
    pieces.assign(1, reach);
    auto it = std::upper_bound(covers.begin(), covers.end(), op,
                               [](std::size_t i, const auto& c) { return i < c.first; });
    for (; it != covers.end() && it->first < endOp && !pieces.empty(); ++it) {
        cut.clear();
        for (const PixelRect& p : pieces) {
            Subtract(p, it->second, cut);
        }
        if (cut.size() > MaxPieces) {
            return; // the last split stands
        }
        pieces.swap(cut);
    }
}

} // namespace

void DisplayList::Reset(int width, int height) {
    _width = width;
    _height = height;
    _surfaceWidth = width;
    _surfaceHeight = height;
    _ops.clear();
    _vertices.clear();
    _indices.clear();
    _clip.reset();
    _open.clear();
    _meshStart = 0;
    _meshCount = 0;
    _units.clear();
    _unitsOfOps = static_cast<std::size_t>(-1);
}

void DisplayList::Clear(Pixel color) {
    Op op = MakeOp(Kind::Clear);
    op.color = color;
    op.rect = {0, 0, _surfaceWidth, _surfaceHeight};
    _ops.push_back(std::move(op));
}

void DisplayList::BeginMesh(const std::vector<TargetVertex>& vertices) {
    _meshStart = static_cast<std::uint32_t>(_vertices.size());
    _meshCount = static_cast<std::uint32_t>(vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DisplayList::Segment(std::shared_ptr<const TextureImage> texture, const int* indices,
                          std::size_t count) {
    if (_meshCount == 0 || count < 3) {
        return; // the target draws nothing for these either
    }
    // Blended at no alpha, a mesh leaves every pixel as it was (invisible
    // hit areas are common and as large as the screen).
    bool seen = false;
    for (std::size_t i = 0; i < count && !seen; ++i) {
        const int k = indices[i];
        seen = k < 0 || static_cast<std::uint32_t>(k) >= _meshCount ||
               _vertices[_meshStart + static_cast<std::uint32_t>(k)].a != 0;
    }
    if (!seen) {
        return;
    }
    Op op = MakeOp(Kind::Geometry);
    op.textureVersion = texture ? texture->version() : 0;
    op.texture = std::move(texture);
    op.firstVertex = _meshStart;
    op.vertexCount = _meshCount;
    op.firstIndex = static_cast<std::uint32_t>(_indices.size());
    op.indexCount = static_cast<std::uint32_t>(count);
    op.clip = _clip;
    _indices.insert(_indices.end(), indices, indices + count);
    // The pixels it may touch: its triangles' box, a pixel wider each way,
    // within its clip and the surface.
    float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        const int k = indices[i];
        if (k < 0 || static_cast<std::uint32_t>(k) >= _meshCount) {
            continue;
        }
        const TargetVertex& v = _vertices[_meshStart + static_cast<std::uint32_t>(k)];
        if (!any) {
            x0 = x1 = v.x, y0 = y1 = v.y, any = true;
        } else {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
    }
    std::optional<PixelRect> bounds;
    if (any && std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) {
        const auto lo = [](float v) { return static_cast<int>(std::max(-1e6f, std::floor(v))) - 1; };
        const auto hi = [](float v) { return static_cast<int>(std::min(1e6f, std::ceil(v))) + 1; };
        const PixelRect box{lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)};
        bounds = Intersect(box, {0, 0, _surfaceWidth, _surfaceHeight});
        if (bounds && op.clip) {
            bounds = Intersect(*bounds, *op.clip);
        }
    } else if (any) {
        bounds = PixelRect{0, 0, _surfaceWidth, _surfaceHeight}; // not a number: assume anywhere
    }
    op.rect = bounds.value_or(PixelRect{0, 0, 0, 0});
    if (!op.texture) {
        op.covers = OpaqueInterior(std::span(_vertices).subspan(_meshStart, _meshCount), indices, count);
        if (op.covers) {
            op.covers = Intersect(*op.covers, op.rect);
        }
    }
    _ops.push_back(std::move(op));
}

void DisplayList::BeginLayer(PixelRect rect) {
    Op op = MakeOp(Kind::BeginLayer);
    op.rect = rect;
    _open.push_back({static_cast<std::uint32_t>(_ops.size()), _clip, _surfaceWidth, _surfaceHeight});
    _ops.push_back(std::move(op));
    _clip.reset();
    _surfaceWidth = rect.w;
    _surfaceHeight = rect.h;
}

void DisplayList::BeginShape() {
    _ops.push_back(MakeOp(Kind::BeginShape));
    _clip.reset();
}

void DisplayList::EndLayer() {
    const Open open = _open.back();
    _open.pop_back();
    Op op = MakeOp(Kind::EndLayer);
    op.clip = open.outerClip;
    op.rect = _ops[open.op].rect;
    op.end = open.op;
    _ops[open.op].end = static_cast<std::uint32_t>(_ops.size());
    _ops.push_back(std::move(op));
    _clip = open.outerClip;
    _surfaceWidth = open.width;
    _surfaceHeight = open.height;
}

void DisplayList::EndShadedLayer(const PixelShade& shade) {
    EndLayer();
    _ops.back().shade = shade;
}

void DisplayList::Replay(RenderTarget& target, std::optional<PixelRect> area, std::size_t firstStep) const {
    ReplayOps(target, area, OpOfStep(firstStep), _ops.size());
}

void DisplayList::ReplayStart(RenderTarget& target, std::size_t steps) const {
    ReplayOps(target, std::nullopt, 0, OpOfStep(steps));
}

std::size_t DisplayList::OpOfStep(std::size_t step) const {
    const std::vector<Unit>& units = Units();
    return step < units.size() ? units[step].op : _ops.size();
}

std::size_t DisplayList::SharedStart(const DisplayList& a, const DisplayList& b) {
    if (a._width != b._width || a._height != b._height || a._ops.empty() ||
        a._ops.front().kind != Kind::Clear) {
        return 0;
    }
    const std::vector<Unit>& x = a.Units();
    const std::vector<Unit>& y = b.Units();
    std::size_t n = 0;
    while (n < x.size() && n < y.size() && x[n].key == y[n].key) {
        ++n;
    }
    return n;
}

std::uint64_t DisplayList::StartKey(std::size_t steps) const {
    const std::vector<Unit>& units = Units();
    Hasher h;
    h.Value(_width), h.Value(_height), h.Value(steps);
    for (std::size_t i = 0; i < steps && i < units.size(); ++i) {
        h.Value(units[i].key);
    }
    return h.h;
}

std::vector<std::pair<std::size_t, PixelRect>> DisplayList::TopLevelCovers(std::size_t firstOp,
                                                                           std::size_t endOp) const {
    Covers covers;
    for (std::size_t k = firstOp; k < endOp && k < _ops.size(); ++k) {
        if (_ops[k].kind == Kind::BeginLayer) {
            k = _ops[k].end;
        } else if (_ops[k].covers) {
            covers.emplace_back(k, *_ops[k].covers);
        }
    }
    return covers;
}

namespace {
// A surface a replay draws on: the target, or a layer of it.
struct Surface {
    RenderTarget* target;
    std::unique_ptr<RenderTarget> owned;
    int x, y; // where it lies on the replayed target
    std::optional<PixelRect> applied;
};

// The area in a surface's own pixels.
std::optional<PixelRect> LocalArea(const Surface& s, const std::optional<PixelRect>& area) {
    return area ? std::optional(Offset(*area, -s.x, -s.y)) : std::nullopt;
}

// The clip a step draws with inside the area; null when it draws nothing.
std::optional<std::optional<PixelRect>> ClipWithin(const Surface& s, const std::optional<PixelRect>& area,
                                                   const std::optional<PixelRect>& clip) {
    const auto local = LocalArea(s, area);
    if (!local)
        return clip;
    const auto c =
        clip ? Intersect(*clip, *local) : Intersect(*local, {0, 0, s.target->width(), s.target->height()});
    if (!c)
        return std::nullopt;
    return std::optional<PixelRect>(*c);
}

void Apply(Surface& s, const std::optional<PixelRect>& clip) {
    if (s.applied != clip) {
        s.target->SetClipRect(clip);
        s.applied = clip;
    }
}
} // namespace

void DisplayList::ReplayOps(RenderTarget& target, std::optional<PixelRect> area, std::size_t firstOp,
                            std::size_t endOp) const {
    std::vector<Surface> stack;
    stack.push_back({&target, nullptr, 0, 0, std::nullopt});
    target.SetClipRect(std::nullopt);
    const Covers covers = TopLevelCovers(firstOp, endOp);
    std::vector<PixelRect> pieces, cut;
    for (std::size_t i = firstOp; i < endOp && i < _ops.size(); ++i) {
        const Op& op = _ops[i];
        Surface& s = stack.back();
        switch (op.kind) {
        case Kind::Clear:
            if (area) {
                if (auto c = Intersect(*area, {0, 0, target.width(), target.height()})) {
                    Apply(s, *c);
                    s.target->FillRect(*c, op.color);
                }
            } else {
                s.target->ClearRgba(op.color.r / 255.0f, op.color.g / 255.0f, op.color.b / 255.0f,
                                    op.color.a / 255.0f);
            }
            break;
        case Kind::Geometry: {
            if (const auto local = LocalArea(s, area); local && !Intersect(op.rect, *local)) {
                break;
            }
            const auto clip = ClipWithin(s, area, op.clip);
            if (!clip) {
                break;
            }
            const auto draw = [&] {
                s.target->DrawGeometry(op.texture.get(),
                                       std::span(_vertices).subspan(op.firstVertex, op.vertexCount),
                                       std::span(_indices).subspan(op.firstIndex, op.indexCount));
            };
            // On the target itself, only where no later opaque rectangle
            // paints over it (what lies below one never shows).
            if (stack.size() == 1) {
                std::optional<PixelRect> reach = Intersect(op.rect, {0, 0, target.width(), target.height()});
                if (reach && *clip) {
                    reach = Intersect(*reach, **clip);
                }
                if (!reach) {
                    break;
                }
                Uncovered(covers, i, endOp, *reach, pieces, cut);
                if (pieces.size() != 1 || !(pieces.front() == *reach)) {
                    for (const PixelRect& p : pieces) {
                        Apply(s, p);
                        draw();
                    }
                    break;
                }
            }
            Apply(s, *clip);
            draw();
            break;
        }
        case Kind::BeginLayer: {
            if (area && !Intersect(Offset(op.rect, s.x, s.y), *area)) {
                i = op.end; // none of it shows in the area
                break;
            }
            auto layer = s.target->LendLayer(op.rect.w, op.rect.h);
            layer->ClearTransparent();
            RenderTarget* raw = layer.get();
            const int x = s.x + op.rect.x, y = s.y + op.rect.y;
            stack.push_back({raw, std::move(layer), x, y, std::nullopt});
            break;
        }
        case Kind::BeginShape: {
            auto shape = s.target->LendLayer(s.target->width(), s.target->height());
            shape->ClearTransparent();
            RenderTarget* raw = shape.get();
            const int x = s.x, y = s.y;
            stack.push_back({raw, std::move(shape), x, y, std::nullopt});
            break;
        }
        case Kind::EndLayer: {
            Surface layer = std::move(stack.back());
            stack.pop_back();
            if (op.shade) {
                layer.target->ShadeLayer(*op.shade);
            } else {
                Surface shape = std::move(layer);
                layer = std::move(stack.back());
                stack.pop_back();
                layer.target->MultiplyAlpha(*shape.target);
                layer.target->KeepLayer(std::move(shape.owned));
            }
            Surface& outer = stack.back();
            const auto clip = ClipWithin(outer, area, op.clip);
            if (!clip) {
                break;
            }
            Apply(outer, *clip);
            outer.target->Composite(*layer.target, op.rect);
            outer.target->KeepLayer(std::move(layer.owned));
            break;
        }
        }
    }
    target.SetClipRect(std::nullopt);
}

std::uint64_t DisplayList::Key(const Op& op) const {
    Hasher h;
    h.Value(op.kind);
    switch (op.kind) {
    case Kind::Clear:
        h.Value(op.color);
        break;
    case Kind::Geometry:
        h.Value(op.texture ? op.texture->id() : 0);
        h.Value(op.textureVersion);
        h.Clip(op.clip);
        h.Bytes(_vertices.data() + op.firstVertex, sizeof(TargetVertex) * op.vertexCount);
        h.Bytes(_indices.data() + op.firstIndex, sizeof(int) * op.indexCount);
        break;
    case Kind::BeginLayer:
        h.Value(op.rect.x), h.Value(op.rect.y), h.Value(op.rect.w), h.Value(op.rect.h);
        break;
    case Kind::BeginShape:
        break;
    case Kind::EndLayer:
        h.Clip(op.clip);
        if (op.shade) {
            h.Bytes(&*op.shade, sizeof(PixelShade));
        }
        break;
    }
    return h.h;
}

const std::vector<DisplayList::Unit>& DisplayList::Units() const {
    if (_unitsOfOps == _ops.size()) {
        return _units;
    }
    std::vector<Unit>& units = _units;
    units.clear();
    units.reserve(_ops.size());
    for (std::size_t i = 0; i < _ops.size(); ++i) {
        const Op& op = _ops[i];
        if (op.kind != Kind::BeginLayer) {
            units.push_back({Key(op), op.rect, static_cast<std::uint32_t>(i)});
            continue;
        }
        Hasher h;
        for (std::size_t k = i; k <= op.end && k < _ops.size(); ++k) {
            h.Value(Key(_ops[k]));
        }
        units.push_back({h.h, op.rect, static_cast<std::uint32_t>(i)});
        i = op.end;
    }
    _unitsOfOps = _ops.size();
    return units;
}

std::vector<PixelRect> DisplayList::Damage(const DisplayList& previous, const DisplayList& next) {
    if (previous._width != next._width || previous._height != next._height) {
        return {{0, 0, next._width, next._height}};
    }
    const std::vector<Unit>& before = previous.Units();
    const std::vector<Unit>& after = next.Units();
    std::vector<PixelRect> damage;
    // Each unit of the new frame takes the earliest unused equal unit of the
    // old one; what finds no partner changed.
    // The old units sorted by key, then by place; `taken[r]` counts what
    // the run of equal keys starting at r has handed out.
    std::vector<std::pair<std::uint64_t, std::size_t>> byKey;
    byKey.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        byKey.emplace_back(before[i].key, i);
    }
    std::sort(byKey.begin(), byKey.end());
    std::vector<std::uint32_t> taken(byKey.size(), 0);
    std::vector<bool> used(before.size(), false);
    std::vector<std::pair<std::size_t, std::size_t>> matched; // (new, old)
    matched.reserve(after.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::uint64_t key = after[i].key;
        const auto run =
            std::lower_bound(byKey.begin(), byKey.end(), std::pair<std::uint64_t, std::size_t>{key, 0});
        const auto start = static_cast<std::size_t>(run - byKey.begin());
        const std::size_t at = start + (start < taken.size() ? taken[start] : 0);
        if (at >= byKey.size() || byKey[at].first != key) {
            damage.push_back(after[i].bounds);
            continue;
        }
        ++taken[start];
        const std::size_t old = byKey[at].second;
        used[old] = true;
        matched.emplace_back(i, old);
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!used[i]) {
            damage.push_back(before[i].bounds);
        }
    }
    // Units that kept their content but changed places in the order: the
    // longest run that kept its order stays; the others are redrawn where
    // they lie, which covers every pixel where the order matters.
    std::vector<std::size_t> tails; // tails[k]: index into `matched` of the smallest tail of a run of k + 1
    std::vector<std::ptrdiff_t> before_(matched.size(), -1);
    for (std::size_t m = 0; m < matched.size(); ++m) {
        const std::size_t old = matched[m].second;
        auto pos = std::lower_bound(tails.begin(), tails.end(), old, [&](std::size_t t, std::size_t value) {
            return matched[t].second < value;
        });
        if (pos != tails.begin()) {
            before_[m] = static_cast<std::ptrdiff_t>(*(pos - 1));
        }
        if (pos == tails.end()) {
            tails.push_back(m);
        } else {
            *pos = m;
        }
    }
    std::vector<bool> kept(matched.size(), false);
    for (std::ptrdiff_t m = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); m >= 0;
         m = before_[static_cast<std::size_t>(m)]) {
        kept[static_cast<std::size_t>(m)] = true;
    }
    for (std::size_t m = 0; m < matched.size(); ++m) {
        if (!kept[m]) {
            damage.push_back(after[matched[m].first].bounds);
        }
    }
    damage.erase(
        std::remove_if(damage.begin(), damage.end(), [](const PixelRect& r) { return r.w <= 0 || r.h <= 0; }),
        damage.end());
    if (damage.empty()) {
        return {};
    }
    return Merge(std::move(damage), next._width, next._height);
}

} // namespace Corvane::Engine
