// Textured triangles drawn without SDL give, pixel for pixel, what SDL's
// software renderer draws for them: compared on random textures, corners,
// tints, clips and pixels below, blended and copied.

#include "engine/SoftwareTriangle.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

// Pixel loops here treat a surface as one run of W * H values. That works because a row of 96
// four-byte pixels is 384 bytes with no padding at its end; a format or width that added padding
// would break the indexing.
constexpr int W = 96, H = 80;

// Owns its SDL surface and frees it when it goes out of scope. Pass it by reference: the implicit
// copy would hold the same pointer and free it a second time.
struct Surface {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    ~Surface() { SDL_FreeSurface(surface); }
    std::uint32_t* pixels() const { return static_cast<std::uint32_t*>(surface->pixels); }
};

// Whole 32-bit values are compared, so a wrong alpha counts as much as a wrong colour. The count,
// rather than a yes or no, shows in a failure message whether one edge pixel or a whole area went
// astray.
int Differing(const Surface& a, const Surface& b) {
    int differing = 0;
    for (int i = 0; i < W * H; ++i) {
        differing += a.pixels()[i] != b.pixels()[i] ? 1 : 0;
    }
    return differing;
}

struct Case {
    const char* name;
    bool upright; // a sprite's half, corners on a grid of whole texels
    bool tinted;  // colour and alpha other than white
    bool blend;
    bool clipped;
    bool seeThrough; // texels of every alpha, not only 0 and 255
};

