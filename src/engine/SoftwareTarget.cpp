#include "engine/SoftwareTarget.h"

#include "base/Exceptions.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/Runtime.h"
#include "engine/BandWorkers.h"
#include "engine/SoftwareTriangle.h"
#include "engine/TextureImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>
#include <thread>

namespace Corvane::Engine {

namespace {
// SDL's software triangles read, of the n texels that a triangle's texture
// coordinates span along an axis, only the first n - 1, spread over the
// whole triangle: a sprite cut from a larger image (a glyph of the atlas, a
// sliced panel's part) lost its last row and column and showed one of the
// others twice. So each textured triangle's coordinates are stretched by one
// texel about their low end, in texels of the image, and given in texels of
// the uploaded copy, which is one texel wider and higher (see Upload): a span
// that ends at the image's edge reaches the repeated column or row, and a
// triangle over the whole image keeps 0 to 1.
std::array<SDL_Vertex, 3> SdlTriangle(const TargetVertex& a, const TargetVertex& b, const TargetVertex& c,
                                      int width, int height) {
    const std::array<const TargetVertex*, 3> corners{&a, &b, &c};
    std::array<SDL_Vertex, 3> out{};
    // SDL truncates each coordinate to a texel: a little over the texel's
    // start keeps rounding from taking the one before. It refuses
    // coordinates beyond 1.
    constexpr float Headroom = 1.0f / 64;
    const auto axis = [&](float TargetVertex::*coordinate, float SDL_FPoint::*target, int texels) {
        std::array<float, 3> at{};
        for (std::size_t k = 0; k < 3; ++k)
            at[k] = corners[k]->*coordinate * static_cast<float>(texels);
        const float low = std::min({at[0], at[1], at[2]});
        const float span = std::max({at[0], at[1], at[2]}) - low;
        const float stretch = span > 0 ? (span + 1) / span : 1;
        for (std::size_t k = 0; k < 3; ++k) {
            const float texel = low + (at[k] - low) * stretch + Headroom;
            out[k].tex_coord.*target = std::min(texel / static_cast<float>(texels + 1), 1.0f);
        }
    };
    for (std::size_t k = 0; k < 3; ++k) {
        const TargetVertex& v = *corners[k];
        out[k].position = SDL_FPoint{v.x, v.y};
        out[k].color = SDL_Color{v.r, v.g, v.b, v.a};
    }
    axis(&TargetVertex::u, &SDL_FPoint::x, width);
    axis(&TargetVertex::v, &SDL_FPoint::y, height);
    return out;
}

// Whether a textured triangle is one DrawInPieces always takes: of one
// colour, its corners and texture coordinates within what SDL takes, on a
// surface SoftwareTriangle::Draw takes.
bool DrawnWithoutSdl(const SoftwareTriangle::Texels& texels, const SDL_Vertex* v, const SDL_Surface& target) {
    if (target.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&target) || texels.width <= 0 ||
        texels.height <= 0) {
        return false;
    }
    constexpr float Far = 1e6f;
    for (int k = 0; k < 3; ++k) {
        const SDL_Vertex& c = v[k];
        const bool inRange = c.tex_coord.x >= 0 && c.tex_coord.x <= 1 && c.tex_coord.y >= 0 &&
                             c.tex_coord.y <= 1 && std::abs(c.position.x) < Far &&
                             std::abs(c.position.y) < Far;
        const bool oneColour = c.color.r == v[0].color.r && c.color.g == v[0].color.g &&
                               c.color.b == v[0].color.b && c.color.a == v[0].color.a;
        if (!inRange || !oneColour) {
            return false;
        }
    }
    return true;
}

// SDL works out a textured triangle's texels in int arithmetic that
// overflows for a large triangle over a large texture (a render texture
// shown over a tablet's whole screen); it then reads outside the texture
// and crashes. SoftwareTriangle::Draw refuses such a triangle, so one that
// DrawnWithoutSdl takes is drawn here as the halves on either side of its
// longest edge's midpoint, until each piece is small enough (pieces still
// refused at the last split are left out). Answers false for a triangle to
// hand to SDL as it is.
bool DrawInPieces(const SoftwareTriangle::Texels& texels, const SDL_Vertex* v, SDL_Surface& target,
                  const SDL_Rect& clip, bool blend, int splits = 0) {
    if (SoftwareTriangle::Draw(texels, v, target, clip, blend)) {
        return true;
    }
    if (!DrawnWithoutSdl(texels, v, target)) {
        return false;
    }
    constexpr int MostSplits = 12;
    if (splits == MostSplits) {
        return true;
    }
    const auto length = [&](int k) {
        const SDL_FPoint a = v[k].position, b = v[(k + 1) % 3].position;
        return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    };
    const int edge = std::max({0, 1, 2}, [&](int a, int b) { return length(a) < length(b); });
    const SDL_Vertex& a = v[edge];
    const SDL_Vertex& b = v[(edge + 1) % 3];
    const SDL_Vertex& opposite = v[(edge + 2) % 3];
    SDL_Vertex middle = a;
    middle.position = {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2};
    middle.tex_coord = {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2};
    const std::array<SDL_Vertex, 3> first{a, middle, opposite}, second{middle, b, opposite};
    DrawInPieces(texels, first.data(), target, clip, blend, splits + 1);
    DrawInPieces(texels, second.data(), target, clip, blend, splits + 1);
    return true;
}
} // namespace

namespace {
struct Banding {
    RenderBanding Value = RenderTarget::DefaultBanding();
};
// The current runtime's.
RenderBanding& CurrentBanding() {
    return Core::Runtime::Current().GetOrCreate<Banding>().Value;
}
} // namespace

// The runtime's shared copies of images, by image id: each lives as long
// as a target draws its version.
struct SoftwareTarget::CopyStore {
    std::unordered_map<std::uint64_t, std::weak_ptr<SharedCopy>> copies;

