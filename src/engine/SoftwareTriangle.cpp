#include "engine/SoftwareTriangle.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Corvane::Engine::SoftwareTriangle {

// SDL rasterises in integers: corners truncated to whole pixels and doubled
// (so pixel centres are whole), edge functions tested at each pixel centre
// of the bounding box with its top-left rule, and each pixel's texel the
// barycentric mix of the corners' truncated texels, divided down. The same
// integers give the same pixels; this walks each row's span between the
// edges instead of testing every pixel, and steps the division instead of
// dividing per pixel.

namespace {

// SDL holds corners in ints, doubled: farther ones stay with SDL.
constexpr float Far = 1 << 28;

struct Point {
    int x, y;
};

bool TopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) { // d > 0
    const std::int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
    return -FloorDiv(-n, d);
}

bool FitsInt(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// A quotient n / d (n >= 0, d > 0) kept as it steps by a fixed amount.
struct Stepped {
    std::int64_t q = 0, r = 0, dq = 0, dr = 0, d = 1;
    Stepped(std::int64_t n, std::int64_t step, std::int64_t divisor)
        : q(n / divisor), r(n % divisor), dq(FloorDiv(step, divisor)), d(divisor) {
        dr = step - dq * divisor;
    }
    void Next() {
        r += dr;
        const bool carry = r >= d;
        q += dq + (carry ? 1 : 0);
        r -= carry ? d : 0;
    }
};

} // namespace

namespace {

// The corners of a triangle as SDL holds them, or null when its integers
// could not hold them.
std::optional<std::array<Point, 3>> Corners(const SDL_Vertex* triangle, SDL_Surface& target) {
    if (target.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&target)) {
        return std::nullopt;
    }
    std::array<Point, 3> d{};
    for (int k = 0; k < 3; ++k) {
        const SDL_Vertex& v = triangle[k];
        const SDL_Color c = triangle[0].color;
        if (v.color.r != c.r || v.color.g != c.g || v.color.b != c.b || v.color.a != c.a) {
            return std::nullopt;
        }
        if (!(std::abs(v.position.x) < Far && std::abs(v.position.y) < Far)) {
            return std::nullopt;
        }
        d[static_cast<std::size_t>(k)] = {static_cast<int>(v.position.x) * 2,
                                          static_cast<int>(v.position.y) * 2};
    }
    return d;
}

// A triangle's edge functions over its box within the target and a clip,
// as SDL sets them up; null when SDL's int arithmetic would overflow on
// them (its pixels are then SDL's own business).
struct Edges {
    bool empty = true; // flat, or no pixel of its box within the clip
    std::int64_t area = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    std::int64_t row[3]{}, stepX[3]{}, stepY[3]{}, least[3]{};
};
std::optional<Edges> Prepare(const std::array<Point, 3>& d, const SDL_Surface& target, const SDL_Rect& clip) {
    // Each product SDL forms, and what it sums them to, must fit its ints.
    const auto cross = [](Point a, Point b, std::int64_t cx, std::int64_t cy) -> std::optional<std::int64_t> {
        const std::int64_t p = std::int64_t{b.x - a.x} * (cy - a.y), q = std::int64_t{b.y - a.y} * (cx - a.x);
        if (!FitsInt(p) || !FitsInt(q) || !FitsInt(p - q)) {
            return std::nullopt;
        }
        return p - q;
    };
    Edges e;
    const auto area = cross(d[0], d[1], d[2].x, d[2].y);
    if (!area) {
        return std::nullopt;
    }
    if (*area == 0) {
        return e; // SDL draws nothing for a flat triangle
    }
    const bool clockwise = *area > 0;
    e.area = std::abs(*area);
    const int sign = clockwise ? 1 : -1;
    // The bounding box within the target and the clip.
    const int x0 = std::min({d[0].x, d[1].x, d[2].x}) / 2, x1 = std::max({d[0].x, d[1].x, d[2].x}) / 2;
    const int y0 = std::min({d[0].y, d[1].y, d[2].y}) / 2, y1 = std::max({d[0].y, d[1].y, d[2].y}) / 2;
    e.left = std::max({x0, 0, clip.x}), e.right = std::min({x1, target.w, clip.x + clip.w});
    e.top = std::max({y0, 0, clip.y}), e.bottom = std::min({y1, target.h, clip.y + clip.h});
    if (e.left >= e.right || e.top >= e.bottom) {
        return e;
    }
    // Edge functions at pixel centres: SDL starts at the box's first and
    // steps them to one past its last along each axis.
    const auto edges = [&](int x, int y) -> std::optional<std::array<std::int64_t, 3>> {
        const std::int64_t px = std::int64_t{x} * 2 + 1, py = std::int64_t{y} * 2 + 1;
        const auto a = cross(d[1], d[2], px, py), b = cross(d[2], d[0], px, py),
                   c = cross(d[0], d[1], px, py);
        if (!a || !b || !c) {
            return std::nullopt;
        }
        return std::array<std::int64_t, 3>{sign * *a, sign * *b, sign * *c};
    };
    const auto start = edges(e.left, e.top);
    if (!start || !edges(e.right, e.top) || !edges(e.left, e.bottom) || !edges(e.right, e.bottom)) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < 3; ++k) {
        e.row[k] = (*start)[k];
    }
    e.stepX[0] = sign * std::int64_t{d[1].y - d[2].y} * 2;
    e.stepX[1] = sign * std::int64_t{d[2].y - d[0].y} * 2;
    e.stepX[2] = sign * std::int64_t{d[0].y - d[1].y} * 2;
    e.stepY[0] = sign * std::int64_t{d[2].x - d[1].x} * 2;
    e.stepY[1] = sign * std::int64_t{d[0].x - d[2].x} * 2;
    e.stepY[2] = sign * std::int64_t{d[1].x - d[0].x} * 2;
    // A pixel is inside when each edge function reaches its threshold (1
    // on an edge the top-left rule leaves out).
    e.least[0] = TopLeft(d[1], d[2], clockwise) ? 0 : 1;
    e.least[1] = TopLeft(d[2], d[0], clockwise) ? 0 : 1;
    e.least[2] = TopLeft(d[0], d[1], clockwise) ? 0 : 1;
    e.empty = false;
    return e;
}