// Both surfaces start from the same noise, then take the same triangles, one through
// SoftwareTriangle::Draw and one through SDL_RenderGeometry. They are compared after each round of
// twelve, so an error in one triangle stays visible unless a later one covers it.
TEST(SoftwareTriangle, DrawsTheSamePixelsAsSdlsSoftwareRenderer) {
    const Case cases[] = {
        {"upright sprite halves, white, copied", true, false, false, false, false},
        {"upright sprite halves, tinted, blended, clipped", true, true, true, true, true},
        {"upright sprite halves, white, blended", true, false, true, false, true},
        {"turned triangles, tinted, blended", false, true, true, false, true},
        {"turned triangles, white, copied, clipped", false, false, false, true, false},
        {"turned triangles, tinted, copied", false, true, false, true, true},
    };
    // The fixed seed gives the same run each time with a given standard library. Adding, removing
    // or reordering a call to rng, real or byte changes all the cases that follow it.
    std::mt19937 rng(7);
    const auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const auto byte = [&] { return static_cast<std::uint8_t>(rng() & 0xFF); };
    // Counts the triangles that Draw accepted. Without the check on it at the end, a Draw that
    // refused everything would leave both surfaces equal and the test would pass.
    long drawn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 60; ++round) {
            // Sizes run from 1 to 70 by 1 to 50 texels, so textures a single texel wide or high
            // occur too.
            const int tw = 1 + static_cast<int>(rng() % 70), th = 1 + static_cast<int>(rng() % 50);
            std::vector<std::uint32_t> texels(static_cast<std::size_t>(tw * th));
            for (std::uint32_t& t : texels) {
                const std::uint32_t a = c.seeThrough ? byte() : ((rng() & 1) ? 255u : 0u);
                t = (a << 24) | (rng() & 0xFFFFFFu);
            }
            Surface sdl, ours;
            for (int i = 0; i < W * H; ++i) {
                // The starting noise includes random alpha, so blending is compared over
                // see-through pixels below as well as opaque ones.
                sdl.pixels()[i] = ours.pixels()[i] = static_cast<std::uint32_t>(rng());
            }
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.surface);
            ASSERT_NE(renderer, nullptr);
            SDL_Texture* texture =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tw, th);
            ASSERT_NE(texture, nullptr);
            // The pitch is in bytes, not texels: a texture 70 texels wide has rows of 280 bytes.
            SDL_UpdateTexture(texture, nullptr, texels.data(), tw * 4);
            SDL_SetTextureBlendMode(texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_Rect clip{0, 0, W, H};
            if (c.clipped) {
                // The origin may be negative, down to -5, and a width or height of 0 can come up,
                // so clips that hang over the edge or hold nothing are covered.
                clip = {static_cast<int>(rng() % 40) - 5, static_cast<int>(rng() % 30) - 5,
                        static_cast<int>(rng() % 80), static_cast<int>(rng() % 70)};
            }
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_Rect within{};
            const SDL_Rect whole{0, 0, W, H};
            // SDL_IntersectRect returns false when nothing overlaps, as with a clip of width 0.
            // Draw is then handed an explicitly empty rectangle, whatever the call left in within.
            if (!SDL_IntersectRect(&clip, &whole, &within)) {
                within = {0, 0, 0, 0};
            }
            for (int t = 0; t < 12; ++t) {
                const SDL_Color color = c.tinted
                                            ? SDL_Color{byte(), byte(), byte(),
                                                        static_cast<std::uint8_t>(t % 3 == 0 ? 255 : byte())}
                                            : SDL_Color{255, 255, 255, 255};
                SDL_Vertex v[3]{};
                if (c.upright) {
                    // Each t picks a new rectangle, so the two halves tested never belong to one
                    // sprite. Both halves start at the top left corner: an even t takes the one
                    // below the diagonal, an odd t the one above it. Because u1 is drawn from u0
                    // upwards and v1 from v0, the texture is never mirrored here.
                    const float x = real(-20, W), y = real(-20, H), w = real(0.5f, 70), h = real(0.5f, 60);
                    const float u0 = real(0, 0.7f), v0 = real(0, 0.7f), u1 = real(u0, 1), v1 = real(v0, 1);
                    const bool second = (t & 1) != 0;
                    v[0] = {{x, y}, color, {u0, v0}};
                    v[1] = second ? SDL_Vertex{{x + w, y + h}, color, {u1, v1}}
                                  : SDL_Vertex{{x, y + h}, color, {u0, v1}};
                    v[2] = second ? SDL_Vertex{{x + w, y}, color, {u1, v0}}
                                  : SDL_Vertex{{x + w, y + h}, color, {u1, v1}};
                } else {
                    // Each corner falls within size of a common point on both axes, so the
                    // triangles come in either winding and may be thin slivers. Texture
                    // coordinates are picked independently of the shape.
                    const float x = real(-10, W), y = real(-10, H), size = real(1, 90);
                    for (SDL_Vertex& corner : v) {
                        corner = {
                            {x + real(-size, size), y + real(-size, size)}, color, {real(0, 1), real(0, 1)}};
                    }
                }
                SoftwareTriangle::Texels ourTexels{texels, tw, th};
                // Draw goes first and decides: a triangle it refuses is not given to SDL either,
                // which keeps the two surfaces in step. A refusal must therefore leave the target
                // untouched, or the comparison below fails.
                if (SoftwareTriangle::Draw(ourTexels, v, *ours.surface, within, c.blend)) {
                    SDL_RenderGeometry(renderer, texture, v, 3, nullptr, 0);
                    // SDL may queue geometry instead of drawing it at once. The flush makes it
                    // write to the surface before the pixels are read.
                    SDL_RenderFlush(renderer);
                    ++drawn;
                }
            }
            // The texture goes before the renderer, because SDL_DestroyRenderer frees the textures
            // that still belong to it.
            SDL_DestroyTexture(texture);
            SDL_DestroyRenderer(renderer);
            ASSERT_EQ(Differing(sdl, ours), 0) << "round " << round;
        }
    }
    // Nearly every triangle is taken.
    EXPECT_GT(drawn, 6 * 60 * 12 * 8 / 10);
}

