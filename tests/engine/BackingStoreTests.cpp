// What lets a frame skip drawing shows exactly what drawing it all shows: a
// copy of kept pixels, meshes that cannot change a pixel or are painted over
// left out, triangles outside the clip skipped, opaque sprites copied.

#include "EngineTestSupport.h"
#include "base/Exceptions.h"
#include "engine/DisplayList.h"
#include "engine/RenderTarget.h"
#include "engine/Texture2D.h"
#include "engine/TextureImage.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

const std::vector<int> QuadIndices = {0, 1, 2, 2, 3, 0};

std::vector<TargetVertex> Quad(float x0, float y0, float x1, float y1, Pixel c) {
    return {{x0, y0, c.r, c.g, c.b, c.a, 0, 0},
            {x0, y1, c.r, c.g, c.b, c.a, 0, 1},
            {x1, y1, c.r, c.g, c.b, c.a, 1, 1},
            {x1, y0, c.r, c.g, c.b, c.a, 1, 0}};
}

// Every pixel a different colour, so a copied or drawn-over pixel shows.
void Noise(RenderTarget& t, unsigned seed) {
    std::mt19937 rng(seed);
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const auto v = static_cast<std::uint32_t>(rng());
            t.FillRect({x, y, 1, 1},
                       {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                        static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)});
        }
    }
}

std::vector<Pixel> Pixels(const RenderTarget& t) {
    std::vector<Pixel> out;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            out.push_back(t.GetPixel(x, y));
        }
    }
    return out;
}

bool Inside(int x, int y, const PixelRect& r) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

TEST(BackingStore, CopyRectTakesTheStoresPixelsInsideTheRectAndTheClipOnly) {
    struct Case {
        const char* name;
        PixelRect rect;
        std::optional<PixelRect> clip;
    };
    const std::vector<Case> cases = {
        {"whole target, no clip", {0, 0, 40, 30}, std::nullopt},
        {"a rect, no clip", {5, 4, 20, 11}, std::nullopt},
        {"a rect cut by the clip", {5, 4, 20, 20}, PixelRect{10, 0, 40, 12}},
        {"a rect reaching past the target", {-5, 20, 60, 40}, std::nullopt},
        {"clip apart from the rect", {0, 0, 10, 10}, PixelRect{20, 20, 5, 5}},
    };
    for (const RenderBanding& banding : Bandings) {
        BandingScope scope(banding);
        for (const Case& c : cases) {
            auto target = RenderTarget::CreateOffscreen(40, 30);
            auto store = target->CreateBackingStore();
            ASSERT_NE(store, nullptr);
            Noise(*target, 1);
            Noise(*store, 2);
            const std::vector<Pixel> before = Pixels(*target);
            const std::vector<Pixel> stored = Pixels(*store);
            target->SetClipRect(c.clip);
            target->CopyRect(*store, c.rect);
            target->SetClipRect(std::nullopt);
            const std::vector<Pixel> after = Pixels(*target);
            for (int y = 0; y < 30; ++y) {
                for (int x = 0; x < 40; ++x) {
                    const bool copied = Inside(x, y, c.rect) && (!c.clip || Inside(x, y, *c.clip));
                    const std::size_t i = static_cast<std::size_t>(y * 40 + x);
                    ASSERT_EQ(after[i], copied ? stored[i] : before[i])
                        << c.name << ", " << Name(banding) << " at " << x << "," << y;
                }
            }
        }
    }
    auto target = RenderTarget::CreateOffscreen(40, 30);
    auto other = RenderTarget::CreateOffscreen(41, 30);
    EXPECT_THROW(target->CopyRect(*other, {0, 0, 4, 4}), Base::ArgumentException)
        << "a store of another size";
}