    std::shared_ptr<SharedCopy> CopyOf(const TextureImage& image) {
        std::weak_ptr<SharedCopy>& entry = copies[image.id()];
        if (std::shared_ptr<SharedCopy> kept = entry.lock(); kept && kept->version == image.version()) {
            return kept;
        }
        const auto pixels = image.pixels();
        return Padded(image, image.version(), pixels.data(), image.width());
    }
    // A copy of the image's `version` from rows of `pitch` texels (its own
    // pixels or a target's), kept for the targets that draw it.
    std::shared_ptr<SharedCopy> Padded(const TextureImage& image, std::uint64_t version,
                                       const std::uint32_t* rows, int pitch) {
        const std::size_t w = static_cast<std::size_t>(image.width());
        const std::size_t h = static_cast<std::size_t>(image.height());
        // An image copied anew each frame takes the texels its last copy
        // gave back, instead of fresh pages from the system each time.
        std::vector<std::uint32_t> texels = std::move(spare->texels);
        spare->texels = {};
        if (texels.capacity() < (w + 1) * (h + 1)) {
            texels = {};
        }
        texels.clear();
        texels.reserve((w + 1) * (h + 1));
        for (std::size_t y = 0; y <= h; ++y) {
            const std::uint32_t* from = rows + std::min(y, h - 1) * static_cast<std::size_t>(pitch);
            texels.insert(texels.end(), from, from + w);
            texels.push_back(from[w - 1]);
        }
        const std::weak_ptr<Spare> giveBack = spare;
        std::shared_ptr<SharedCopy> made(new SharedCopy, [giveBack](SharedCopy* copy) {
            if (const auto to = giveBack.lock()) {
                to->texels = std::move(copy->texels);
            }
            delete copy;
        });
        made->image = image.id();
        made->version = version;
        made->width = image.width() + 1;
        made->height = image.height() + 1;
        made->texels = std::move(texels);
        copies[image.id()] = made;
        return made;
    }
    // Finds each row's spans (see SharedCopy::rows) unless they are found.
    static void FindSpans(SharedCopy& copy) {
        if (!copy.rows.empty()) {
            return;
        }
        copy.rows.reserve(static_cast<std::size_t>(copy.height));
        for (int y = 0; y < copy.height; ++y) {
            copy.rows.push_back(
                Spans(copy.texels.data() + static_cast<std::size_t>(y) * copy.width, copy.width));
        }
    }
    static SharedCopy::RowSpans Spans(const std::uint32_t* row, int width) {
        // Most rows of a render texture are wholly clear or wholly opaque:
        // one pass the compiler runs many texels at a time tells.
        std::uint32_t any = 0, all = ~0u;
        for (int x = 0; x < width; ++x) {
            any |= row[x], all &= row[x];
        }
        if (any >> 24 == 0) {
            return {width, -1, 0, width - 1};
        }
        if (all >> 24 == 255) {
            return {0, width - 1, width, -1};
        }
        const auto first = [&](auto takes) {
            int x = 0;
            while (x < width && !takes(row[x] >> 24)) {
                ++x;
            }
            return x;
        };
        const auto last = [&](auto takes) {
            int x = width - 1;
            while (x >= 0 && !takes(row[x] >> 24)) {
                --x;
            }
            return x;
        };
        const auto shows = [](std::uint32_t alpha) { return alpha != 0; };
        const auto seeThrough = [](std::uint32_t alpha) { return alpha != 255; };
        SharedCopy::RowSpans out{first(shows), -1, first(seeThrough), -1};
        out.showTo = out.showFrom < width ? last(shows) : -1;
        out.seeTo = out.seeFrom < width ? last(seeThrough) : -1;
        return out;
    }
    struct Spare {
        std::vector<std::uint32_t> texels;
    };
    std::shared_ptr<Spare> spare = std::make_shared<Spare>();
    // Forgets an image no target draws any more.
    void Forget(std::uint64_t imageId) {
        if (const auto it = copies.find(imageId); it != copies.end() && it->second.expired()) {
            copies.erase(it);
        }
    }
};

RenderBanding RenderTarget::DefaultBanding() {
    RenderBanding b;
    if (const char* text = std::getenv("TALLYRUN_RENDER_BANDS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end != text && *end == 0 && n >= 1 && n <= 16) {
            b.bands = static_cast<int>(n);
            return b;
        }
    }
    b.bands = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    return b;
}

void RenderTarget::SetBanding(RenderBanding banding) {
    banding.bands = std::clamp(banding.bands, 1, 16);
    banding.minRows = std::max(1, banding.minRows);
    banding.balanceAfter = std::max(0.0, banding.balanceAfter);
    CurrentBanding() = banding;
}

RenderBanding RenderTarget::banding() {
    return CurrentBanding();
}

// One band: a renderer of its own over its own surface struct that shares
// the target's pixels (SDL's blits change a surface's lock count and clip,
// so no two threads may share one).
struct SoftwareTarget::Banded {
    struct Band {
        SDL_Surface* view = nullptr;
        SDL_Renderer* renderer = nullptr;
        PixelRect rows{};
    };
    enum class Kind : std::uint8_t { Draw, Clip, Fill, Clear, Copy };
    struct Command {
        Kind kind = Kind::Draw;
        const Uploaded* texture = nullptr; // Draw: null for plain colour
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        std::optional<PixelRect> clip;       // Clip
        PixelRect rect{};                    // Fill, Copy
        Pixel color{};                       // Fill, Clear
        const SDL_Surface* source = nullptr; // Copy
    };
    std::vector<Band> bands;
    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<std::uint8_t> solid; // per vertex: its textured triangle is drawn as a plain copy (see Solid)
    // Per vertex, at a textured triangle's first: where it draws (see Reach;
    // a width of -1: its whole clip).
    std::vector<PixelRect> reach;
    std::vector<int> indices;
    std::optional<PixelRect> startClip; // the clip the queue starts with
    std::uint64_t drains = 1;
    // What each band's last run cost (thread CPU seconds), for balancing.
    mutable std::vector<double> spent;
    double balanceAfter = 0;
    // The rows the queued commands may change (bottom exclusive): a drain
    // runs only the bands these reach, so a small repaint wakes no thread.
    int reachTop = std::numeric_limits<int>::max();
    int reachBottom = std::numeric_limits<int>::min();
    std::vector<int> reached; // the bands of a drain, reused

    void RunBand(int index) const;
    // Widens the reached rows by `top`..`bottom` within `clip` (null: the
    // whole target), with a margin for SDL's rounding; coordinates that are
    // not numbers or too far for SDL's fixed point reach every row.
    void Reaches(float top, float bottom, const std::optional<PixelRect>& clip);
    void ReachesAll() { Reaches(-Far, Far, std::nullopt); }
    // The same for the rows of `count` queued vertices from `first`.
    void ReachesVertices(std::uint32_t first, std::uint32_t count, const std::optional<PixelRect>& clip);
    static constexpr float Far = 1e6f;
    // Draws an untextured draw command in a band (`queued`: SDL holds draws
    // of the band not yet in its pixels).
    void Plain(const Band& band, const Command& c, const std::optional<PixelRect>& clip, bool& queued) const;
    // Moves the bands' edges so that each gets about the same share of what
    // the last large run cost: the rows of a screen are not equally busy.
    // Any split draws the same pixels.
    void Balance();
};

namespace {
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
} // namespace

void SoftwareTarget::Banded::Reaches(float top, float bottom, const std::optional<PixelRect>& clip) {
    const int height = bands.back().rows.y + bands.back().rows.h;
    int t = 0, b = height;
    if (top == top && bottom == bottom && top > -Far && bottom < Far) {
        t = std::max(0, static_cast<int>(std::floor(top)) - 3);
        b = std::min(height, static_cast<int>(std::ceil(bottom)) + 3);
    }
    if (clip) {
        t = std::max(t, clip->y);
        b = std::min(b, clip->y + clip->h);
    }
    if (t < b) {
        reachTop = std::min(reachTop, t);
        reachBottom = std::max(reachBottom, b);
    }
}

