// A target drawn in several bands of rows at once shows exactly the pixels
// of one renderer over the whole target, whatever is drawn, whenever its
// queued draws run and wherever the bands' edges have moved.

#include "EngineTestSupport.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasSystem.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/RenderTarget.h"
#include "engine/Texture2D.h"
#include "engine/TextureImage.h"
#include "engine/image/RawImage.h"
#include "engine/render/Mask.h"
#include "engine/render/RectMask2D.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

// Several bands even on small targets, their edges moved after every run.
constexpr double BalanceAlways = 0;

// The band count is fixed while the target is created, so the scope only has to live until
// CreateOffscreen returns. A minimum of one row per band lets small targets split too: 131 rows
// still give the 7 bands asked for.
std::unique_ptr<RenderTarget> Target(int w, int h, int bands) {
    BandingScope scope({bands, 1, BalanceAlways});
    return RenderTarget::CreateOffscreen(w, h);
}

// Compares over a's size, so b must be at least as large. It counts every mismatch instead of
// stopping at the first, so a failing test shows whether one edge pixel or a whole band is off.
int DifferingPixels(const RenderTarget& a, const RenderTarget& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.GetPixel(x, y) == b.GetPixel(x, y) ? 0 : 1;
        }
    }
    return differing;
}

TEST(BandedTarget, BandsFollowTheSettingAndSmallTargetsDrawInOne) {
    {
        // At least 64 rows per band and at most 4 bands: 1334 rows would allow 20 but are capped
        // at 4, 200 rows hold three whole bands (200 / 64 = 3.1), and 100 rows hold only one.
        BandingScope scope({4, 64});
        EXPECT_EQ(RenderTarget::CreateOffscreen(300, 1334)->bandCount(), 4);
        EXPECT_EQ(RenderTarget::CreateOffscreen(300, 200)->bandCount(), 3) << "no band under 64 rows";
        EXPECT_EQ(RenderTarget::CreateOffscreen(300, 100)->bandCount(), 1);
    }
    // The block above ends its scope first, so only this setting applies here. With at most one
    // band even the tall target stays whole, whatever the row minimum says.
    BandingScope scope({1, 1});
    EXPECT_EQ(RenderTarget::CreateOffscreen(300, 1334)->bandCount(), 1);
}