// Fill receives four shapes as one list of vertices and indices, and SDL gets the same list
// without a texture. Mirrored quads are the opposite check: there Fill must refuse, and nothing is
// compared.
TEST(SoftwareTriangle, FillsTrianglesOfOneColourAsSdlBlendsThem) {
    std::mt19937 rng(11);
    const auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const auto byte = [&] { return static_cast<std::uint8_t>(rng() & 0xFF); };
    struct FillCase {
        const char* name;
        bool quads;          // rectangles of two triangles, as images are drawn
        float reach, reachY; // how far corners may lie outside the target
        bool mirrored;       // the quads' corners right to left, as a mirrored window gives them
        bool turned = false; // quads turned about their centre (the result window's rays)
    };
    const FillCase cases[] = {{"upright quads", true, 20, 20, false},
                              {"quads reaching far past the target", true, 10000, 10000, false},
                              {"a long board's quads, far above and below", true, 20, 30000, false},
                              {"mirrored quads", true, 20, 20, true},
                              {"turned quads", true, 20, 20, false, true},
                              {"turned triangles", false, 20, 20, false}};
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 80; ++round) {
            Surface sdl, ours;
            for (int i = 0; i < W * H; ++i) {
                sdl.pixels()[i] = ours.pixels()[i] = static_cast<std::uint32_t>(rng());
            }
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl.surface);
            ASSERT_NE(renderer, nullptr);
            // Without a texture, SDL_RenderGeometry blends by the renderer's draw blend mode, so
            // it is set here and not on a texture as in the test above.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            // The clip starts between -5 and 24 and is at least 20 wide and high. Even at -5 it
            // reaches to 15, so it overlaps the target in each round and the assertion on the
            // intersection holds.
            const SDL_Rect clip{static_cast<int>(rng() % 30) - 5, static_cast<int>(rng() % 30) - 5,
                                20 + static_cast<int>(rng() % 90), 20 + static_cast<int>(rng() % 70)};
            SDL_RenderSetClipRect(renderer, &clip);
            const SDL_Rect whole{0, 0, W, H};
            SDL_Rect within{};
            ASSERT_TRUE(SDL_IntersectRect(&clip, &whole, &within));
            std::vector<SDL_Vertex> vertices;
            std::vector<int> indices;
            for (int shape = 0; shape < 4; ++shape) {
                // Four picks in five take an alpha at the ends of the range or next to them, where
                // rounding in the blend is most likely to show. The colour is shared by all
                // corners of a shape.
                const std::uint8_t alphas[] = {255, 0, 1, 254, byte()};
                const SDL_Color color{byte(), byte(), byte(), alphas[rng() % 5]};
                const int base = static_cast<int>(vertices.size());
                const auto at = [&] {
                    return SDL_FPoint{real(-c.reach, W + c.reach), real(-c.reachY, H + c.reachY)};
                };
                if (c.quads) {
                    const SDL_FPoint a = at(), b = at();
                    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y),
                                y1 = std::max(a.y, b.y);
                    const float left = c.mirrored ? x1 : x0, right = c.mirrored ? x0 : x1;
                    // The turn is in radians, about 6 to 172 degrees. Staying clear of 0 and of a
                    // half turn keeps these quads from coming out upright again.
                    const float turn = c.turned ? real(0.1f, 3.0f) : 0, cx = (x0 + x1) / 2,
                                cy = (y0 + y1) / 2;
                    for (const SDL_FPoint p : {SDL_FPoint{left, y1}, SDL_FPoint{left, y0},
                                               SDL_FPoint{right, y0}, SDL_FPoint{right, y1}}) {
                        const float dx = p.x - cx, dy = p.y - cy;
                        const SDL_FPoint turned{cx + dx * std::cos(turn) - dy * std::sin(turn),
                                                cy + dx * std::sin(turn) + dy * std::cos(turn)};
                        vertices.push_back({c.turned ? turned : p, color, {0, 0}});
                    }
                    // Two triangles share the diagonal from base to base + 2. For the second quad
                    // base is 4, giving 4, 5, 6 and 6, 7, 4.
                    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
                } else {
                    for (int k = 0; k < 3; ++k) {
                        vertices.push_back({at(), color, {0, 0}});
                        indices.push_back(base + k);
                    }
                }
            }
            // SDL turns a mirrored quad into a rectangle fill: such are left to it.
            if (!SoftwareTriangle::Fill(vertices, indices, *ours.surface, within)) {
                ASSERT_TRUE(c.mirrored);
                SDL_DestroyRenderer(renderer);
                continue;
            }
            ASSERT_FALSE(c.mirrored);
            // The whole list goes to SDL in one call, as it did to Fill, so shapes that overlap
            // are blended in the same order on both sides.
            SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
            SDL_RenderFlush(renderer);
            SDL_DestroyRenderer(renderer);
            ASSERT_EQ(Differing(sdl, ours), 0) << "round " << round;
        }
    }
}