// Meshes at no alpha are left out of the list: that is only sound because
// drawing them changes no pixel, whatever lies below.
TEST(BackingStore, AMeshAtNoAlphaChangesNoPixelAndIsLeftOut) {
    auto texture = std::make_shared<TextureImage>(3, 3);
    for (std::uint32_t& p : texture->pixels()) {
        p = 0xFF00FF00u;
    }
    texture->MarkChanged();
    for (const RenderBanding& banding : Bandings) {
        BandingScope scope(banding);
        for (const TextureImage* image :
             {static_cast<const TextureImage*>(nullptr), static_cast<const TextureImage*>(texture.get())}) {
            auto target = RenderTarget::CreateOffscreen(40, 30);
            Noise(*target, 3);
            const std::vector<Pixel> before = Pixels(*target);
            target->DrawGeometry(image, Quad(-3.5f, 2.25f, 37.75f, 28.5f, {200, 10, 90, 0}), QuadIndices);
            EXPECT_EQ(Pixels(*target), before) << Name(banding) << (image ? ", textured" : ", plain");
        }
    }
    DisplayList list(40, 30);
    list.Clear({0, 0, 0, 255});
    list.BeginMesh(Quad(0, 0, 20, 20, {255, 0, 0, 0}));
    list.Segment(nullptr, QuadIndices.data(), QuadIndices.size());
    list.BeginMesh(Quad(0, 0, 20, 20, {255, 0, 0, 1}));
    list.Segment(nullptr, QuadIndices.data(), QuadIndices.size());
    EXPECT_EQ(list.StepCount(), 2u) << "the clear and the faintly seen mesh";
}

// Triangles wholly outside the clip are skipped before SDL sees them; the
// pixels inside the clip are those of the same mesh drawn unclipped.
TEST(BackingStore, TrianglesAroundTheClipDrawWhatTheUnclippedMeshDrawsInsideIt) {
    auto texture = std::make_shared<TextureImage>(4, 4);
    std::mt19937 rng(7);
    for (std::uint32_t& p : texture->pixels()) {
        p = static_cast<std::uint32_t>(rng()) | 0xFF000000u;
    }
    texture->MarkChanged();
    const PixelRect clip{12, 9, 17, 13};
    const auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<TargetVertex> vertices;
    std::vector<int> indices;
    // Small triangles scattered over and just around the clip's edges.
    for (int i = 0; i < 300; ++i) {
        const float x = real(5, 36), y = real(2, 28);
        const int base = static_cast<int>(vertices.size());
        for (int k = 0; k < 3; ++k) {
            vertices.push_back(
                {x + real(-3, 3), y + real(-3, 3), 255, 255, 255, 255, real(0, 1), real(0, 1)});
        }
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    for (const RenderBanding& banding : Bandings) {
        BandingScope scope(banding);
        auto clipped = RenderTarget::CreateOffscreen(40, 30);
        auto whole = RenderTarget::CreateOffscreen(40, 30);
        clipped->Clear(0, 0, 0);
        whole->Clear(0, 0, 0);
        clipped->SetClipRect(clip);
        clipped->DrawGeometry(texture.get(), vertices, indices);
        whole->DrawGeometry(texture.get(), vertices, indices);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Pixel expected = Inside(x, y, clip) ? whole->GetPixel(x, y) : Pixel{0, 0, 0, 255};
                ASSERT_EQ(clipped->GetPixel(x, y), expected) << Name(banding) << " at " << x << "," << y;
            }
        }
    }
}

