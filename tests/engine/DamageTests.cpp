// A frame draws again only where something changed, and what the target then
// shows is exactly what drawing the whole frame would show.

#include "EngineTestSupport.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasSystem.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"
#include "engine/image/RawImage.h"
#include "engine/render/Mask.h"
#include "engine/render/RectMask2D.h"

#include <gtest/gtest.h>
#include <random>

namespace Corvane::Engine::Testing {
namespace {

// Each test builds a scene in a headless host, changes it between steps and checks two things: how
// many pixels the last step painted, and whether the target matches a whole frame drawn offscreen
// from the same scene. The painted and stored counts show that work was saved, and the pixel
// comparison shows that saving it left the picture unchanged. Fixed cases come first, then seeded
// random edits, then a box moving over a still background. Counts describe the last step, so each
// must be read before the next one.
constexpr int W = 160;
constexpr int H = 120;
// The host and the comparison frame must both be cleared with this colour. If they differed, every
// uncovered pixel would count as differing.
constexpr float Clear[3] = {0.1f, 0.2f, 0.3f};

// Holds the harness and one canvas. The harness is a member with its own initialiser, so it exists
// before the constructor body sets the clear colour and creates the canvas.
struct Scene {
    HeadlessHarness h{DeviceProfile::ForWindow(W, H, 160)};
    Canvas* canvas;
    Scene() {
        h.host().SetClearColor(Clear[0], Clear[1], Clear[2]);
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    // A box placed in its parent's space, origin bottom left.
    RectTransform* Box(Transform* parent, Rect r, Color c) {
        // With both anchors and the pivot at the parent's bottom left corner, the anchored
        // position is the box's own corner and the size delta is its full size. A rect of {10, 10,
        // 10, 10} therefore spans 10 to 20 on both axes.
        RectTransform* rt = GameObject::Create("Box", parent)->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(r.size());
        rt->SetAnchoredPosition(r.position());
        rt->gameObject()->AddComponent<Graphic>()->SetColor(c);
        return rt;
    }
    CanvasSystem& system() { return *CanvasSystem::Current(); }
    // Every pixel of the host's target equals a whole frame drawn afresh.
    void ExpectSameAsWhole(const std::string& when) {
        // Drawing into a separate target leaves the host's pixels alone. Some callers read the
        // painted or stored counts after this comparison, so they rely on it not disturbing the
        // figures of the host's last step.
        auto whole = RenderTarget::CreateOffscreen(W, H);
        system().RenderFrame(*whole, Clear);
        // Differences are summed and checked once, so a bad frame gives one failure with a total
        // and not up to 19200 messages.
        int differing = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                differing += h.target().GetPixel(x, y) == whole->GetPixel(x, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << when;
    }
};

TEST(DamageTest, AStillFrameDrawsNothingAndAChangeDrawsOnlyAroundItself) {
    Scene s;
    RectTransform* a = s.Box(s.canvas->transform(), {10, 10, 10, 10}, Color::red());
    s.Box(s.canvas->transform(), {100, 60, 30, 30}, Color::green());
    s.h.Step();
    EXPECT_EQ(s.system().paintedPixelsLastFrame(), W * H) << "a new target is drawn whole";
    // Nothing changed since the first step, so no pixel may be painted, while the drawn count
    // still includes both boxes.
    s.h.Step();
    EXPECT_EQ(s.system().paintedPixelsLastFrame(), 0);
    EXPECT_EQ(s.system().drawnLastFrame(), 2) << "still shown, though not drawn again";

    a->gameObject()->GetComponent<Graphic>()->SetColor(Color::blue());
    s.h.Step();
    EXPECT_GT(s.system().paintedPixelsLastFrame(), 0);
    // The box is 10 by 10, so a one pixel border makes 12 x 12 = 144 pixels. The limit of 196
    // leaves room for one more pixel on each side, yet would catch a repaint that reached the
    // green box.
    EXPECT_LE(s.system().paintedPixelsLastFrame(), 14 * 14) << "the box and a pixel around it";
    s.ExpectSameAsWhole("after a colour change");

    // The fractional position puts the edges between pixels, so the box touches 11 columns and 11
    // rows, or 13 x 13 = 169 pixels with a border. Together with the 144 around the old place that
    // is 313, under the limit of 392.
    a->SetAnchoredPosition({60.5f, 40.25f});
    s.h.Step();
    EXPECT_LE(s.system().paintedPixelsLastFrame(), 2 * 14 * 14) << "where it was and where it is";
    s.ExpectSameAsWhole("after a move");
}

TEST(DamageTest, AnotherTargetOrAnotherWriterGetsTheWholeFrame) {
    Scene s;
    s.Box(s.canvas->transform(), {10, 10, 50, 50}, Color::red());
    // The first step paints the new target whole and the second has nothing left to do, so what is
    // painted later comes from the stray write alone.
    s.h.Step(2);
    // Something else draws into the target: the next frame paints over it all.
    s.h.target().FillRect({0, 0, W, H}, Pixel{255, 255, 255, 255});
    s.h.Step();
    EXPECT_EQ(s.system().paintedPixelsLastFrame(), W * H);
    s.ExpectSameAsWhole("after a stray write");

    // Drawing a whole frame elsewhere leaves the host's target as it was.
    auto elsewhere = RenderTarget::CreateOffscreen(W, H);
    // The record of what the host's target shows must survive this call. If drawing elsewhere
    // replaced it, the next step would paint again and not report 0.
    s.system().RenderFrame(*elsewhere, Clear);
    s.h.Step();
    EXPECT_EQ(s.system().paintedPixelsLastFrame(), 0);

    // The profile has the same size as before, so the full repaint must come from the target being
    // new and not from a change of dimensions.
    s.h.ApplyDeviceProfile(DeviceProfile::ForWindow(W, H, 160)); // a new target
    s.h.Step();
    EXPECT_EQ(s.system().paintedPixelsLastFrame(), W * H);
    s.ExpectSameAsWhole("on a new target");
}

TEST(DamageTest, TheClearColourRepaintsEverything) {
    Scene s;
    s.Box(s.canvas->transform(), {10, 10, 20, 20}, Color::red());
    s.h.Step(2);
    s.h.host().SetClearColor(0.9f, 0.1f, 0.1f);
    s.h.Step();
    EXPECT_EQ(s.system().paintedPixelsLastFrame(), W * H);
    // The shared comparison clears with the constant colour, which no longer matches the host, so
    // this test draws its own reference with the new one. Pixel (100, 100) lies outside the box,
    // which ends at 30, and so shows the clear colour.
    auto whole = RenderTarget::CreateOffscreen(W, H);
    const float clear[3] = {0.9f, 0.1f, 0.1f};
    s.system().RenderFrame(*whole, clear);
    EXPECT_EQ(s.h.target().GetPixel(100, 100), whole->GetPixel(100, 100));
}

// Random scenes with rect and shape masks, textures, rotations, group alpha
// and overlapping boxes, changed a little every frame in every way the
// drawing can see; each frame must equal the frame drawn whole.
TEST(DamageTest, RandomChangesAlwaysShowWhatAWholeFrameShows) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        Scene s;
        // Every random choice below draws from this one generator, so a seed repeats its scene and
        // edits. Adding, removing or reordering a draw changes everything after it for that seed.
        std::mt19937 rng(seed);
        const auto real = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(rng);
        };
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        // Alpha runs from 0.3 to 1, so most boxes let what is beneath show through. A repaint that
        // left out a lower box would then give a wrong blend.
        const auto colour = [&] { return Color{real(0, 1), real(0, 1), real(0, 1), real(0.3f, 1)}; };