void SoftwareTarget::Banded::ReachesVertices(std::uint32_t first, std::uint32_t count,
                                             const std::optional<PixelRect>& clip) {
    if (count == 0) {
        return;
    }
    float top = Far, bottom = -Far;
    bool numbers = true;
    for (std::uint32_t k = first; k < first + count; ++k) {
        const float y = vertices[k].position.y;
        numbers = numbers && y == y;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (numbers) {
        Reaches(top, bottom, clip);
    } else {
        ReachesAll();
    }
}

void SoftwareTarget::Banded::Balance() {
    const std::size_t n = bands.size();
    double total = 0;
    for (double s : spent) {
        total += s;
    }
    // Small runs (a few repainted cells) say little about the next frame.
    if (total < balanceAfter || total <= 0) {
        return;
    }
    const int height = bands.back().rows.y + bands.back().rows.h;
    constexpr int MinRows = 8;
    // Cost spread evenly over each band's rows; edges where the running
    // cost reaches each equal share, moved halfway there to stay steady.
    std::vector<int> edges(n + 1, 0);
    edges[n] = height;
    std::size_t band = 0;
    double before = 0; // cost of the bands wholly above `band`
    for (std::size_t k = 1; k < n; ++k) {
        const double goal = total * static_cast<double>(k) / static_cast<double>(n);
        while (band + 1 < n && before + spent[band] < goal) {
            before += spent[band];
            ++band;
        }
        const PixelRect& r = bands[band].rows;
        const double share = spent[band] > 0 ? (goal - before) / spent[band] : 0.5;
        const int target = r.y + static_cast<int>(std::clamp(share, 0.0, 1.0) * r.h);
        const int old = bands[k].rows.y;
        edges[k] = old + (target - old) / 2;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const int low = edges[k - 1] + MinRows;
        const int high = height - static_cast<int>(n - k) * MinRows;
        edges[k] = std::clamp(edges[k], low, std::max(low, high));
    }
    if (edges[n - 1] + MinRows > height) {
        return; // too thin to split this way: keep the bands as they are
    }
    for (std::size_t k = 0; k < n; ++k) {
        bands[k].rows.y = edges[k];
        bands[k].rows.h = edges[k + 1] - edges[k];
    }
}

namespace {
// A colour blended over transparent black at alpha `a` (colour times alpha),
// back to its straight colour; an opaque pixel is its own.
Pixel Straight(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    if (a == 255) {
        return {r, g, b, a};
    }
    const auto straight = [a](Uint8 c) { return static_cast<Uint8>(std::min(255, (c * 255 + a / 2) / a)); };
    return {straight(r), straight(g), straight(b), a};
}

// Straight's channel for each alpha (rows) and premultiplied channel: one
// look-up instead of a division per channel of a masked layer's pixels.
const std::array<std::array<Uint8, 256>, 256>& StraightChannels() {
    static const auto table = [] {
        std::array<std::array<Uint8, 256>, 256> out{};
        for (int a = 1; a < 256; ++a) {
            for (int c = 0; c < 256; ++c) {
                out[static_cast<std::size_t>(a)][static_cast<std::size_t>(c)] =
                    static_cast<Uint8>(std::min(255, (c * 255 + a / 2) / a));
            }
        }
        return out;
    }();
    return table;
}

Uint32 PackArgb(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    return static_cast<Uint32>(a) << 24 | static_cast<Uint32>(r) << 16 | static_cast<Uint32>(g) << 8 | b;
}

// Where a band renderer draws for a requested clip: the clip within the
// band's rows; null when nothing (SDL draws nothing in a clip of no size).
std::optional<SDL_Rect> BandClip(const std::optional<PixelRect>& clip, const PixelRect& rows) {
    SDL_Rect r{rows.x, rows.y, rows.w, rows.h};
    if (clip) {
        const SDL_Rect c{clip->x, clip->y, clip->w, clip->h};
        SDL_Rect both{};
        if (!SDL_IntersectRect(&c, &r, &both)) {
            return std::nullopt;
        }
        r = both;
    }
    return r;
}

// The part of `clip` (null: nothing) inside `rect`, or null.
std::optional<SDL_Rect> Within(const std::optional<SDL_Rect>& clip, const PixelRect& rect) {
    const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_Rect both{};
    if (!clip || !SDL_IntersectRect(&*clip, &r, &both)) {
        return std::nullopt;
    }
    return both;
}

// Copies the pixels of `rect` within `clip` (null: nothing) from one
// surface to another of the same size and format.
void CopyPixels(const SDL_Surface& from, SDL_Surface& to, const PixelRect& rect,
                const std::optional<SDL_Rect>& clip) {
    if (!clip) {
        return;
    }
    const SDL_Rect wanted{rect.x, rect.y, rect.w, rect.h};
    const SDL_Rect bounds{0, 0, std::min(from.w, to.w), std::min(from.h, to.h)};
    SDL_Rect within{}, area{};
    if (!SDL_IntersectRect(&wanted, &*clip, &within) || !SDL_IntersectRect(&within, &bounds, &area)) {
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(area.w) * 4;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* src =
            static_cast<const Uint8*>(from.pixels) + static_cast<std::ptrdiff_t>(y) * from.pitch + area.x * 4;
        auto* dst = static_cast<Uint8*>(to.pixels) + static_cast<std::ptrdiff_t>(y) * to.pitch + area.x * 4;
        std::memcpy(dst, src, bytes);
    }
}

// Whether vertices reaching from `top` to `bottom` may touch `rows`: with a
// margin for SDL's own rounding, so a skipped draw never drew a pixel there.
// Coordinates SDL's fixed point cannot hold (and NaN) are left to SDL.
bool MayTouch(float top, float bottom, const PixelRect& rows) {
    constexpr float Far = 1e6f;
    const bool above = bottom < static_cast<float>(rows.y) - 2.0f && top > -Far;
    const bool below = top > static_cast<float>(rows.y + rows.h) + 2.0f && bottom < Far;
    return !(above || below);
}
} // namespace

void SoftwareTarget::Banded::Plain(const Band& band, const Command& c, const std::optional<PixelRect>& clip,
                                   bool& queued) const {
    SDL_Renderer* r = band.renderer;
    const SDL_Vertex* v = vertices.data() + c.firstVertex;
    float top = v[0].position.y, bottom = top;
    bool numbers = true;
    for (std::uint32_t k = 0; k < c.vertexCount; ++k) {
        const float y = v[k].position.y;
        numbers = numbers && y == y;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (!numbers || MayTouch(top, bottom, band.rows)) {
        const std::span<const int> corners(indices.data() + c.firstIndex, c.indexCount);
        if (queued) {
            SDL_RenderFlush(r); // SDL's earlier draws come first
            queued = false;
        }
        if (!SoftwareTriangle::Fill({v, c.vertexCount}, corners, *band.view, *BandClip(clip, band.rows))) {
            SDL_RenderGeometry(r, nullptr, v, static_cast<int>(c.vertexCount), corners.data(),
                               static_cast<int>(corners.size()));
            queued = true;
        }
    }
}

void SoftwareTarget::Banded::RunBand(int index) const {
    const double start = ThreadSeconds();
    const Band& band = bands[static_cast<std::size_t>(index)];
    SDL_Renderer* r = band.renderer;
    std::optional<PixelRect> clip = startClip;
    const auto apply = [&] {
        const auto c = BandClip(clip, band.rows);
        if (c) {
            SDL_RenderSetClipRect(r, &*c);
        }
        return c.has_value();
    };
    bool drawing = apply();
    bool queued = false; // SDL holds draws not yet in the pixels
    for (const Command& c : commands) {
        switch (c.kind) {
        case Kind::Clip:
            clip = c.clip;
            drawing = apply();
            break;
        case Kind::Clear: {
            // SDL's clear ignores the clip: the band's rows, unblended.
            const SDL_Rect rows{band.rows.x, band.rows.y, band.rows.w, band.rows.h};
            SDL_RenderSetClipRect(r, &rows);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRect(r, &rows);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            queued = true;
            drawing = apply();
            break;
        }
        case Kind::Copy:
            if (drawing) {
                SDL_RenderFlush(r); // the band's earlier draws come first
                queued = false;
                const auto c0 = BandClip(clip, band.rows);
                CopyPixels(*c.source, *band.view, c.rect, c0);
            }
            break;
        case Kind::Fill:
            if (drawing) {
                const SDL_Rect rect{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRect(r, &rect);
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                queued = true;
            }
            break;
        case Kind::Draw: {
            if (!drawing) {
                break;
            }
            const SDL_Vertex* v = vertices.data() + c.firstVertex;
            if (c.texture) {
                // Made at queue time for the triangles that may need SDL.
                SDL_Texture* t = c.texture->textures.empty()
                                     ? nullptr
                                     : c.texture->textures[static_cast<std::size_t>(index)];
                const SoftwareTriangle::Texels texels = c.texture->Texels();
                const std::optional<SDL_Rect> bandClip = BandClip(clip, band.rows);
                bool narrowed = false; // the renderer's clip is a triangle's reach
                for (std::uint32_t k = 0; k + 3 <= c.vertexCount; k += 3) {
                    const float y0 = v[k].position.y, y1 = v[k + 1].position.y, y2 = v[k + 2].position.y;
                    const bool numbers = y0 == y0 && y1 == y1 && y2 == y2;
                    if (numbers && !MayTouch(std::min({y0, y1, y2}), std::max({y0, y1, y2}), band.rows)) {
                        continue;
                    }
                    const PixelRect& reaches = reach[c.firstVertex + k];
                    const std::optional<SDL_Rect> area =
                        reaches.w >= 0 ? Within(bandClip, reaches) : bandClip;
                    if (!area) {
                        continue;
                    }
                    const bool opaque = solid[c.firstVertex + k] != 0;
                    if (queued) {
                        SDL_RenderFlush(r); // SDL's earlier draws come first
                        queued = false;
                    }
                    if (DrawInPieces(texels, v + k, *band.view, *area, !opaque) || !t) {
                        continue;
                    }
                    if (reaches.w >= 0) {
                        SDL_RenderSetClipRect(r, &*area);
                        narrowed = true;
                    } else if (narrowed) {
                        apply();
                        narrowed = false;
                    }
                    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_RenderGeometry(r, t, v + k, 3, nullptr, 0);
                    queued = true;
                }
                if (narrowed) {
                    apply();
                }
                break;
            }
            Plain(band, c, clip, queued);
            break;
        }
        }
    }
    SDL_RenderFlush(r);
    spent[static_cast<std::size_t>(index)] = ThreadSeconds() - start;
}

SoftwareTarget::SoftwareTarget(SDL_Surface* surface, bool owned)
    : _surface(surface), _renderer(nullptr), _owned(owned) {
    _renderer = SDL_CreateSoftwareRenderer(surface);
    if (!_renderer) {
        const std::string reason = SDL_GetError();
        if (owned) {
            SDL_FreeSurface(surface);
        }
        throw Base::InvalidOperationException("Cannot make a software renderer: " + reason);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    struct Copies {
        std::shared_ptr<CopyStore> Store = std::make_shared<CopyStore>();
    };
    _copies = Core::Runtime::Current().GetOrCreate<Copies>().Store;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        SetMaxTextureSize(std::max(info.max_texture_width, info.max_texture_height));
    }
    const RenderBanding banding = CurrentBanding();
    const int count = std::min(banding.bands, surface->h / banding.minRows);
    if (count > 1 && !SDL_MUSTLOCK(surface) && surface->format->BytesPerPixel == 4) {
        auto banded = std::make_unique<Banded>();
        banded->balanceAfter = banding.balanceAfter;
        for (int i = 0; i < count; ++i) {
            Banded::Band band;
            const int y0 = surface->h * i / count, y1 = surface->h * (i + 1) / count;
            band.rows = {0, y0, surface->w, y1 - y0};
            band.view = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32,
                                                           surface->pitch, surface->format->format);
            band.renderer = band.view ? SDL_CreateSoftwareRenderer(band.view) : nullptr;
            if (!band.renderer) {
                // Drawn in one band after all.
                SDL_FreeSurface(band.view);
                for (Banded::Band& b : banded->bands) {
                    SDL_DestroyRenderer(b.renderer);
                    SDL_FreeSurface(b.view);
                }
                banded.reset();
                break;
            }
            SDL_SetRenderDrawBlendMode(band.renderer, SDL_BLENDMODE_BLEND);
            banded->bands.push_back(band);
        }
        _banded = std::move(banded);
    }
}

int SoftwareTarget::bandCount() const {
    return _banded ? static_cast<int>(_banded->bands.size()) : 1;
}

std::vector<SDL_Renderer*> SoftwareTarget::DrawingRenderers() const {
    if (!_banded) {
        return {_renderer};
    }
    std::vector<SDL_Renderer*> out;
    for (const Banded::Band& b : _banded->bands) {
        out.push_back(b.renderer);
    }
    return out;
}

void SoftwareTarget::Drain() const {
    if (!_banded || _banded->commands.empty()) {
        return;
    }
    Banded& q = *_banded;
    q.spent.assign(q.bands.size(), 0.0);
    q.reached.clear();
    for (std::size_t i = 0; i < q.bands.size(); ++i) {
        const PixelRect& rows = q.bands[i].rows;
        if (rows.y < q.reachBottom && rows.y + rows.h > q.reachTop) {
            q.reached.push_back(static_cast<int>(i));
        }
    }
    // A band no command reaches would change no pixel; one band is drawn
    // here rather than handed to a worker.
    if (q.reached.size() == 1) {
        q.RunBand(q.reached.front());
    } else if (!q.reached.empty()) {
        BandWorkers::Run(static_cast<int>(q.reached.size()),
                         [&q](int k) { q.RunBand(q.reached[static_cast<std::size_t>(k)]); });
    }
    q.reachTop = std::numeric_limits<int>::max();
    q.reachBottom = std::numeric_limits<int>::min();
    q.commands.clear();
    q.vertices.clear();
    q.solid.clear();
    q.reach.clear();
    q.indices.clear();
    q.startClip = _clip;
    ++q.drains;
    q.Balance();
}

SDL_Surface* SoftwareTarget::surface() const {
    Drain();
    return _surface;
}

std::unique_ptr<RenderTarget> RenderTarget::CreateOffscreen(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        throw Base::InvalidOperationException(std::string("Cannot make an offscreen surface: ") +
                                              SDL_GetError());
    }
    return std::make_unique<SoftwareTarget>(s, true);
}

std::unique_ptr<RenderTarget> RenderTarget::ForSurface(SDL_Surface* surface) {
    if (!surface) {
        throw Base::ArgumentNullException("surface");
    }
    return std::make_unique<SoftwareTarget>(surface, false);
}

SoftwareTarget::~SoftwareTarget() {
    Drain();
    for (auto& [id, uploaded] : _textures) {
        for (SDL_Texture* t : uploaded.textures) {
            SDL_DestroyTexture(t);
        }
    }
    if (_banded) {
        for (Banded::Band& b : _banded->bands) {
            SDL_DestroyRenderer(b.renderer);
            SDL_FreeSurface(b.view);
        }
    }
    SDL_DestroyRenderer(_renderer);
    if (_owned) {
        SDL_FreeSurface(_surface);
    }
}

std::unique_ptr<RenderTarget> SoftwareTarget::CreateLayer(int width, int height) {
    return RenderTarget::CreateOffscreen(width, height);
}

std::unique_ptr<RenderTarget> SoftwareTarget::CreateBackingStore() {
    if (_surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(_surface)) {
        return nullptr;
    }
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, _surface->w, _surface->h, 32, _surface->format->format);
    if (!s) {
        return nullptr;
    }
    return std::make_unique<SoftwareTarget>(s, true);
}