// An opaque sprite drawn white is copied rather than blended: what it covers
// shows its texels whatever lay below, as blending them showed them, and a
// sprite with see-through texels still blends.
TEST(BackingStore, AnOpaqueWhiteSpriteShowsItsTexelsOverAnyBackground) {
    auto texture = std::make_shared<TextureImage>(5, 4);
    std::mt19937 rng(11);
    for (std::uint32_t& p : texture->pixels()) {
        p = static_cast<std::uint32_t>(rng()) | 0xFF000000u;
    }
    texture->MarkChanged();
    const auto sprite = Quad(3.4f, 2.7f, 33.2f, 25.9f, {255, 255, 255, 255});
    for (const RenderBanding& banding : Bandings) {
        BandingScope scope(banding);
        std::vector<std::vector<Pixel>> shown;
        for (unsigned background : {5u, 6u}) {
            auto target = RenderTarget::CreateOffscreen(40, 30);
            Noise(*target, background);
            const std::vector<Pixel> below = Pixels(*target);
            target->DrawGeometry(texture.get(), sprite, QuadIndices);
            std::vector<Pixel> covered = Pixels(*target);
            for (std::size_t i = 0; i < covered.size(); ++i) {
                if (covered[i] == below[i]) {
                    covered[i] = Pixel{0, 0, 0, 0}; // not drawn over (or drawn the same)
                } else {
                    EXPECT_EQ(covered[i].a, 255) << Name(banding);
                }
            }
            shown.push_back(covered);
        }
        int differing = 0;
        for (std::size_t i = 0; i < shown[0].size(); ++i) {
            const bool both = shown[0][i].a != 0 && shown[1][i].a != 0;
            differing += both && shown[0][i] != shown[1][i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << Name(banding) << ": the same texels over either background";
    }
    // One see-through texel read: the quad blends, so the background shows
    // there. The sprite is the whole image, or its middle seven columns
    // while the row's texels well outside them are see-through too.
    struct SeeThrough {
        const char* name;
        std::vector<int> columns; // of row 1, in an image 15 texels wide
        float u0, u1;
        int x, y; // a pixel reading texel (7, 1)
    };
    const std::vector<SeeThrough> cases = {
        {"the whole image", {7}, 0, 1, 17, 11},
        {"a part, between see-through texels", {0, 7, 14}, 4.0f / 15, 11.0f / 15, 17, 11},
    };
    for (const SeeThrough& c : cases) {
        auto image = std::make_shared<TextureImage>(15, 4);
        std::mt19937 texels(12);
        for (std::uint32_t& p : image->pixels()) {
            p = static_cast<std::uint32_t>(texels()) | 0xFF000000u;
        }
        for (const int x : c.columns) {
            image->pixels()[static_cast<std::size_t>(15 + x)] = 0x00FFFFFFu;
        }
        image->MarkChanged();
        auto quad = Quad(0, 0, 35, 30, {255, 255, 255, 255});
        for (TargetVertex& v : quad) {
            v.u = v.u == 0 ? c.u0 : c.u1;
        }
        for (const RenderBanding& banding : Bandings) {
            BandingScope scope(banding);
            auto target = RenderTarget::CreateOffscreen(35, 30);
            target->Clear(1, 0, 0);
            target->DrawGeometry(image.get(), quad, QuadIndices);
            EXPECT_EQ(target->GetPixel(c.x, c.y), (Pixel{255, 0, 0, 255})) << c.name << ", " << Name(banding);
        }
    }
}

// A texel of no alpha leaves the pixel below as it was, so a triangle draws
// only where it can read texels that show. Drawn with those texels at alpha
// 1 or 2 instead, a pixel that read one of them shows a little darker, by
// one step or two (the background is bright), and any other pixel the same
// either way: the sprite at no alpha must show the background exactly there
// and those pixels everywhere else. Sprites and triangles of every size,
// magnified and shrunk, turned, some clipped.
TEST(BackingStore, TexelsOfNoAlphaAreLeftUndrawnWhereverTheTriangleReadsOnlyThem) {
    constexpr int W = 24, H = 20;
    std::mt19937 rng(13);
    const auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    struct Case {
        const char* name;
        bool stray; // a few texels that show far from the island
    };
    for (const Case& c : {Case{"an island", false}, Case{"an island and strays", true}}) {
        // Texels of the island show, some partly; `hidden` is the alpha of the others.
        const auto image = [&](std::uint32_t hidden, unsigned seed) {
            auto texture = std::make_shared<TextureImage>(W, H);
            std::mt19937 texels(seed);
            for (int y = 0; y < H; ++y) {
                for (int x = 0; x < W; ++x) {
                    const bool island = x >= 9 && x < 16 && y >= 6 && y < 13;
                    const bool stray = c.stray && (x * 7 + y * 3) % 37 == 0;
                    const auto v = static_cast<std::uint32_t>(texels());
                    const std::uint32_t alpha = island || stray ? (v % 3 == 0 ? 0x80u : 0xFFu) : hidden;
                    texture->pixels()[static_cast<std::size_t>(y * W + x)] =
                        (alpha << 24) | (island || stray ? (v & 0xFFFFFFu) : 0u);
                }
            }
            texture->MarkChanged();
            return texture;
        };
        const auto none = image(0, 1), one = image(1, 1), two = image(2, 1);
        std::vector<TargetVertex> vertices;
        std::vector<std::vector<int>> shapes; // indices into `vertices`
        for (int i = 0; i < 120; ++i) {
            const int base = static_cast<int>(vertices.size());
            const Pixel tint{static_cast<std::uint8_t>(150 + i % 100), 255, 230,
                             static_cast<std::uint8_t>(i % 4 == 0 ? 180 : 255)};
            const float x = real(-10, 70), y = real(-10, 60), size = real(2, 90);
            if (i % 2 == 0) {
                // A sprite or a part of one, upright, at any scale.
                const float u0 = real(0, 0.6f), v0 = real(0, 0.6f), u1 = real(u0 + 0.05f, 1),
                            v1 = real(v0 + 0.05f, 1);
                const float w = size, h = size * real(0.3f, 2);
                for (const auto& [px, py, u, v] :
                     {std::tuple{x, y, u0, v0}, std::tuple{x, y + h, u0, v1},
                      std::tuple{x + w, y + h, u1, v1}, std::tuple{x + w, y, u1, v0}}) {
                    vertices.push_back({px, py, tint.r, tint.g, tint.b, tint.a, u, v});
                }
                shapes.push_back({base, base + 1, base + 2, base + 2, base + 3, base});
            } else {
                // A turned or skewed triangle.
                for (int k = 0; k < 3; ++k) {
                    vertices.push_back({x + real(-size, size), y + real(-size, size), tint.r, tint.g, tint.b,
                                        tint.a, real(0, 1), real(0, 1)});
                }
                shapes.push_back({base, base + 1, base + 2});
            }
        }
        for (const RenderBanding& banding : Bandings) {
            BandingScope scope(banding);
            auto target = RenderTarget::CreateOffscreen(64, 52);
            auto background = target->CreateBackingStore();
            ASSERT_NE(background, nullptr);
            Noise(*background, 9);
            // Bright, so one step darker and two are told apart.
            for (int y = 0; y < 52; ++y) {
                for (int x = 0; x < 64; ++x) {
                    const Pixel p = background->GetPixel(x, y);
                    background->FillRect({x, y, 1, 1}, {static_cast<std::uint8_t>(p.r | 0x80),
                                                        static_cast<std::uint8_t>(p.g | 0x80),
                                                        static_cast<std::uint8_t>(p.b | 0x80),
                                                        static_cast<std::uint8_t>(p.a | 0x80)});
                }
            }
            background->Flush();
            TextureImage below(64, 52), atNone(64, 52), atOne(64, 52), atTwo(64, 52);
            background->ReadPixels(below);
            int untouched = 0;
            // Each shape alone, so that no later one hides what an earlier one drew.
            for (std::size_t n = 0; n < shapes.size(); ++n) {
                const std::vector<int>& shape = shapes[n];
                for (const std::optional<PixelRect>& clip :
                     {std::optional<PixelRect>{}, std::optional<PixelRect>{PixelRect{7, 5, 41, 33}}}) {
                    for (const auto& [texture, out] :
                         {std::pair{none.get(), &atNone}, std::pair{one.get(), &atOne},
                          std::pair{two.get(), &atTwo}}) {
                        target->SetClipRect(std::nullopt);
                        target->CopyRect(*background, {0, 0, 64, 52});
                        target->SetClipRect(clip);
                        target->DrawGeometry(texture, vertices, shape);
                        target->SetClipRect(std::nullopt);
                        target->ReadPixels(*out);
                    }
                    for (std::size_t i = 0; i < below.pixels().size(); ++i) {
                        const bool readHidden = atOne.pixels()[i] != atTwo.pixels()[i];
                        const std::uint32_t expected = readHidden ? below.pixels()[i] : atOne.pixels()[i];
                        ASSERT_EQ(atNone.pixels()[i], expected)
                            << c.name << ", " << Name(banding) << (clip ? ", clipped" : "") << ", shape " << n
                            << ", pixel " << i % 64 << "," << i / 64;
                        untouched += readHidden ? 1 : 0;
                    }
                }
            }
            EXPECT_GT(untouched, 1000) << c.name << ": pixels that read only hidden texels";
        }
    }
}

// Random rectangles, opaque or not, plain or gradient, some clipped, some
// rotated: a list that leaves out what later opaque rectangles paint over
// shows exactly what drawing each mesh in turn shows, whole or in a rect.
TEST(BackingStore, WhatOpaqueRectanglesHideIsLeftOutUnseen) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 rng(seed);
        const auto real = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(rng);
        };
        const auto byte = [&] { return static_cast<std::uint8_t>(rng()); };
        struct Mesh {
            std::vector<TargetVertex> vertices;
            std::optional<PixelRect> clip;
        };
        std::vector<Mesh> meshes;
        for (int i = 0; i < 30; ++i) {
            const float x = real(-8, 40), y = real(-6, 30), w = real(1, 30), h = real(1, 24);
            Mesh m;
            m.vertices =
                Quad(x, y, x + w, y + h, {byte(), byte(), byte(), rng() % 2 ? std::uint8_t{255} : byte()});
            if (rng() % 3 == 0) {
                m.vertices[2].r = byte(); // a gradient
            }
            if (rng() % 5 == 0) {
                m.vertices[1].x += real(-3, 3); // no longer a rectangle
            }
            if (rng() % 4 == 0) {
                m.clip = PixelRect{static_cast<int>(real(0, 30)), static_cast<int>(real(0, 20)),
                                   static_cast<int>(real(1, 30)), static_cast<int>(real(1, 20))};
            }
            meshes.push_back(m);
        }
        DisplayList list(40, 30);
        list.Clear({10, 20, 30, 255});
        for (const Mesh& m : meshes) {
            list.SetClip(m.clip);
            list.BeginMesh(m.vertices);
            list.Segment(nullptr, QuadIndices.data(), QuadIndices.size());
        }
        const std::vector<std::optional<PixelRect>> areas = {std::nullopt, PixelRect{5, 3, 22, 17}};
        for (const auto& area : areas) {
            auto listed = RenderTarget::CreateOffscreen(40, 30);
            auto direct = RenderTarget::CreateOffscreen(40, 30);
            Noise(*listed, seed);
            Noise(*direct, seed);
            list.Replay(*listed, area);
            const auto within = [&](std::optional<PixelRect> clip) -> std::optional<PixelRect> {
                if (!area) {
                    return clip;
                }
                const PixelRect c = clip.value_or(PixelRect{0, 0, 40, 30});
                const int x0 = std::max(c.x, area->x), y0 = std::max(c.y, area->y);
                const int x1 = std::min(c.x + c.w, area->x + area->w),
                          y1 = std::min(c.y + c.h, area->y + area->h);
                return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            };
            direct->SetClipRect(within(std::nullopt));
            direct->FillRect(area.value_or(PixelRect{0, 0, 40, 30}), {10, 20, 30, 255});
            for (const Mesh& m : meshes) {
                const auto clip = within(m.clip);
                if (clip && (clip->w <= 0 || clip->h <= 0)) {
                    continue; // the list skips what its area leaves nothing of
                }
                direct->SetClipRect(clip);
                direct->DrawGeometry(nullptr, m.vertices, QuadIndices);
            }
            direct->SetClipRect(std::nullopt);
            EXPECT_EQ(Pixels(*listed), Pixels(*direct))
                << "seed " << seed << (area ? ", in a rect" : ", whole");
        }
    }
}