        RectTransform* clipped = s.Box(s.canvas->transform(), {20, 15, 70, 60}, colour());
        clipped->gameObject()->AddComponent<RectMask2D>();
        RectTransform* shaped = s.Box(s.canvas->transform(), {85, 30, 50, 50}, Color{1, 1, 1, 1});
        shaped->gameObject()->AddComponent<Mask>();
        shaped->SetLocalEulerAngles({0, 0, 20});
        auto* group = GameObject::Create("Group", s.canvas->transform())->AddComponent<CanvasGroup>();
        group->gameObject()->rectTransform()->Stretch();

        auto texture = Texture2D::Create(8, 8, TextureFormat::RGBA32, 1, false);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                texture->SetPixel(x, y, colour());
            }
        }
        texture->Apply();

        std::vector<RectTransform*> boxes;
        // Each new box goes to one of these four parents: the plain canvas, the rect mask, the
        // rotated shape mask or the alpha group. The same edit is thus tried under different
        // clipping and blending.
        std::vector<Transform*> parents{s.canvas->transform(), clipped, shaped, group->transform()};
        for (int i = 0; i < 24; ++i) {
            Transform* parent = parents[static_cast<std::size_t>(pick(4))];
            RectTransform* box;
            // Indices 3, 7, 11, 15, 19 and 23 become images, so six of the 24 share the one
            // texture and the other 18 are plain boxes.
            if (i % 4 == 3) {
                box = GameObject::Create("Image", parent)->rectTransform();
                box->SetAnchorMin({0, 0});
                box->SetAnchorMax({0, 0});
                box->SetPivot({0, 0});
                box->gameObject()->AddComponent<RawImage>()->SetTexture(texture);
            } else {
                // The empty rect is a placeholder, since size and position are set below for both
                // kinds.
                box = s.Box(parent, {}, colour());
            }
            box->SetSizeDelta({real(4, 40), real(4, 40)});
            // Positions start at -10 and sizes reach 40, so boxes can hang over the edges of the
            // target or of a mask, where the repainted area has to be cut.
            box->SetAnchoredPosition({real(-10, W - 20), real(-10, H - 20)});
            boxes.push_back(box);
        }
        s.h.Step();
        s.ExpectSameAsWhole("first frame, seed " + std::to_string(seed));