// The same random calls on one renderer and on several bands: clears, clip
// rects (partly outside, empty, negative), unblended fills, plain and
// textured meshes, images changed and destroyed while draws that use them
// wait in the queue, reads in between (every pixel compared), and layers kept by a shape's alpha.
TEST(BandedTarget, RandomDrawsGiveTheOneRendererPixels) {
    // 131 rows divide evenly by none of 2, 3 and 7, so the bands cannot all be equally high; 7
    // bands of 18 rows would leave 5 rows over.
    constexpr int W = 97;
    constexpr int H = 131;
    for (const int bands : {2, 3, 7}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            const std::string when = std::to_string(bands) + " bands, seed " + std::to_string(seed);
            // The single-band target is the reference. The two asserts below make sure the
            // comparison really is between one band and several, since a setting that had no
            // effect would let every check pass.
            auto one = Target(W, H, 1);
            auto many = Target(W, H, bands);
            ASSERT_EQ(one->bandCount(), 1);
            ASSERT_EQ(many->bandCount(), bands);
            // One generator feeds every choice, so a failing seed can be run again with the same
            // build. Random values must be drawn before a call goes through both; drawn inside it,
            // each target would get different numbers.
            std::mt19937 rng(seed);
            const auto real = [&](float lo, float hi) {
                return std::uniform_real_distribution<float>(lo, hi)(rng);
            };
            const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
            const auto byte = [&] { return static_cast<std::uint8_t>(pick(0, 255)); };
            // From 1 by 1 to 9 by 9 texels with random bits in all four bytes, so alpha varies as
            // well. MarkChanged follows the writes, as it does wherever these tests alter pixels.
            const auto image = [&] {
                auto i = std::make_shared<TextureImage>(pick(1, 9), pick(1, 9));
                for (std::uint32_t& p : i->pixels()) {
                    p = static_cast<std::uint32_t>(rng());
                }
                i->MarkChanged();
                return i;
            };
            std::vector<std::shared_ptr<TextureImage>> images{image(), image(), image()};
            // The four random bytes are the vertex colour and its alpha, the last two values the
            // texture coordinates, kept within 0 to 1.
            const auto vertex = [&](float x, float y) {
                return TargetVertex{x, y, byte(), byte(), byte(), byte(), real(0, 1), real(0, 1)};
            };
            // Runs the same call on the reference first and then on the banded target. The call
            // runs twice, so it must not change anything the second run reads.
            const auto both = [&](const auto& call) {
                call(*one);
                call(*many);
            };
            for (int step = 0; step < 400; ++step) {
                // Twelve equally likely outcomes. Meshes hold four of them, so about a third of
                // the steps draw triangles.
                switch (pick(0, 11)) {
                case 0:
                    // One step in 72 clears, so about five or six times in 400 steps. Being rare,
                    // clears leave long runs of draws piled on top of each other.
                    if (pick(0, 5) == 0) {
                        const float r = real(0, 1), g = real(0, 1), b = real(0, 1), a = real(0, 1);
                        both([&](RenderTarget& t) { t.ClearRgba(r, g, b, a); });
                    }
                    break;
                case 1: {
                    // No clip at all in a quarter of the cases. Otherwise the origin may reach W,
                    // which is one past the last column 96, and the size may be zero or down to
                    // -3, so some rects hold no pixel.
                    const std::optional<PixelRect> clip =
                        pick(0, 3) == 0
                            ? std::nullopt
                            : std::optional(PixelRect{pick(-20, W), pick(-20, H), pick(-3, W), pick(-3, H)});
                    both([&](RenderTarget& t) { t.SetClipRect(clip); });
                    break;
                }
                case 2: {
                    // At most 48 by 65 pixels, possibly zero wide or high, and starting up to 10
                    // pixels outside the target or right at its far edge.
                    const PixelRect rect{pick(-10, W), pick(-10, H), pick(0, W / 2), pick(0, H / 2)};
                    const Pixel color{byte(), byte(), byte(), byte()};
                    both([&](RenderTarget& t) { t.FillRect(rect, color); });
                    break;
                }
                case 3:
                case 4:
                case 5:
                case 6: {
                    std::vector<TargetVertex> v;
                    std::vector<int> indices;
                    // Large ones across bands, or small ones that may fall on a band's edge.
                    const int triangles = pick(1, 4);
                    // The value also selects the shape: 4 keeps every corner within 4 pixels of
                    // one centre, so a triangle spans at most 8 pixels, while 0 spreads the
                    // corners over the target and 30 pixels beyond it.
                    const float reach = pick(0, 1) == 0 ? 4.0f : 0.0f;
                    const float cx = real(-5, W + 5), cy = real(-5, H + 5);
                    for (int k = 0; k < triangles * 3; ++k) {
                        v.push_back(reach > 0 ? vertex(cx + real(-reach, reach), cy + real(-reach, reach))
                                              : vertex(real(-30, W + 30), real(-30, H + 30)));
                        // Indices simply count up, so each triangle has three corners of its own
                        // and none are shared.
                        indices.push_back(k);
                    }
                    // A third of the meshes are untextured. The pointer is borrowed from the
                    // images list, and a later step may replace that entry while this draw still
                    // waits in a queue.
                    const TextureImage* texture =
                        pick(0, 2) == 0 ? nullptr : images[static_cast<std::size_t>(pick(0, 2))].get();
                    both([&](RenderTarget& t) { t.DrawGeometry(texture, v, indices); });
                    break;
                }
                case 7: {
                    // An axis-aligned textured quad: two triangles a rectangle copy would take.
                    const float x = real(-10, W), y = real(-10, H), s = real(2, 40);
                    // The corners run round the square, and indices 0, 1, 2 and 2, 3, 0 split it
                    // along the diagonal from corner 0 to corner 2. Pixels on that shared edge
                    // must come out alike with and without bands.
                    const std::vector<TargetVertex> v{vertex(x, y), vertex(x, y + s), vertex(x + s, y + s),
                                                      vertex(x + s, y)};
                    const TextureImage* texture = images[static_cast<std::size_t>(pick(0, 2))].get();
                    both([&](RenderTarget& t) {
                        t.DrawGeometry(texture, v, std::vector<int>{0, 1, 2, 2, 3, 0});
                    });
                    break;
                }
                case 8: {
                    // The texels are overwritten in place with no flush beforehand, so draws
                    // queued earlier with this image may not have run yet. Both targets must still
                    // agree on what those draws show.
                    TextureImage& changed = *images[static_cast<std::size_t>(pick(0, 2))];
                    for (std::uint32_t& p : changed.pixels()) {
                        p = static_cast<std::uint32_t>(rng());
                    }
                    changed.MarkChanged();
                    break;
                }
                case 9:
                    // Drops the list's reference to the old image, the only one this test keeps,
                    // while draws that were given its plain pointer may still be waiting.
                    images[static_cast<std::size_t>(pick(0, 2))] = image();
                    break;
                case 10:
                    // Reading between draws checks that a look at the pixels halfway does not
                    // disturb what follows. The assert ends the test at the first mismatch, and
                    // the step number narrows it down to the calls since the last comparison.
                    ASSERT_EQ(DifferingPixels(*one, *many), 0) << when << ", step " << step;
                    break;
                case 11: {
                    // A layer kept by a rotated shape's alpha, laid over the target.
                    const PixelRect at{pick(-10, W - 10), pick(-10, H - 10), pick(8, 70), pick(8, 90)};
                    std::vector<TargetVertex> layerMesh, shapeMesh;
                    for (int k = 0; k < 3; ++k) {
                        layerMesh.push_back(vertex(real(-5, 75), real(-5, 95)));
                        shapeMesh.push_back(vertex(real(-5, 75), real(-5, 95)));
                    }
                    const std::vector<int> tri{0, 1, 2};
                    // Chosen once out here because the lambda runs twice. The layers' band count
                    // is independent of the target's, so a layer of 2 bands may be laid over a
                    // target of 7.
                    const int layerBands = pick(1, 3);
                    both([&](RenderTarget& t) {
                        // The reference builds its layers with one band too, so no banding enters
                        // the expected pixels. Both layers are destroyed when the lambda returns,
                        // so nothing the target still has to draw may need them after Composite.
                        auto layer = Target(at.w, at.h, t.bandCount() == 1 ? 1 : layerBands);
                        auto shape = Target(at.w, at.h, t.bandCount() == 1 ? 1 : layerBands);
                        // Both start transparent, so pixels the shape's triangle misses keep alpha
                        // 0 and the multiplication below removes the layer there.
                        layer->ClearTransparent();
                        shape->ClearTransparent();
                        layer->DrawGeometry(images[0].get(), layerMesh, tri);
                        shape->DrawGeometry(nullptr, shapeMesh, tri);
                        // Has to come after both triangles are drawn and before the composite,
                        // which takes the layer as it is at that moment.
                        layer->MultiplyAlpha(*shape);
                        t.Composite(*layer, at);
                    });
                    break;
                }
                }
            }
            // Catches the draws made after the last random comparison, which nothing else would
            // check.
            EXPECT_EQ(DifferingPixels(*one, *many), 0) << when;
        }
    }
}