// Targets drawing the same image share its copy, and a copy made for a
// triangle of several colours (which SDL draws) only when one comes: each
// draw must still show the version of the image it was given, whether its
// target runs it at once or later, whichever target drew the image before,
// and however the image changed since its target last used it.
TEST(BackingStore, EachDrawOfAnImageShowsTheVersionItWasGivenWhoeverDrewItBefore) {
    struct Step {
        std::uint32_t seed; // the image's texels for this draw
        Pixel tint;
        bool severalColours;
    };
    const std::vector<Step> steps = {
        {1, {255, 255, 255, 255}, false}, {2, {255, 255, 255, 255}, true}, {3, {200, 120, 60, 160}, false},
        {4, {255, 255, 255, 255}, true},  {4, {90, 250, 90, 255}, true},   {5, {255, 255, 255, 255}, false},
    };
    const auto texels = [](std::uint32_t seed, TextureImage& image) {
        std::mt19937 rng(seed);
        for (std::uint32_t& p : image.pixels()) {
            const auto v = static_cast<std::uint32_t>(rng());
            p = v % 3 == 0 ? v & 0x00FFFFFFu : v | 0xFF000000u; // some texels see-through
        }
        image.MarkChanged();
    };
    const auto mesh = [](std::size_t i, const Step& step) {
        const float x = static_cast<float>(i % 3) * 13 + 1, y = static_cast<float>(i / 3) * 14 + 1;
        auto quad = Quad(x, y, x + 12.5f, y + 13.2f, step.tint);
        if (step.severalColours) {
            quad[1].r = 30, quad[2].g = 40, quad[3].a = 90;
        }
        return quad;
    };
    for (const RenderBanding& banding : Bandings) {
        BandingScope scope(banding);
        auto expected = RenderTarget::CreateOffscreen(40, 30);
        auto queued = RenderTarget::CreateOffscreen(40, 30);
        auto eager = RenderTarget::CreateOffscreen(40, 30);
        for (auto* t : {expected.get(), queued.get(), eager.get()}) {
            t->Clear(0.2f, 0.3f, 0.4f);
        }
        auto image = std::make_shared<TextureImage>(7, 6);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The same texels in an image of its own: nothing shared.
            TextureImage alone(7, 6);
            texels(steps[i].seed, alone);
            expected->DrawGeometry(&alone, mesh(i, steps[i]), QuadIndices);
            expected->Flush();
            if (i == 0 || steps[i].seed != steps[i - 1].seed) {
                texels(steps[i].seed, *image);
            }
            // The eager target meets each version first, while the other
            // still holds draws of the one before.
            eager->DrawGeometry(image.get(), mesh(i, steps[i]), QuadIndices);
            eager->Flush();
            queued->DrawGeometry(image.get(), mesh(i, steps[i]), QuadIndices);
        }
        EXPECT_EQ(Pixels(*eager), Pixels(*expected)) << Name(banding) << ", each draw run at once";
        EXPECT_EQ(Pixels(*queued), Pixels(*expected)) << Name(banding) << ", the draws run at the end";
    }
}