        long long painted = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // Gives 0, 1 or 2 edits, so about a third of the frames have none and serve as the
            // still frames checked below.
            const int changes = pick(3);
            for (int c = 0; c < changes; ++c) {
                RectTransform* box = boxes[static_cast<std::size_t>(pick(static_cast<int>(boxes.size())))];
                switch (pick(8)) {
                case 0:
                    box->SetAnchoredPosition(box->anchoredPosition() + Vector2{real(-6, 6), real(-6, 6)});
                    break;
                case 1:
                    // Images are left out here; their look is changed through the shared texture
                    // in case 7.
                    if (auto* g = box->gameObject()->GetComponent<Graphic>();
                        g && !box->gameObject()->GetComponent<RawImage>()) {
                        g->SetColor(colour());
                    }
                    break;
                case 2:
                    box->gameObject()->SetActive(!box->gameObject()->activeSelf());
                    break;
                case 3:
                    box->SetAsLastSibling();
                    break;
                case 4:
                    box->SetLocalEulerAngles({0, 0, real(0, 90)});
                    break;
                case 5:
                    box->SetLocalScale({real(0.5f, 1.5f), real(0.5f, 1.5f), 1});
                    break;
                case 6:
                    // One call changes the look of everything under the group, though none of
                    // those boxes is touched itself.
                    group->SetAlpha(real(0, 1));
                    break;
                case 7:
                    // One texel changes a picture that six images share, so every visible one has
                    // to be repainted although no image was edited.
                    texture->SetPixel(pick(8), pick(8), colour());
                    texture->Apply();
                    break;
                }
            }
            s.h.Step();
            painted += s.system().paintedPixelsLastFrame();
            s.ExpectSameAsWhole("seed " + std::to_string(seed) + ", frame " + std::to_string(frame));
            if (changes == 0) {
                EXPECT_EQ(s.system().paintedPixelsLastFrame(), 0) << "nothing changed";
            }
        }
        // The limit is 60 x 160 x 120 = 1152000 pixels. The total falls below it as soon as one
        // frame paints less than the full target.
        EXPECT_LT(painted, 60LL * W * H) << "some frames drew less than the whole screen";
        for (GameObject* go : s.h.host().GetRootGameObjects()) {
            Object::DestroyImmediate(go);
        }
    }
}

// A half-transparent box moves over a still bottom of overlapping boxes;
// now and then a bottom box changes, or the move stops. Every frame shows
// the whole frame, and a still bottom is soon drawn from the store.
TEST(BackingStore, FramesOverAStillBottomShowTheWholeFrame) {
    for (const RenderBanding& banding : Bandings) {
        BandingScope scope(banding);
        Scene s;
        // The floor covers the whole target, so changing its colour later affects the bottom of
        // every pixel.
        RectTransform* floor = s.Box(s.canvas->transform(), {0, 0, W, H}, Color{0.8f, 0.7f, 0.2f, 1});
        s.Box(s.canvas->transform(), {10, 10, 90, 70}, Color{0.2f, 0.3f, 0.9f, 0.6f});
        s.Box(s.canvas->transform(), {50, 30, 100, 80}, Color{0.9f, 0.1f, 0.4f, 0.5f});
        RectTransform* moving = s.Box(s.canvas->transform(), {0, 0, 30, 25}, Color{0.1f, 0.9f, 0.3f, 0.7f});
        bool stored = false;
        for (int frame = 0; frame < 40; ++frame) {
            // Frames 12, 25 and 38 leave the box where it was, and the following frame jumps two
            // steps. At frame 39 it stands at (126.75, 58.5), so its 30 by 25 area stays inside
            // the target throughout.
            if (frame % 13 != 12) {
                moving->SetAnchoredPosition(
                    {3.25f * static_cast<float>(frame), 1.5f * static_cast<float>(frame)});
            }
            if (frame == 20) {
                floor->gameObject()->GetComponent<Graphic>()->SetColor(Color{0.3f, 0.3f, 0.3f, 1});
            }
            s.h.Step();
            stored = stored || s.system().storedStepsLastFrame() > 0;
            if (frame == 20) {
                // The floor lies beneath the other boxes, so nothing kept from before its change
                // may be reused in this frame.
                EXPECT_EQ(s.system().storedStepsLastFrame(), 0u) << "the changed bottom is drawn afresh";
            }
            s.ExpectSameAsWhole(Name(banding) + ", frame " + std::to_string(frame));
        }
        // Frame 39 comes 19 frames after the floor changed, long enough for the bottom to be
        // stored again. The moving box is on top and changes in that frame, so it is not among the
        // four steps.
        EXPECT_EQ(s.system().storedStepsLastFrame(), 4u)
            << Name(banding) << ": the clear and the three still boxes";
        EXPECT_TRUE(stored);
        for (GameObject* go : s.h.host().GetRootGameObjects()) {
            Object::DestroyImmediate(go);
        }
    }
}

} // namespace
} // namespace Corvane::Engine::Testing