// Scenes with rect masks, a rotated shape mask, group alpha, textures whose
// pixels change or that are replaced, moved, turned, scaled and hidden boxes:
// every frame the banded host target (repainted where it changed) equals a
// whole frame drawn by one renderer.
TEST(BandedTarget, RandomScenesFrameByFrameGiveTheOneRendererPixels) {
    constexpr int W = 150;
    constexpr int H = 190;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        // Seeds 1 to 4 give 4, 5, 3 and 4 bands. The scope is declared before the harness, so the
        // harness's own target is created under it.
        BandingScope banded({3 + static_cast<int>(seed % 3), 1, BalanceAlways});
        HeadlessHarness h{DeviceProfile::ForWindow(W, H, 160)};
        ASSERT_GT(h.target().bandCount(), 1);
        // The same colour goes to the host and to RenderFrame below; were they to differ, every
        // pixel not covered by a box would count as a mismatch.
        const float clear[3] = {0.3f, 0.1f, 0.2f};
        h.host().SetClearColor(clear[0], clear[1], clear[2]);
        Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        std::mt19937 rng(seed);
        const auto real = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(rng);
        };
        // Gives 0 to n - 1, so the result can index a list of n entries directly.
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        // Alpha never falls below 0.2, so boxes blend with what lies under them but are not
        // invisible by their own colour.
        const auto colour = [&] { return Color{real(0, 1), real(0, 1), real(0, 1), real(0.2f, 1)}; };
        const auto texture = [&] {
            auto t = Texture2D::Create(1 + pick(6), 1 + pick(6), TextureFormat::RGBA32, 1, false);
            for (int y = 0; y < t->height(); ++y) {
                for (int x = 0; x < t->width(); ++x) {
                    t->SetPixel(x, y, colour());
                }
            }
            t->Apply();
            return t;
        };
        // With both anchors in one point the size delta is the full size, and with a centred pivot
        // the rect's position is the middle of the box, not a corner. The viewport below, at x 70
        // and 110 wide, spans 15 to 125.
        const auto place = [](RectTransform* rt, Rect r) {
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetPivot({0.5f, 0.5f});
            rt->SetSizeDelta(r.size());
            rt->SetAnchoredPosition(r.position());
        };
        const auto box = [&](Transform* parent, Rect r) {
            RectTransform* rt = GameObject::Create("Box", parent)->rectTransform();
            place(rt, r);
            rt->gameObject()->AddComponent<Graphic>()->SetColor(colour());
            return rt;
        };
        // The inner mask is a child of the viewport, so its content is cut by both rects, and
        // moving the viewport moves the two clips together.
        RectTransform* viewport = box(canvas->transform(), {70, 100, 110, 140});
        viewport->gameObject()->AddComponent<RectMask2D>();
        RectTransform* inner = box(viewport, {60, 50, 60, 70});
        inner->gameObject()->AddComponent<RectMask2D>();
        RectTransform* shaped = box(canvas->transform(), {100, 60, 60, 60});
        shaped->gameObject()->AddComponent<Mask>();
        // Turned by 30 degrees, the mask's outline is no longer an upright rectangle, so a plain
        // clip rect cannot stand in for it.
        shaped->SetLocalEulerAngles({0, 0, 30});
        auto* group = GameObject::Create("Group", viewport)->AddComponent<CanvasGroup>();
        group->gameObject()->rectTransform()->Stretch();
        std::vector<Transform*> parents{canvas->transform(), viewport, inner, shaped, group->transform()};
        std::vector<RectTransform*> boxes;
        std::vector<RawImage*> pictures;
        // Every third box is a picture, which gives 10 pictures and 20 plain boxes. Pictures go
        // into both lists, so they can be moved or hidden as well as given new texels. The mask
        // boxes are in neither list.
        for (int i = 0; i < 30; ++i) {
            Transform* parent = parents[static_cast<std::size_t>(pick(5))];
            const Rect r{real(0, W), real(0, H), real(3, 50), real(3, 50)};
            if (i % 3 == 0) {
                RectTransform* rt = GameObject::Create("Picture", parent)->rectTransform();
                place(rt, r);
                pictures.push_back(rt->gameObject()->AddComponent<RawImage>());
                pictures.back()->SetTexture(texture());
                boxes.push_back(rt);
            } else {
                boxes.push_back(box(parent, r));
            }
        }
        auto single = Target(W, H, 1);
        for (int frame = 0; frame < 50; ++frame) {
            // Up to three changes a frame. In about a quarter of the frames nothing changes, and
            // the picture kept from before must still equal a full redraw.
            for (int c = pick(4); c > 0; --c) {
                RectTransform* b = boxes[static_cast<std::size_t>(pick(static_cast<int>(boxes.size())))];
                switch (pick(9)) {
                case 0:
                    b->SetAnchoredPosition(b->anchoredPosition() + Vector2{real(-8, 8), real(-8, 8)});
                    break;
                case 1:
                    viewport->SetAnchoredPosition(viewport->anchoredPosition() + Vector2{0, real(-5, 5)});
                    break;
                case 2:
                    // Toggles, so a box hidden in one frame may come back later and has to be
                    // painted again where it was uncovered.
                    b->gameObject()->SetActive(!b->gameObject()->activeSelf());
                    break;
                case 3:
                    b->SetLocalEulerAngles({0, 0, real(-45, 45)});
                    break;
                case 4:
                    b->SetLocalScale({real(0.6f, 1.4f), real(0.6f, 1.4f), 1});
                    break;
                case 5:
                    group->SetAlpha(real(0, 1));
                    break;
                case 6: {
                    // Changes one texel of a texture already in use, with nothing about the box
                    // itself altered, so the repaint has to be caused by the texture alone.
                    Texture2D* t = pictures[static_cast<std::size_t>(pick(static_cast<int>(pictures.size())))]
                                       ->texture();
                    t->SetPixel(pick(t->width()), pick(t->height()), colour());
                    t->Apply();
                    break;
                }
                case 7:
                    pictures[static_cast<std::size_t>(pick(static_cast<int>(pictures.size())))]->SetTexture(
                        texture());
                    break;
                case 8:
                    b->SetAsLastSibling();
                    break;
                }
            }
            // Step comes first so that the harness settles and draws the changes; the single
            // renderer then draws that same state in full. In the opposite order it would show the
            // scene before the step.
            h.Step();
            CanvasSystem::Current()->RenderFrame(*single, clear);
            ASSERT_EQ(DifferingPixels(h.target(), *single), 0) << "seed " << seed << ", frame " << frame;
        }
        // Removes the scene while its harness is still alive, so the next seed starts from an
        // empty one.
        for (GameObject* go : h.host().GetRootGameObjects()) {
            Object::DestroyImmediate(go);
        }
    }
}