TEST(BackingStore, ARenderTextureShowsWhatWasPaintedIntoItAsOfItsLastCopyWheneverItIsDrawn) {
    struct Step {
        unsigned seed;   // painted into the render texture
        bool copy;       // then copied to its texture
        bool flushFirst; // the frame drawn so far run before the next draw
    };
    // Painted, copied and drawn in one frame; painted again and drawn; and
    // painted after a copy but before the draw, which still shows the copy.
    const std::vector<Step> steps = {
        {1, true, false}, {2, true, false}, {3, false, false},
        {4, true, true},  {5, true, false}, {6, false, true},
    };
    for (const RenderBanding& banding : Bandings) {
        BandingScope scope(banding);
        auto expected = RenderTarget::CreateOffscreen(40, 30);
        auto drawn = RenderTarget::CreateOffscreen(40, 30);
        for (auto* t : {expected.get(), drawn.get()}) {
            t->Clear(0.2f, 0.3f, 0.4f);
        }
        const auto rt = RenderTexture::Create(9, 7);
        TextureImage copied(9, 7); // what the texture should hold
        for (std::size_t i = 0; i < steps.size(); ++i) {
            rt->target().ClearTransparent();
            Noise(rt->target(), steps[i].seed);
            if (steps[i].copy) {
                rt->CopyToTexture();
                rt->target().ReadPixels(copied);
            }
            const float x = static_cast<float>(i % 3) * 13 + 1, y = static_cast<float>(i / 3) * 14 + 1;
            const auto quad = Quad(x, y, x + 9, y + 7, {255, 255, 255, 255});
            expected->DrawGeometry(&copied, quad, QuadIndices);
            expected->Flush();
            drawn->DrawGeometry(rt->texture()->image().get(), quad, QuadIndices);
            if (steps[i].flushFirst) {
                drawn->Flush();
            }
        }
        drawn->Flush();
        EXPECT_EQ(Pixels(*drawn), Pixels(*expected)) << Name(banding);
        const auto held = rt->texture()->image()->pixels();
        EXPECT_TRUE(std::equal(held.begin(), held.end(), copied.pixels().begin(), copied.pixels().end()))
            << Name(banding) << ", the texture's own pixels";
    }
}