// Input that Draw or Fill must turn down by returning false, which tells the caller to use SDL
// instead. Each entry has one flaw and is otherwise ordinary, so a refusal points at the rule it
// is named after.
TEST(SoftwareTriangle, LeavesToSdlWhatItsIntegersCannotHold) {
    const std::vector<std::uint32_t> texels(4, 0xFF808080u);
    const SoftwareTriangle::Texels texture{texels, 2, 2};
    Surface target;
    const SDL_Rect clip{0, 0, W, H};
    const SDL_Color white{255, 255, 255, 255};
    struct Refused {
        const char* name;
        SDL_Vertex corners[3];
    };
    // In the second entry the edges are 80000 long. Their product is 6,400,000,000, well past the
    // 2,147,483,647 that a 32-bit int can hold.
    const Refused refused[] = {
        {"far corners",
         {{{-1e9f, 0}, white, {0, 0}}, {{10, 10}, white, {0.5f, 0}}, {{0, 10}, white, {0, 0.5f}}}},
        {"corners whose products overflow SDL's ints",
         {{{-40000, -40000}, white, {0, 0}},
          {{40000, -40000}, white, {0.5f, 0}},
          {{-40000, 40000}, white, {0, 0.5f}}}},
        {"every corner on the texture's far edge",
         {{{0, 0}, white, {1, 0}}, {{10, 10}, white, {1, 0}}, {{0, 10}, white, {1, 0.5f}}}},
        {"a texture coordinate below 0",
         {{{0, 0}, white, {-0.1f, 0}}, {{10, 10}, white, {0.5f, 0}}, {{0, 10}, white, {0, 0.5f}}}},
        {"corners of several colours",
         {{{0, 0}, white, {0, 0}},
          {{10, 10}, SDL_Color{1, 2, 3, 4}, {0.5f, 0}},
          {{0, 10}, white, {0, 0.5f}}}},
    };
    for (const Refused& r : refused) {
        EXPECT_FALSE(SoftwareTriangle::Draw(texture, r.corners, *target.surface, clip, true)) << r.name;
    }
    // A fill takes every triangle or none.
    const SDL_Vertex corners[6] = {{{0, 0}, white, {0, 0}},  {{10, 0}, white, {0, 0}},
                                   {{0, 10}, white, {0, 0}}, {{0, 0}, SDL_Color{9, 9, 9, 128}, {0, 0}},
                                   {{10, 0}, white, {0, 0}}, {{0, 10}, SDL_Color{9, 9, 9, 128}, {0, 0}}};
    const int indices[6] = {0, 1, 2, 3, 4, 5};
    // Cleared after the Draw calls, so the count at the end speaks only for the two refused fills.
    std::fill(target.pixels(), target.pixels() + W * H, 0u);
    EXPECT_FALSE(SoftwareTriangle::Fill(corners, indices, *target.surface, clip))
        << "corners of several colours";
    // Index 6 lies past the three vertices in the span. Those three share one colour, so colour
    // cannot be the reason for this refusal.
    const int outside[3] = {0, 1, 6};
    EXPECT_FALSE(SoftwareTriangle::Fill(std::span(corners, 3), outside, *target.surface, clip))
        << "an index past the vertices";
    EXPECT_EQ(std::count(target.pixels(), target.pixels() + W * H, 0u), W * H);
}

} // namespace
} // namespace Corvane::Engine::Testing