// Calls span(row, first, last, w0, w1) for each row of pixels of the
// triangle: `row` the row's pixels from the box's left edge, [first, last]
// the pixels inside, w0 and w1 the first one's edge functions of corners 0
// and 1, which step by e.stepX[0] and e.stepX[1] per pixel.
template <typename Span> void Walk(const Edges& e, SDL_Surface& target, const Span& span) {
    if (e.empty) {
        return;
    }
    std::int64_t row[3] = {e.row[0], e.row[1], e.row[2]};
    const int width = e.right - e.left;
    for (int y = e.top; y < e.bottom; ++y) {
        // The span of this row inside all three edges.
        std::int64_t from = 0, to = width - 1;
        for (int k = 0; k < 3 && from <= to; ++k) {
            const std::int64_t step = e.stepX[k], need = e.least[k] - row[k]; // x * step >= need
            if (step > 0) {
                from = std::max(from, CeilDiv(need, step));
            } else if (step < 0) {
                to = std::min(to, FloorDiv(-need, -step));
            } else if (need > 0) {
                to = -1;
            }
        }
        if (from <= to) {
            auto* pixels = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * target.pitch) +
                           e.left;
            span(pixels, from, to, row[0] + from * e.stepX[0], row[1] + from * e.stepX[1]);
        }
        for (int k = 0; k < 3; ++k) {
            row[k] += e.stepY[k];
        }
    }
}

// SDL's per-pixel blend of a texel, tinted by the corners' colour, over a
// pixel, in its integer steps; each case its own loop.
struct Shade {
    SDL_Color color;
    const std::uint32_t* texels;
    std::size_t stride;

    template <bool Blend, bool ModulateColor, bool ModulateAlpha>
    void Span(std::uint32_t* out, std::int64_t from, std::int64_t to, Stepped& u, Stepped& v) const {
        // Upright sprites read one row of texels along a row of pixels.
        const bool oneRow = v.dq == 0 && v.dr == 0;
        const std::uint32_t* row = texels + static_cast<std::size_t>(v.q) * stride;
        for (std::int64_t x = from; x <= to; ++x) {
            const std::uint32_t texel =
                oneRow ? row[u.q]
                       : texels[static_cast<std::size_t>(v.q) * stride + static_cast<std::size_t>(u.q)];
            u.Next();
            if (!oneRow) {
                v.Next();
            }
            std::uint32_t sa = texel >> 24, sr = (texel >> 16) & 0xFF, sg = (texel >> 8) & 0xFF,
                          sb = texel & 0xFF;
            if constexpr (ModulateColor) {
                sr = sr * color.r / 255;
                sg = sg * color.g / 255;
                sb = sb * color.b / 255;
            }
            if constexpr (ModulateAlpha) {
                sa = sa * color.a / 255;
            }
            std::uint32_t& pixel = out[x];
            if constexpr (Blend) {
                if (sa == 0) {
                    continue; // leaves the pixel as it was
                }
                if (sa < 255) {
                    sr = sr * sa / 255;
                    sg = sg * sa / 255;
                    sb = sb * sa / 255;
                    const std::uint32_t keep = 255 - sa, p = pixel;
                    sr += keep * ((p >> 16) & 0xFF) / 255;
                    sg += keep * ((p >> 8) & 0xFF) / 255;
                    sb += keep * (p & 0xFF) / 255;
                    sa += keep * (p >> 24) / 255;
                }
            }
            pixel = (sa << 24) | (sr << 16) | (sg << 8) | sb;
        }
    }
};

} // namespace