// A layer's pixels hold colours blended over transparent black (times
// their alpha); masked by a shape, each keeps its colour straight again and
// its alpha in proportion to the shape's, rounded, and a pixel either leaves
// out is cleared.
TEST(BackingStore, AMaskedLayerKeepsItsColoursStraightAndItsAlphaInProportionToTheShape) {
    const std::vector<int> alphas = {0, 1, 2, 3, 127, 128, 200, 254, 255};
    const std::vector<int> shapes = {0, 1, 77, 128, 254, 255};
    struct Case {
        Pixel layer, shape, masked;
    };
    std::vector<Case> cases;
    for (const int a : alphas) {
        for (const int c : {0, 1, a / 3, a / 2, a - 1, a}) {
            for (const int m : shapes) {
                const auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
                const std::uint8_t straight = a == 0 ? 0 : byte((c * 255 + a / 2) / a);
                const Pixel layer{byte(c), byte(a - c), byte(a / 2), byte(a)};
                const Pixel masked = a == 0 || m == 0
                                         ? Pixel{0, 0, 0, 0}
                                         : Pixel{straight, byte(((a - c) * 255 + a / 2) / a),
                                                 byte((a / 2 * 255 + a / 2) / a), byte((a * m + 127) / 255)};
                cases.push_back({layer, {90, 40, 10, byte(m)}, masked});
            }
        }
    }
    const int w = static_cast<int>(cases.size());
    auto layer = RenderTarget::CreateOffscreen(w, 1);
    auto shape = layer->CreateLayer(w, 1);
    for (int x = 0; x < w; ++x) {
        layer->FillRect({x, 0, 1, 1}, cases[static_cast<std::size_t>(x)].layer);
        shape->FillRect({x, 0, 1, 1}, cases[static_cast<std::size_t>(x)].shape);
    }
    layer->MultiplyAlpha(*shape);
    for (int x = 0; x < w; ++x) {
        const Case& c = cases[static_cast<std::size_t>(x)];
        EXPECT_EQ(layer->GetPixel(x, 0), c.masked)
            << "layer " << int{c.layer.r} << "," << int{c.layer.g} << "," << int{c.layer.b} << ","
            << int{c.layer.a} << " shape alpha " << int{c.shape.a};
    }
}