void SoftwareTarget::CopyRect(const RenderTarget& storeTarget, PixelRect rect) {
    const SoftwareTarget& store = SameKind<SoftwareTarget>(storeTarget, "store");
    if (store.width() != width() || store.height() != height() ||
        store._surface->format->format != _surface->format->format) {
        throw Base::ArgumentException("The store must be as large as the target and of its pixel format.",
                                      "store");
    }
    Touch();
    store.Drain();
    SDL_RenderFlush(store._renderer);
    if (_banded) {
        Banded::Command c;
        c.kind = Banded::Kind::Copy;
        c.rect = rect;
        c.source = store._surface;
        _banded->commands.push_back(c);
        _banded->Reaches(static_cast<float>(rect.y), static_cast<float>(rect.y + rect.h), _clip);
        return;
    }
    SDL_RenderFlush(_renderer);
    std::optional<SDL_Rect> clip = SDL_Rect{0, 0, width(), height()};
    if (_clip) {
        const SDL_Rect c{_clip->x, _clip->y, _clip->w, _clip->h};
        SDL_Rect both{};
        clip = SDL_IntersectRect(&c, &*clip, &both) ? std::optional(both) : std::nullopt;
    }
    CopyPixels(*store._surface, *_surface, rect, clip);
}

int SoftwareTarget::width() const {
    return _surface->w;
}
int SoftwareTarget::height() const {
    return _surface->h;
}