bool Draw(const Texels& texture, const SDL_Vertex* triangle, SDL_Surface& target, const SDL_Rect& clip,
          bool blend) {
    const auto d = Corners(triangle, target);
    if (!d || texture.width <= 0 || texture.height <= 0) {
        return false;
    }
    std::array<Point, 3> s{};
    for (std::size_t k = 0; k < 3; ++k) {
        const SDL_Vertex& v = triangle[k];
        if (!(v.tex_coord.x >= 0 && v.tex_coord.x <= 1 && v.tex_coord.y >= 0 && v.tex_coord.y <= 1)) {
            return false;
        }
        s[k] = {static_cast<int>(v.tex_coord.x * static_cast<float>(texture.width)),
                static_cast<int>(v.tex_coord.y * static_cast<float>(texture.height))};
    }
    // SDL moves the corners at the far end of a span of texels one texel
    // back along that axis.
    for (int Point::*axis : {&Point::x, &Point::y}) {
        const int low = std::min({s[0].*axis, s[1].*axis, s[2].*axis}),
                  high = std::max({s[0].*axis, s[1].*axis, s[2].*axis});
        if (high > low) {
            for (Point& corner : s) {
                corner.*axis -= corner.*axis == high ? 1 : 0;
            }
        }
    }
    for (const Point& corner : s) {
        if (corner.x >= texture.width || corner.y >= texture.height) {
            return false; // SDL would read past the texels
        }
    }
    const std::optional<Edges> edges = Prepare(*d, target, clip);
    if (!edges) {
        return false;
    }
    const Edges& e = *edges;
    const std::int64_t s2AreaX = std::int64_t{s[2].x} * e.area, s2AreaY = std::int64_t{s[2].y} * e.area;
    if (!FitsInt(s2AreaX) || !FitsInt(s2AreaY)) {
        return false;
    }
    const SDL_Color color = triangle[0].color;
    const bool modulateColor = color.r != 255 || color.g != 255 || color.b != 255;
    const bool modulateAlpha = color.a != 255;
    const std::int64_t s20x = s[0].x - s[2].x, s21x = s[1].x - s[2].x, s20y = s[0].y - s[2].y,
                       s21y = s[1].y - s[2].y;
    const Shade shade{color, texture.pixels.data(), static_cast<std::size_t>(texture.width)};
    Walk(e, target,
         [&](std::uint32_t* out, std::int64_t from, std::int64_t to, std::int64_t w0, std::int64_t w1) {
             const std::int64_t texStepX = e.stepX[0] * s20x + e.stepX[1] * s21x,
                                texStepY = e.stepX[0] * s20y + e.stepX[1] * s21y;
             Stepped u(w0 * s20x + w1 * s21x + s2AreaX, texStepX, e.area);
             Stepped v(w0 * s20y + w1 * s21y + s2AreaY, texStepY, e.area);
             const int kind = (blend ? 4 : 0) | (modulateColor ? 2 : 0) | (modulateAlpha ? 1 : 0);
             switch (kind) {
             case 0:
                 shade.Span<false, false, false>(out, from, to, u, v);
                 break;
             case 1:
                 shade.Span<false, false, true>(out, from, to, u, v);
                 break;
             case 2:
                 shade.Span<false, true, false>(out, from, to, u, v);
                 break;
             case 3:
                 shade.Span<false, true, true>(out, from, to, u, v);
                 break;
             case 4:
                 shade.Span<true, false, false>(out, from, to, u, v);
                 break;
             case 5:
                 shade.Span<true, false, true>(out, from, to, u, v);
                 break;
             case 6:
                 shade.Span<true, true, false>(out, from, to, u, v);
                 break;
             default:
                 shade.Span<true, true, true>(out, from, to, u, v);
                 break;
             }
         });
    return true;
}