// A texture as large as a render texture shown over a tablet's screen,
// changed every frame: SDL's own triangle code overflows on so large a
// triangle over so many texels and read outside the texture.
TEST(BandedTarget, ALargeTextureChangedEveryFrameOverTheWholeTargetShowsItsPixels) {
    constexpr int W = 1024;
    constexpr int H = 768;
    for (const int bands : {1, 4}) {
        auto target = Target(W, H, bands);
        // The texture is 2047 texels wide and its columns below 1024 are the left half. Target
        // column 509 falls near texel 1018 and column 515 near 1030, so the points checked by the
        // middle stay clear of the colour change.
        auto image = std::make_shared<TextureImage>(2 * W - 1, 2 * H - 1);
        // White corners leave the texel colours unchanged, and coordinates from 0 to 1 stretch the
        // whole texture over the target, about two texels to a pixel each way.
        const std::vector<TargetVertex> quad{{0, 0, 255, 255, 255, 255, 0, 0},
                                             {W, 0, 255, 255, 255, 255, 1, 0},
                                             {W, H, 255, 255, 255, 255, 1, 1},
                                             {0, H, 255, 255, 255, 255, 0, 1}};
        for (std::uint8_t frame = 1; frame <= 3; ++frame) {
            // Texels hold alpha, red, green and blue from the highest byte down. The
            // multiplication binds before the shift, so frame 1 gives 0xFF3C0000 on the left and
            // 0xFF003CFF on the right. Frame 3 reaches 180, still within a byte.
            const std::uint32_t left = 0xFF000000u | (std::uint32_t{frame} * 60u << 16);
            const std::uint32_t right = 0xFF0000FFu | (std::uint32_t{frame} * 60u << 8);
            auto pixels = image->pixels();
            for (int y = 0; y < image->height(); ++y) {
                for (int x = 0; x < image->width(); ++x) {
                    pixels[static_cast<std::size_t>(y * image->width() + x)] = x < W ? left : right;
                }
            }
            image->MarkChanged();
            target->ClearRgba(0, 0, 0, 1);
            target->DrawGeometry(image.get(), quad, std::vector<int>{0, 1, 2, 2, 3, 0});
            // Runs the queued draws before the next frame overwrites the same image.
            target->Flush();
            const Pixel leftPixel{static_cast<std::uint8_t>(frame * 60), 0, 0, 255};
            const Pixel rightPixel{0, static_cast<std::uint8_t>(frame * 60), 255, 255};
            const std::string when = std::to_string(bands) + " bands, frame " + std::to_string(frame);
            // The quad is split from the top left to the bottom right corner. These points and the
            // ones below lie in both triangles, near the corners and close to the diagonal, so a
            // wrong half or a texel read from elsewhere shows up.
            for (const auto& [x, y] : {std::pair{2, 2}, std::pair{2, H - 3}, std::pair{W / 2 - 3, H / 2}}) {
                EXPECT_EQ(target->GetPixel(x, y), leftPixel) << when << " at " << x << ", " << y;
            }
            for (const auto& [x, y] :
                 {std::pair{W - 3, 2}, std::pair{W - 3, H - 3}, std::pair{W / 2 + 3, H / 2}}) {
                EXPECT_EQ(target->GetPixel(x, y), rightPixel) << when << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace Corvane::Engine::Testing