TEST(BackingStore, ALayerKeptForTheNextFrameDrawsWhatANewOneWould) {
    // A clip left on the layer by one frame, or its old pixels, would show
    // in the next frame that takes it.
    const auto frame = [](PixelRect layer, std::optional<PixelRect> clipInLayer, Pixel color, float shapeTo) {
        DisplayList list(40, 30);
        list.Clear({10, 20, 30, 255});
        list.BeginLayer(layer);
        list.SetClip(clipInLayer);
        list.BeginMesh(Quad(-2, -2, 50, 50, color));
        list.Segment(nullptr, QuadIndices.data(), QuadIndices.size());
        list.SetClip(std::nullopt);
        list.BeginShape();
        list.BeginMesh(Quad(0, 0, shapeTo, 9, {255, 255, 255, 200}));
        list.Segment(nullptr, QuadIndices.data(), QuadIndices.size());
        list.EndLayer();
        return list;
    };
    const std::vector<DisplayList> frames = {
        frame({4, 3, 20, 12}, PixelRect{2, 2, 5, 5}, {200, 40, 40, 255}, 20),
        frame({10, 8, 20, 12}, std::nullopt, {40, 200, 40, 180}, 11),
        frame({1, 1, 30, 20}, PixelRect{0, 0, 30, 4}, {40, 40, 200, 255}, 25),
        frame({4, 3, 20, 12}, std::nullopt, {90, 90, 20, 255}, 7),
    };
    for (const RenderBanding& banding : Bandings) {
        BandingScope scope(banding);
        auto kept = RenderTarget::CreateOffscreen(40, 30);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            auto fresh = RenderTarget::CreateOffscreen(40, 30);
            frames[i].Replay(*fresh);
            frames[i].Replay(*kept);
            kept->Flush();
            kept->EndLayerRound();
            EXPECT_EQ(Pixels(*kept), Pixels(*fresh)) << Name(banding) << ", frame " << i;
        }
    }
}