bool Fill(std::span<const SDL_Vertex> vertices, std::span<const int> indices, SDL_Surface& target,
          const SDL_Rect& clip) {
    if (std::ranges::any_of(indices,
                            [&](int i) { return i < 0 || static_cast<std::size_t>(i) >= vertices.size(); })) {
        return false; // SDL refuses such a draw
    }
    const auto corner = [&](std::size_t i) { return &vertices[static_cast<std::size_t>(indices[i])]; };
    // SDL draws two triangles in a row that share two corners and make an
    // upright rectangle as a rectangle fill, which covers other pixels; only
    // the rectangles of images drawn upright (corners bottom-left, top-left,
    // top-right, bottom-right, in two triangles 0 1 2 and 2 3 0) come out
    // as their triangles do.
    for (std::size_t i = 3; i + 3 <= indices.size(); i += 3) {
        int shared = 0;
        for (std::size_t a = i - 3; a < i; ++a) {
            shared +=
                (indices[a] == indices[i] || indices[a] == indices[i + 1] || indices[a] == indices[i + 2])
                    ? 1
                    : 0;
        }
        if (shared != 2) {
            continue;
        }
        // Only corners on two columns and two rows make a rectangle.
        std::vector<float> xs, ys;
        for (std::size_t a = i - 3; a < i + 3; ++a) {
            const SDL_FPoint p = corner(a)->position;
            if (std::ranges::find(xs, p.x) == xs.end()) {
                xs.push_back(p.x);
            }
            if (std::ranges::find(ys, p.y) == ys.end()) {
                ys.push_back(p.y);
            }
        }
        if (xs.size() != 2 || ys.size() != 2) {
            continue;
        }
        const int k = indices[i - 3];
        const bool upright = indices[i - 2] == k + 1 && indices[i - 1] == k + 2 && indices[i] == k + 2 &&
                             indices[i + 1] == k + 3 && indices[i + 2] == k &&
                             static_cast<std::size_t>(k) + 3 < vertices.size();
        if (!upright) {
            return false;
        }
        const SDL_FPoint a = corner(i - 3)->position, b = corner(i - 2)->position,
                         c = corner(i - 1)->position, d = corner(i + 1)->position;
        if (!(a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y && a.y > b.y && c.x > b.x)) {
            return false;
        }
    }
    std::vector<Edges> triangles;
    triangles.reserve(indices.size() / 3);
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        const SDL_Vertex triangle[3] = {*corner(i), *corner(i + 1), *corner(i + 2)};
        const auto d = Corners(triangle, target);
        const auto edges = d ? Prepare(*d, target, clip) : std::nullopt;
        if (!edges) {
            return false;
        }
        triangles.push_back(*edges);
    }
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const SDL_Color c = corner(t * 3)->color;
        const std::uint32_t a = c.a, keep = 255 - a;
        if (a == 0) {
            continue; // leaves every pixel as it was
        }
        const std::uint32_t pixel = (a << 24) | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        // SDL draws the triangle into a scratch surface and blends that
        // over the target with its MMX blitter's arithmetic: each channel
        // (s * a >> 8) + (d * (255 - a) >> 8), alpha taken as 255 for
        // the alpha channel itself.
        const std::uint32_t r = c.r * a >> 8, g = c.g * a >> 8, b = c.b * a >> 8, alpha = a * 255 >> 8;
        Walk(triangles[t], target,
             [&](std::uint32_t* out, std::int64_t from, std::int64_t to, std::int64_t, std::int64_t) {
                 if (a == 255) {
                     std::fill(out + from, out + to + 1, pixel);
                     return;
                 }
                 for (std::int64_t x = from; x <= to; ++x) {
                     const std::uint32_t p = out[x];
                     out[x] = ((alpha + ((p >> 24) * keep >> 8)) << 24) |
                              ((r + (((p >> 16) & 0xFF) * keep >> 8)) << 16) |
                              ((g + (((p >> 8) & 0xFF) * keep >> 8)) << 8) | (b + ((p & 0xFF) * keep >> 8));
                 }
             });
    }
    return true;
}

} // namespace Corvane::Engine::SoftwareTriangle