void SoftwareTarget::ClearRgba(float r, float g, float b, float a) {
    Touch();
    if (_banded) {
        Banded::Command c;
        c.kind = Banded::Kind::Clear;
        c.color = {ColorByte(r), ColorByte(g), ColorByte(b), ColorByte(a)};
        _banded->commands.push_back(c);
        _banded->ReachesAll(); // a clear ignores the clip
        return;
    }
    SDL_SetRenderDrawColor(_renderer, ColorByte(r), ColorByte(g), ColorByte(b), ColorByte(a));
    SDL_RenderClear(_renderer);
}

void SoftwareTarget::SetClipRect(std::optional<PixelRect> rect) {
    _clip = rect;
    if (_banded) {
        Banded::Command c;
        c.kind = Banded::Kind::Clip;
        c.clip = rect;
        _banded->commands.push_back(c);
    }
    // The whole-target renderer keeps the clip too: layers are laid with it.
    if (rect) {
        const SDL_Rect r{rect->x, rect->y, rect->w, rect->h};
        SDL_RenderSetClipRect(_renderer, &r);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

void SoftwareTarget::FillRect(PixelRect rect, Pixel color) {
    Touch();
    if (_banded) {
        Banded::Command c;
        c.kind = Banded::Kind::Fill;
        c.rect = rect;
        c.color = color;
        _banded->commands.push_back(c);
        _banded->Reaches(static_cast<float>(rect.y), static_cast<float>(rect.y + rect.h), _clip);
        return;
    }
    const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(_renderer, &r);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SoftwareTarget::MultiplyAlpha(const RenderTarget& shapeTarget) {
    Touch();
    if (shapeTarget.width() != width() || shapeTarget.height() != height()) {
        throw Base::ArgumentException("The shape must be as large as the layer.", "shape");
    }
    const SoftwareTarget& shape = SameKind<SoftwareTarget>(shapeTarget, "shape");
    Drain();
    shape.Drain();
    SDL_RenderFlush(_renderer);
    SDL_RenderFlush(shape._renderer);
    const SDL_PixelFormat* own = _surface->format;
    const SDL_PixelFormat* masks = shape._surface->format;
    // Our layers are ARGB8888: their channels are read and written as bits
    // (SDL's per-pixel calls were most of a masked frame); the same numbers.
    const bool argb = own->format == SDL_PIXELFORMAT_ARGB8888 && masks->format == SDL_PIXELFORMAT_ARGB8888;
    if (argb) {
        MultiplyArgb(*shape._surface);
        return;
    }
    for (int y = 0; y < height(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * _surface->pitch);
        const auto* mask =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shape._surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * shape._surface->pitch);
        for (int x = 0; x < width(); ++x) {
            Uint8 r, g, b, a, mr, mg, mb, ma;
            SDL_GetRGBA(row[x], own, &r, &g, &b, &a);
            SDL_GetRGBA(mask[x], masks, &mr, &mg, &mb, &ma);
            if (a == 0 || ma == 0) {
                row[x] = SDL_MapRGBA(own, 0, 0, 0, 0);
                continue;
            }
            const Pixel p = Straight(r, g, b, a);
            row[x] = SDL_MapRGBA(own, p.r, p.g, p.b, static_cast<Uint8>((a * ma + 127) / 255));
        }
    }
}

void SoftwareTarget::MultiplyArgb(const SDL_Surface& shape) {
    const auto& straight = StraightChannels();
    for (int y = 0; y < height(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * _surface->pitch);
        const auto* mask = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shape.pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * shape.pitch);
        for (int x = 0; x < width(); ++x) {
            const Uint32 pixel = row[x];
            const Uint32 a = pixel >> 24, ma = mask[x] >> 24;
            if (a == 0 || ma == 0) {
                row[x] = 0;
                continue;
            }
            if (a == 255) {
                // Already straight; (255 ma + 127) / 255 is ma.
                row[x] = (pixel & 0xFFFFFFu) | (ma << 24);
                continue;
            }
            // Blending over transparent black left colour times alpha.
            const auto& channel = straight[a];
            const Uint32 alpha = (a * ma + 127) / 255;
            row[x] = alpha << 24 | Uint32{channel[(pixel >> 16) & 0xFF]} << 16 |
                     Uint32{channel[(pixel >> 8) & 0xFF]} << 8 | channel[pixel & 0xFF];
        }
    }
}

void SoftwareTarget::ShadeLayer(const PixelShade& shade) {
    Touch();
    Drain();
    SDL_RenderFlush(_renderer);
    const SDL_PixelFormat* own = _surface->format;
    const bool argb = own->format == SDL_PIXELFORMAT_ARGB8888;
    // The shade works on each channel alone: its 256 answers per channel,
    // worked out once, are what every pixel would have worked out.
    std::array<std::array<Uint8, 256>, 3> shaded{};
    for (int v = 0; v < 256; ++v) {
        const auto byte = static_cast<Uint8>(v);
        const Pixel out = ShadePixel({byte, byte, byte, 255}, shade);
        shaded[0][byte] = out.r, shaded[1][byte] = out.g, shaded[2][byte] = out.b;
    }
    for (int y = 0; y < height(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(_surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * _surface->pitch);
        for (int x = 0; x < width(); ++x) {
            Uint8 r, g, b, a;
            if (argb) {
                a = static_cast<Uint8>(row[x] >> 24);
                r = static_cast<Uint8>(row[x] >> 16), g = static_cast<Uint8>(row[x] >> 8),
                b = static_cast<Uint8>(row[x]);
            } else {
                SDL_GetRGBA(row[x], own, &r, &g, &b, &a);
            }
            if (a == 0) {
                row[x] = argb ? 0 : SDL_MapRGBA(own, 0, 0, 0, 0);
                continue;
            }
            // Blending over transparent black left colour times alpha.
            const Pixel p = Straight(r, g, b, a);
            const Uint8 sr = shaded[0][p.r], sg = shaded[1][p.g], sb = shaded[2][p.b];
            row[x] = argb ? PackArgb(sr, sg, sb, a) : SDL_MapRGBA(own, sr, sg, sb, a);
        }
    }
}

void SoftwareTarget::Composite(const RenderTarget& layerTarget, PixelRect at) {
    const SoftwareTarget& layer = SameKind<SoftwareTarget>(layerTarget, "layer");
    Touch();
    Drain();
    layer.Drain();
    SDL_RenderFlush(layer._renderer);
    SDL_RenderFlush(_renderer);
    // The blit SDL's renderer makes of a copy of the layer as large as `at`,
    // straight from the layer's pixels: no texture made and filled each time.
    const SDL_Rect whole{0, 0, width(), height()};
    SDL_Rect clip = whole;
    if (_clip) {
        const SDL_Rect c{_clip->x, _clip->y, _clip->w, _clip->h};
        if (!SDL_IntersectRect(&c, &whole, &clip)) {
            return;
        }
    }
    SDL_Rect source{0, 0, layer.width(), layer.height()};
    if (source.w != at.w || source.h != at.h) {
        // Stretched: SDL's scaled copy.
        SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, layer._surface);
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            const SDL_Rect dst{at.x, at.y, at.w, at.h};
            SDL_RenderCopy(_renderer, t, nullptr, &dst);
            SDL_RenderFlush(_renderer);
            SDL_DestroyTexture(t);
        }
        return;
    }
    SDL_Rect kept{};
    SDL_GetClipRect(_surface, &kept);
    SDL_SetClipRect(_surface, &clip);
    SDL_SetSurfaceBlendMode(layer._surface, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{at.x, at.y, at.w, at.h};
    SDL_BlitSurface(layer._surface, &source, _surface, &dst);
    SDL_SetClipRect(_surface, &kept);
}

void SoftwareTarget::ReadPixels(TextureImage& image) const {
    if (image.width() != width() || image.height() != height()) {
        throw Base::ArgumentException("The image must be as large as the target.", "image");
    }
    Drain();
    SDL_RenderFlush(_renderer);
    SDL_ConvertPixels(width(), height(), _surface->format->format, _surface->pixels, _surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, image.pixels().data(), width() * 4);
    image.MarkChanged();
}

void SoftwareTarget::ReadPixelsForDrawing(TextureImage& image) const {
    if (image.width() != width() || image.height() != height()) {
        throw Base::ArgumentException("The image must be as large as the target.", "image");
    }
    if (_surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(_surface)) {
        ReadPixels(image);
        return;
    }
    Drain();
    SDL_RenderFlush(_renderer);
    // The copy is made for the version the image is about to have; it never
    // changes, so the image's own pixels are written from it when asked for.
    std::shared_ptr<const SharedCopy> copy = _copies->Padded(
        image, image.version() + 1, static_cast<const std::uint32_t*>(_surface->pixels), _surface->pitch / 4);
    image.ChangeLater([copy](std::span<std::uint32_t> pixels) {
        const auto w = static_cast<std::size_t>(copy->width);
        for (std::size_t y = 0; y + 1 < static_cast<std::size_t>(copy->height); ++y) {
            const std::uint32_t* row = copy->texels.data() + y * w;
            std::copy(row, row + (w - 1), pixels.data() + y * (w - 1));
        }
    });
}

void SoftwareTarget::DrawGeometry(const TextureImage* texture, std::span<const TargetVertex> vertices,
                                  std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    Touch();
    Uploaded* uploaded = texture ? Upload(*texture) : nullptr;
    if (texture && !uploaded) {
        return;
    }
    const auto toSdl = [](const TargetVertex& v) {
        return SDL_Vertex{SDL_FPoint{v.x, v.y}, SDL_Color{v.r, v.g, v.b, v.a}, SDL_FPoint{v.u, v.v}};
    };
    const std::size_t count = indices.size() / 3 * 3;
    // Textured: each triangle alone, its texels as SdlTriangle explains
    // (SDL also turns two triangles that make a rectangle into a rectangle
    // copy, which reads other texels), and whether it is solid.
    const auto eachTriangle = [&](const auto& take) {
        for (std::size_t i = 0; i < count; i += 3) {
            const TargetVertex& a = vertices[static_cast<std::size_t>(indices[i])];
            const TargetVertex& b = vertices[static_cast<std::size_t>(indices[i + 1])];
            const TargetVertex& d = vertices[static_cast<std::size_t>(indices[i + 2])];
            if (OutsideClip(a, b, d)) {
                continue;
            }
            const auto triangle = SdlTriangle(a, b, d, texture->width(), texture->height());
            const bool solid = Solid(*uploaded->copy, triangle);
            const std::optional<PixelRect> reach = solid ? std::nullopt : Reach(*uploaded->copy, triangle);
            if (reach && (reach->w <= 0 || reach->h <= 0)) {
                continue; // it reads only texels of no alpha
            }
            take(triangle, solid, reach.value_or(PixelRect{0, 0, -1, -1}));
        }
    };
    if (_banded) {
        Banded& q = *_banded;
        Banded::Command c;
        c.kind = Banded::Kind::Draw;
        c.texture = uploaded;
        c.firstVertex = static_cast<std::uint32_t>(q.vertices.size());
        if (uploaded) {
            bool sdl = false; // some triangle may need the renderers' copies
            eachTriangle([&](const std::array<SDL_Vertex, 3>& triangle, bool solid, const PixelRect& reach) {
                q.vertices.insert(q.vertices.end(), triangle.begin(), triangle.end());
                q.solid.insert(q.solid.end(), 3, solid ? 1 : 0);
                q.reach.insert(q.reach.end(), 3, reach);
                sdl = sdl || MayNeedSdl(*uploaded->copy, triangle);
            });
            if (sdl) {
                MakeSdlTextures(*uploaded); // else RunBand leaves those triangles out
            }
        } else {
            for (const TargetVertex& v : vertices) {
                q.vertices.push_back(toSdl(v));
            }
            q.solid.resize(q.vertices.size(), 0);
            q.reach.resize(q.vertices.size(), PixelRect{0, 0, -1, -1});
            c.firstIndex = static_cast<std::uint32_t>(q.indices.size());
            c.indexCount = static_cast<std::uint32_t>(count);
            q.indices.insert(q.indices.end(), indices.begin(),
                             indices.begin() + static_cast<std::ptrdiff_t>(count));
        }
        c.vertexCount = static_cast<std::uint32_t>(q.vertices.size()) - c.firstVertex;
        q.commands.push_back(c);
        q.ReachesVertices(c.firstVertex, c.vertexCount, _clip);
        return;
    }
    if (uploaded) {
        const std::optional<SDL_Rect> whole = BandClip(_clip, PixelRect{0, 0, width(), height()});
        const SoftwareTriangle::Texels texels = uploaded->Texels();
        eachTriangle([&](const std::array<SDL_Vertex, 3>& triangle, bool solid, const PixelRect& reach) {
            std::optional<SDL_Rect> narrowed;
            if (reach.w >= 0) {
                narrowed = Within(whole, reach);
                if (!narrowed) {
                    return;
                }
            }
            if (const std::optional<SDL_Rect> area = narrowed ? narrowed : whole) {
                SDL_RenderFlush(_renderer); // SDL's earlier draws come first
                if (DrawInPieces(texels, triangle.data(), *_surface, *area, !solid)) {
                    return;
                }
            }
            if (!MakeSdlTextures(*uploaded)) {
                return;
            }
            SDL_Texture* sdlTexture = uploaded->textures.front();
            if (narrowed) {
                SDL_RenderSetClipRect(_renderer, &*narrowed);
            }
            SDL_SetTextureBlendMode(sdlTexture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(_renderer, sdlTexture, triangle.data(), 3, nullptr, 0);
            if (narrowed) {
                SetClipRect(_clip);
            }
        });
        return;
    }
    _scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        _scratch[i] = toSdl(vertices[i]);
    }
    if (const std::optional<SDL_Rect> area = BandClip(_clip, PixelRect{0, 0, width(), height()})) {
        SDL_RenderFlush(_renderer); // SDL's earlier draws come first
        if (SoftwareTriangle::Fill(_scratch, indices.first(count), *_surface, *area)) {
            return;
        }
    }
    SDL_RenderGeometry(_renderer, nullptr, _scratch.data(), static_cast<int>(_scratch.size()), indices.data(),
                       static_cast<int>(count));
}

bool SoftwareTarget::Solid(SharedCopy& copy, const std::array<SDL_Vertex, 3>& triangle) {
    for (const SDL_Vertex& v : triangle) {
        if (v.color.r != 255 || v.color.g != 255 || v.color.b != 255 || v.color.a != 255) {
            return false;
        }
    }
    const auto read = TexelsRead(copy, triangle);
    if (!read) {
        return false;
    }
    // Rows whose see-through texels lie within the rect, or none in it,
    // answer at once.
    CopyStore::FindSpans(copy);
    bool known = true;
    for (int y = read->y; known && y < read->y + read->h; ++y) {
        const SharedCopy::RowSpans& row = copy.rows[static_cast<std::size_t>(y)];
        const int lo = read->x, hi = read->x + read->w - 1;
        if ((row.seeFrom >= lo && row.seeFrom <= hi) || (row.seeTo >= lo && row.seeTo <= hi)) {
            return false;
        }
        known = row.seeFrom > row.seeTo || row.seeTo < lo || row.seeFrom > hi;
    }
    if (known) {
        return true;
    }
    const auto seeThrough = [](std::uint32_t alpha) { return alpha != 255; };
    if (copy.seeThrough.empty() && ScanInstead(copy, *read)) {
        for (int y = read->y; y < read->y + read->h; ++y) {
            const std::uint32_t* row = copy.texels.data() + static_cast<std::size_t>(y) * copy.width;
            for (int x = read->x; x < read->x + read->w; ++x) {
                if (seeThrough(row[x] >> 24)) {
                    return false;
                }
            }
        }
        return true;
    }
    Tally(copy.seeThrough, copy, seeThrough);
    return Count(copy.seeThrough, copy.width, *read) == 0;
}

std::optional<PixelRect> SoftwareTarget::Reach(SharedCopy& copy, const std::array<SDL_Vertex, 3>& triangle) {
    // Far corners are left to SDL, as in OutsideClip.
    constexpr float Far = 1e5f;
    for (const SDL_Vertex& v : triangle) {
        if (!(std::abs(v.position.x) < Far && std::abs(v.position.y) < Far)) {
            return std::nullopt;
        }
    }
    const auto read = TexelsRead(copy, triangle);
    if (!read) {
        return std::nullopt;
    }
    const std::optional<PixelRect> shown = Showing(copy, *read);
    if (!shown) {
        return PixelRect{0, 0, 0, 0};
    }
    if (*shown == *read) {
        return std::nullopt; // the whole rect shows: nothing to leave out
    }
    const int w = copy.width;
    const int left = shown->x, top = shown->y;
    const int right = shown->x + shown->w - 1, bottom = shown->y + shown->h - 1;
    // The affine map from texels to pixels through the corners, and back.
    const float W = static_cast<float>(w), H = static_cast<float>(copy.height);
    const auto texel = [&](const SDL_Vertex& v) {
        return std::array<float, 2>{v.tex_coord.x * W, v.tex_coord.y * H};
    };
    const auto t0 = texel(triangle[0]), t1 = texel(triangle[1]), t2 = texel(triangle[2]);
    const float a = t1[0] - t0[0], b = t2[0] - t0[0], c = t1[1] - t0[1], d = t2[1] - t0[1];
    const float det = a * d - b * c;
    if (!(std::abs(det) > 1e-3f)) {
        return std::nullopt;
    }
    const SDL_FPoint p0 = triangle[0].position, p1 = triangle[1].position, p2 = triangle[2].position;
    // Pixels per texel: M = P T^-1, P the corners' edges in pixels.
    const float px = p1.x - p0.x, qx = p2.x - p0.x, py = p1.y - p0.y, qy = p2.y - p0.y;
    const float m00 = (px * d - qx * c) / det, m01 = (qx * a - px * b) / det;
    const float m10 = (py * d - qy * c) / det, m11 = (qy * a - py * b) / det;
    // Texels per pixel: the inverse, for the margin.
    const float mdet = m00 * m11 - m01 * m10;
    if (!(std::abs(mdet) > 1e-6f)) {
        return std::nullopt;
    }
    const float l00 = m11 / mdet, l01 = -m01 / mdet, l10 = -m10 / mdet, l11 = m00 / mdet;
    // SDL draws from the corners truncated to whole pixels and texels and
    // rounds what it interpolates: the texel a pixel reads lies within
    // this many texels of where the exact map puts it.
    const float marginX = 2 * (std::abs(l00) + std::abs(l01)) + 3;
    const float marginY = 2 * (std::abs(l10) + std::abs(l11)) + 3;
    const float u0 = static_cast<float>(left) - marginX, u1 = static_cast<float>(right + 1) + marginX;
    const float v0 = static_cast<float>(top) - marginY, v1 = static_cast<float>(bottom + 1) + marginY;
    float x0 = Far, x1 = -Far, y0 = Far, y1 = -Far;
    for (const auto& [u, v] : {std::pair{u0, v0}, std::pair{u1, v0}, std::pair{u0, v1}, std::pair{u1, v1}}) {
        const float x = p0.x + m00 * (u - t0[0]) + m01 * (v - t0[1]);
        const float y = p0.y + m10 * (u - t0[0]) + m11 * (v - t0[1]);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (!(x1 - x0 < Far && y1 - y0 < Far)) {
        return std::nullopt;
    }
    const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
    const int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
    return PixelRect{ix0, iy0, ix1 - ix0, iy1 - iy0};
}

bool SoftwareTarget::ScanInstead(SharedCopy& copy, PixelRect rect) {
    // Making a table reads each texel and writes a count for it, which costs
    // a few reads of the copy: an image drawn as one quad and read by each
    // of its triangles' questions needs none.
    constexpr std::uint64_t Reads = 4;
    const auto area = static_cast<std::uint64_t>(rect.w) * static_cast<std::uint64_t>(rect.h);
    if (copy.scanned + area > Reads * copy.texels.size()) {
        return false;
    }
    copy.scanned += area;
    return true;
}

std::optional<PixelRect> SoftwareTarget::Showing(SharedCopy& copy, PixelRect r) {
    // Rows whose showing texels lie within the rect, or none in it, answer
    // at once.
    CopyStore::FindSpans(copy);
    int x0 = r.x + r.w, x1 = -1, y0 = -1, y1 = -1;
    bool known = true;
    for (int y = r.y; known && y < r.y + r.h; ++y) {
        const SharedCopy::RowSpans& row = copy.rows[static_cast<std::size_t>(y)];
        const int lo = r.x, hi = r.x + r.w - 1;
        if (row.showFrom > row.showTo || row.showTo < lo || row.showFrom > hi) {
            continue;
        }
        known = row.showFrom >= lo && row.showTo <= hi;
        x0 = std::min(x0, row.showFrom), x1 = std::max(x1, row.showTo);
        y0 = y0 < 0 ? y : y0, y1 = y;
    }
    if (known) {
        if (y0 < 0) {
            return std::nullopt;
        }
        return PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    const auto shows = [](std::uint32_t alpha) { return alpha != 0; };
    if (copy.shows.empty() && ScanInstead(copy, r)) {
        int left = r.x + r.w, right = -1, top = -1, bottom = -1;
        for (int y = r.y; y < r.y + r.h; ++y) {
            const std::uint32_t* row = copy.texels.data() + static_cast<std::size_t>(y) * copy.width;
            int x = r.x;
            while (x < r.x + r.w && !shows(row[x] >> 24)) {
                ++x;
            }
            if (x == r.x + r.w) {
                continue;
            }
            int last = r.x + r.w - 1;
            while (!shows(row[last] >> 24)) {
                --last;
            }
            left = std::min(left, x), right = std::max(right, last);
            top = top < 0 ? y : top, bottom = y;
        }
        if (top < 0) {
            return std::nullopt;
        }
        return PixelRect{left, top, right - left + 1, bottom - top + 1};
    }
    Tally(copy.shows, copy, shows);
    const int w = copy.width;
    const auto& table = copy.shows;
    if (Count(table, w, r) == 0) {
        return std::nullopt;
    }
    // Each edge moved in while the rows or columns it leaves behind show
    // nothing.
    const auto first = [](int lo, int hi, const auto& emptyUpTo) {
        while (lo < hi) { // the first k with texels in [start, k]
            const int mid = lo + (hi - lo) / 2;
            if (emptyUpTo(mid)) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo;
    };
    const int left = first(r.x, r.x + r.w - 1, [&](int k) {
        return Count(table, w, {r.x, r.y, k - r.x + 1, r.h}) == 0;
    });
    const int top = first(r.y, r.y + r.h - 1, [&](int k) {
        return Count(table, w, {r.x, r.y, r.w, k - r.y + 1}) == 0;
    });
    const int right = r.x + r.w - 1 - first(0, r.w - 1, [&](int k) {
                          return Count(table, w, {r.x + r.w - 1 - k, r.y, k + 1, r.h}) == 0;
                      });
    const int bottom = r.y + r.h - 1 - first(0, r.h - 1, [&](int k) {
                           return Count(table, w, {r.x, r.y + r.h - 1 - k, r.w, k + 1}) == 0;
                       });
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

std::optional<PixelRect> SoftwareTarget::TexelsRead(const SharedCopy& copy,
                                                    const std::array<SDL_Vertex, 3>& triangle) {
    const int w = copy.width, h = copy.height;
    // SDL reads texels between the corners' coordinates, which it truncates
    // to whole texels as below; one more each way for its rounding.
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (const SDL_Vertex& v : triangle) {
        const float fx = v.tex_coord.x * static_cast<float>(w), fy = v.tex_coord.y * static_cast<float>(h);
        if (!(fx >= 0 && fy >= 0 && fx <= static_cast<float>(w) && fy <= static_cast<float>(h))) {
            return std::nullopt;
        }
        x0 = std::min(x0, static_cast<int>(fx)), x1 = std::max(x1, static_cast<int>(fx));
        y0 = std::min(y0, static_cast<int>(fy)), y1 = std::max(y1, static_cast<int>(fy));
    }
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(w - 1, x1 + 1), y1 = std::min(h - 1, y1 + 1);
    return PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

template <typename Counts>
void SoftwareTarget::Tally(std::vector<std::uint32_t>& table, const SharedCopy& copy, const Counts& counts) {
    if (!table.empty()) {
        return;
    }
    const int w = copy.width, h = copy.height;
    const std::size_t stride = static_cast<std::size_t>(w) + 1;
    table.assign(stride * (static_cast<std::size_t>(h) + 1), 0);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* texels =
            copy.texels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        std::uint32_t run = 0;
        for (int x = 0; x < w; ++x) {
            run += counts(texels[x] >> 24) ? 1 : 0;
            const std::size_t at =
                (static_cast<std::size_t>(y) + 1) * stride + static_cast<std::size_t>(x) + 1;
            table[at] = table[at - stride] + run;
        }
    }
}

std::uint32_t SoftwareTarget::Count(const std::vector<std::uint32_t>& table, int width, PixelRect r) {
    const std::size_t stride = static_cast<std::size_t>(width) + 1;
    const auto at = [&](int x, int y) {
        return table[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)];
    };
    return at(r.x + r.w, r.y + r.h) - at(r.x, r.y + r.h) - at(r.x + r.w, r.y) + at(r.x, r.y);
}

bool SoftwareTarget::OutsideClip(const TargetVertex& a, const TargetVertex& b, const TargetVertex& c) const {
    const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
    const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
    // Far coordinates and NaN are left to SDL, as in MayTouch.
    constexpr float Far = 1e6f;
    if (!(x0 > -Far && x1 < Far && y0 > -Far && y1 < Far)) {
        return false;
    }
    const PixelRect area = _clip.value_or(PixelRect{0, 0, width(), height()});
    const int left = std::max(area.x, 0), top = std::max(area.y, 0);
    const int right = std::min(area.x + area.w, width()), bottom = std::min(area.y + area.h, height());
    // The margin covers SDL's own rounding of the corners.
    constexpr float Margin = 2.0f;
    return x1 < static_cast<float>(left) - Margin || x0 > static_cast<float>(right) + Margin ||
           y1 < static_cast<float>(top) - Margin || y0 > static_cast<float>(bottom) + Margin;
}

SoftwareTarget::Uploaded* SoftwareTarget::Upload(const TextureImage& image) {
    auto it = _textures.find(image.id());
    if (it == _textures.end()) {
        // One column and one row more than the image: see SdlTriangle.
        const bool fits =
            maxTextureSize() <= 0 || (image.width() < maxTextureSize() && image.height() < maxTextureSize());
        if (!fits) {
            // Too large for the renderer: drawn as nothing, said once.
            if (_refusedImage != image.id()) {
                _refusedImage = image.id();
                Log::EngineConsole::LogError("A texture of " + std::to_string(image.width()) + " x " +
                                             std::to_string(image.height()) +
                                             " pixels cannot be drawn: the renderer takes at most " +
                                             std::to_string(maxTextureSize()) + ".");
            }
            return nullptr;
        }
        it = _textures.emplace(image.id(), Uploaded{}).first;
    }
    Uploaded& uploaded = it->second;
    if (!uploaded.copy || uploaded.copy->version != image.version()) {
        if (_banded && uploaded.copy && uploaded.queuedIn == _banded->drains) {
            Drain(); // queued draws still show the pixels they were given
        }
        uploaded.copy = _copies->CopyOf(image);
    }
    if (_banded) {
        uploaded.queuedIn = _banded->drains;
    }
    return &uploaded;
}

bool SoftwareTarget::MayNeedSdl(const SharedCopy& copy, const std::array<SDL_Vertex, 3>& triangle) const {
    return !DrawnWithoutSdl(copy.Texels(), triangle.data(), *_surface);
}

bool SoftwareTarget::MakeSdlTextures(Uploaded& uploaded) {
    const SharedCopy& copy = *uploaded.copy;
    if (uploaded.textures.empty()) {
        for (SDL_Renderer* r : DrawingRenderers()) {
            SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               copy.width, copy.height);
            if (!t) {
                for (SDL_Texture* made : uploaded.textures) {
                    SDL_DestroyTexture(made);
                }
                uploaded.textures.clear();
                if (_refusedImage != copy.image) {
                    _refusedImage = copy.image;
                    Log::EngineConsole::LogError("A texture of " + std::to_string(copy.width - 1) + " x " +
                                                 std::to_string(copy.height - 1) +
                                                 " pixels cannot be drawn: " + SDL_GetError());
                }
                return false;
            }
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            uploaded.textures.push_back(t);
        }
        uploaded.texturesOf = 0;
    }
    if (uploaded.texturesOf != copy.version) {
        for (SDL_Texture* t : uploaded.textures) {
            SDL_UpdateTexture(t, nullptr, copy.texels.data(), copy.width * 4);
        }
        uploaded.texturesOf = copy.version;
    }
    return true;
}

void SoftwareTarget::ReleaseImage(std::uint64_t imageId) {
    if (auto it = _textures.find(imageId); it != _textures.end()) {
        Drain(); // a queued draw may still use it
        for (SDL_Texture* t : it->second.textures) {
            SDL_DestroyTexture(t);
        }
        _textures.erase(it);
    }
    _copies->Forget(imageId);
}

void SoftwareTarget::Flush() {
    Drain();
    SDL_RenderPresent(_renderer);
}

Pixel SoftwareTarget::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) {
        throw Base::ArgumentOutOfRangeException("x", "The pixel lies outside the target.");
    }
    Drain();
    SDL_RenderFlush(_renderer);
    const auto* row =
        static_cast<const Uint8*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    Pixel p{};
    SDL_GetRGBA(value, _surface->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

Base::Result<void, SaveFailure> SoftwareTarget::SavePng(const std::string& path) const {
    Drain();
    SDL_RenderFlush(_renderer);
    if (IMG_SavePNG(_surface, path.c_str()) != 0) {
        return Base::Fail(SaveFailure::CannotWrite, SDL_GetError());
    }
    return {};
}

} // namespace Corvane::Engine