TEST(BackingStore, ALayerGivenBackIsLentAgainForItsSizeUntilARoundPassesWithoutIt) {
    auto target = RenderTarget::CreateOffscreen(40, 30);
    const auto lendAndKeep = [&](int w, int h) {
        auto layer = target->LendLayer(w, h);
        const std::uint64_t id = layer->id();
        layer->SetClipRect(PixelRect{0, 0, 1, 1});
        target->KeepLayer(std::move(layer));
        return id;
    };
    const std::uint64_t first = lendAndKeep(8, 6);
    EXPECT_EQ(lendAndKeep(8, 6), first) << "given back in this round";
    EXPECT_NE(lendAndKeep(9, 6), first) << "another size";
    target->EndLayerRound();
    EXPECT_EQ(lendAndKeep(8, 6), first) << "kept over one round";
    target->EndLayerRound();
    auto layer = target->LendLayer(8, 6);
    EXPECT_EQ(layer->id(), first);
    // Lent without the clip it was given back with.
    layer->FillRect({0, 0, 8, 6}, {1, 2, 3, 255});
    EXPECT_EQ(layer->GetPixel(7, 5), (Pixel{1, 2, 3, 255}));
    target->KeepLayer(std::move(layer));
    target->EndLayerRound();
    target->EndLayerRound();
    EXPECT_NE(lendAndKeep(8, 6), first) << "freed after a round in which no one took it";
}

} // namespace
} // namespace Corvane::Engine::Testing
