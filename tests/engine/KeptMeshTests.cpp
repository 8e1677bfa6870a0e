// The canvas keeps a graphic's mesh between frames while nothing it is made
// of changes. Each change below must show on the frame after a still one:
// a setter that forgot to report would leave the kept mesh on the screen.

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/render/Mask.h"
#include "engine/render/RectMask2D.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/Text.h"
#include "support/PlaceRect.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

// The cases keep to the left 80 columns of these 160, which leaves the right edge free for
// Background() to read.
constexpr int W = 160;
constexpr int H = 120;

// Every texel has the same colour, so the pixels inside a drawn sprite don't depend on scaling or
// filtering. Each call makes a new texture, so swapping two of these sprites swaps the texture
// too.
std::shared_ptr<Sprite> SolidSprite(Color c) {
    auto t = Texture2D::Create(4, 4, TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            t->SetPixel(x, y, c);
        }
    }
    t->Apply();
    return Sprite::Create(t, {0, 0, 4, 4});
}

struct Scene {
    // Declared before canvas and initialised first, so the host exists when the constructor sets
    // the clear colour and creates the canvas. Each Scene has its own harness, and nothing drawn
    // for one case carries over to the next.
    HeadlessHarness h{DeviceProfile::ForWindow(W, H, 160)};
    Canvas* canvas;
    Scene() {
        // Differs from the red, blue and white the cases draw with, so bare background can't be
        // taken for a graphic.
        h.host().SetClearColor(0.1f, 0.2f, 0.3f);
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    // A node placed in its parent's space, origin bottom left.
    RectTransform* Node(Transform* parent, Rect r) {
        // A null parent stands for the canvas itself.
        return Tests::PlaceRect(
            GameObject::Create("Node", parent ? parent : canvas->transform())->rectTransform(), r);
    }
    Graphic* Box(Transform* parent, Rect r, Color c) {
        Graphic* g = Node(parent, r)->gameObject()->AddComponent<Graphic>();
        g->SetColor(c);
        return g;
    }
    // Reads row by row from the top. Two calls with the same rect give the same order, so their
    // results can be compared element by element.
    std::vector<Pixel> Pixels(const PixelRect& r) {
        std::vector<Pixel> out;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                out.push_back(h.target().GetPixel(x, y));
            }
        }
        return out;
    }
    // The bottom right corner of the screen, read from the target instead of computed from the
    // clear colour, so rounding to bytes can't cause a mismatch.
    Pixel Background() { return h.target().GetPixel(W - 1, H - 1); }
};

constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};

// A case works in two stages: build sets up the scene at once, and the function it returns makes
// the change later, when the test has seen a still frame. That function holds pointers into the
// scene, so it must not be called after the Scene is gone.
struct Case {
    const char* name;
    // Builds what the case draws (in the bottom left 80 × 60 of the screen,
    // origin bottom left) and answers the change.
    std::function<std::function<void()>(Scene&)> build;
    // Screen pixels (origin top left) where the change shows.
    PixelRect probe;
    // Every probed pixel afterwards: blue, red, the background, or (none)
    // anything but what they showed before.
    std::optional<Pixel> expected;
    // Takes precedence over expected. It is a separate flag because the background colour is read
    // from the running scene and is not known when the table is built.
    bool background = false;
};

// Pixels (10..30, 10..30) from the bottom left, on the screen.
constexpr PixelRect Probe{14, H - 26, 12, 12};

// Built once, on the first call. Most boxes cover 10 to 30 both ways, and Probe covers 14 to 25:
// columns 14 to 25, and rows 94 to 105 from the top, which are 25 down to 14 from the bottom. The
// margin of 4 keeps the boxes' edges out of exact colour checks.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"colour",
         [](Scene& s) {
             Graphic* g = s.Box(nullptr, {10, 10, 20, 20}, Color::red());
             return [g] { g->SetColor(Color::blue()); };
         },
         Probe, Blue},
        {"material colour",
         [](Scene& s) {
             // White, so that the material alone decides the colour on screen.
             Graphic* g = s.Box(nullptr, {10, 10, 20, 20}, Color::white());
             auto m = Material::Create();
             m->SetColor(Color::red());
             g->SetMaterial(m);
             // Only the material is touched here, not the graphic, so the change has to find its
             // way to the graphics that use it. The lambda keeps its own copy of m.
             return [m] { m->SetColor(Color::blue()); };
         },
         Probe, Blue},
        {"new material",
         [](Scene& s) {
             Graphic* g = s.Box(nullptr, {10, 10, 20, 20}, Color::white());
             // The material is created inside the change, so the still frames are painted without
             // it.
             return [g] {
                 auto m = Material::Create();
                 m->SetColor(Color::blue());
                 g->SetMaterial(m);
             };
         },
         Probe, Blue},
        {"cross-fade at once",
         [](Scene& s) {
             Graphic* g = s.Box(nullptr, {10, 10, 20, 20}, Color::white());
             // With a duration of 0 the target colour must be there on the very next frame, with
             // no steps between.
             return [g] { g->CrossFadeColor(Color::blue(), 0, false, true); };
         },
         Probe, Blue},
        {"canvas group alpha",
         [](Scene& s) {
             RectTransform* group = s.Node(nullptr, {0, 0, 80, 60});
             CanvasGroup* cg = group->gameObject()->AddComponent<CanvasGroup>();
             s.Box(group, {10, 10, 20, 20}, Color::red());
             // The group has no graphic of its own; what must disappear is the mesh of the box
             // below it.
             return [cg] { cg->SetAlpha(0); };
         },
         Probe, std::nullopt, true},
        {"sprite",
         [](Scene& s) {
             Image* image = s.Node(nullptr, {10, 10, 20, 20})->gameObject()->AddComponent<Image>();
             image->SetSprite(SolidSprite(Color::red()));
             return [image] { image->SetSprite(SolidSprite(Color::blue())); };
         },
         Probe, Blue},
        {"override sprite",
         [](Scene& s) {
             Image* image = s.Node(nullptr, {10, 10, 20, 20})->gameObject()->AddComponent<Image>();
             image->SetSprite(SolidSprite(Color::red()));
             // The red sprite stays set; the override has to win over it.
             return [image] { image->SetOverrideSprite(SolidSprite(Color::blue())); };
         },
         Probe, Blue},
        {"fill amount",
         [](Scene& s) {
             Image* image = s.Node(nullptr, {10, 10, 20, 20})->gameObject()->AddComponent<Image>();
             image->SetColor(Color::red());
             image->SetType(Image::Type::Filled);
             // At a fill of 0 nothing is left of the image, so the background must show rather
             // than the last mesh.
             return [image] { image->SetFillAmount(0); };
         },
         Probe, std::nullopt, true},
        {"text",
         [](Scene& s) {
             // The three text cases probe the whole 60 × 30 node: rows 80 to 109 from the top are
             // 39 down to 10 from the bottom. Glyphs mix covered, bare and partly covered pixels,
             // so no single colour can be expected and the test asks only that something differs.
             Text* text = s.Node(nullptr, {10, 10, 60, 30})->gameObject()->AddComponent<Text>();
             text->SetFont(DefaultFonts::Sans());
             text->SetFontSize(24);
             text->SetColor(Color::red());
             text->SetText("");
             return [text] { text->SetText("MMM"); };
         },
         {10, H - 40, 60, 30},
         std::nullopt},
        {"text colour",
         [](Scene& s) {
             Text* text = s.Node(nullptr, {10, 10, 60, 30})->gameObject()->AddComponent<Text>();
             text->SetFont(DefaultFonts::Sans());
             text->SetFontSize(24);
             text->SetColor(Color::red());
             text->SetText("MMM");
             return [text] { text->SetColor(Color::blue()); };
         },
         {10, H - 40, 60, 30},
         std::nullopt},
        {"text size",
         [](Scene& s) {
             Text* text = s.Node(nullptr, {10, 10, 60, 30})->gameObject()->AddComponent<Text>();
             text->SetFont(DefaultFonts::Sans());
             text->SetFontSize(12);
             text->SetText("MMM");
             // The string and colour stay as they were; only the glyphs' size doubles, from 12 to
             // 24.
             return [text] { text->SetFontSize(24); };
         },
         {10, H - 40, 60, 30},
         std::nullopt},
        {"move",
         [](Scene& s) {
             Graphic* g = s.Box(nullptr, {10, 10, 20, 20}, Color::red());
             return [g] { g->rectTransform()->SetAnchoredPosition({50, 10}); };
         },
         Probe, std::nullopt, true},
        {"parent moves",
         [](Scene& s) {
             RectTransform* parent = s.Node(nullptr, {0, 0, 80, 60});
             s.Box(parent, {10, 10, 20, 20}, Color::red());
             // The box's own position in its parent is unchanged, so the change has to reach it
             // from above.
             return [parent] { parent->SetAnchoredPosition({40, 0}); };
         },
         Probe, std::nullopt, true},
        {"parent scales",
         [](Scene& s) {
             RectTransform* parent = s.Node(nullptr, {0, 0, 80, 60});
             s.Box(parent, {10, 10, 20, 20}, Color::red());
             // At a tenth of the scale the box is 20 × 0.1 = 2 pixels wide, too small to fill the
             // probe, and it must also have left it.
             return [parent] { parent->SetLocalScale({0.1f, 0.1f, 1}); };
         },
         Probe, std::nullopt, true},
        {"resize",
         [](Scene& s) {
             Graphic* g = s.Box(nullptr, {10, 10, 20, 20}, Color::red());
             // The box keeps its corner at 10, so at 2 × 2 it ends at 12, short of the probe's
             // first column at 14.
             return [g] { g->rectTransform()->SetSizeDelta({2, 2}); };
         },
         Probe, std::nullopt, true},
        {"graphic disabled",
         [](Scene& s) {
             Graphic* g = s.Box(nullptr, {10, 10, 20, 20}, Color::red());
             return [g] { g->SetEnabled(false); };
         },
         Probe, std::nullopt, true},
        {"graphic enabled",
         [](Scene& s) {
             Graphic* g = s.Box(nullptr, {10, 10, 20, 20}, Color::blue());
             // Disabled before the first frame, so there is no earlier mesh to fall back on:
             // enabling has to bring about the first one.
             g->SetEnabled(false);
             return [g] { g->SetEnabled(true); };
         },
         Probe, Blue},
        {"object deactivated",
         [](Scene& s) {
             Graphic* g = s.Box(nullptr, {10, 10, 20, 20}, Color::red());
             return [g] { g->gameObject()->SetActive(false); };
         },
         Probe, std::nullopt, true},
        {"drawn over",
         [](Scene& s) {
             s.Box(nullptr, {10, 10, 20, 20}, Color::red());
             Graphic* top = s.Box(nullptr, {10, 10, 20, 20}, Color::blue());
             // Later siblings are painted over earlier ones. Both boxes keep their shape and
             // colour and only the order changes, which uncovers the red one.
             return [top] { top->transform()->SetAsFirstSibling(); };
         },
         Probe, Red},
        {"rect mask shrinks",
         [](Scene& s) {
             RectTransform* mask = s.Node(nullptr, {0, 0, 80, 60});
             mask->gameObject()->AddComponent<RectMask2D>();
             s.Box(mask, {10, 10, 20, 20}, Color::red());
             // At 5 × 5 the mask no longer reaches the box, although nothing about the box itself
             // has changed.
             return [mask] { mask->SetSizeDelta({5, 5}); };
         },
         Probe, std::nullopt, true},
        {"rect mask disabled",
         [](Scene& s) {
             // The opposite start: the mask ends at 5 and the box begins at 10, so the box is
             // clipped away entirely until the mask is disabled.
             RectTransform* mask = s.Node(nullptr, {0, 0, 5, 5});
             RectMask2D* m = mask->gameObject()->AddComponent<RectMask2D>();
             s.Box(mask, {10, 10, 20, 20}, Color::blue());
             return [m] { m->SetEnabled(false); };
         },
         Probe, Blue},
        {"shape mask's shape",
         [](Scene& s) {
             Graphic* shape = s.Box(nullptr, {0, 0, 80, 60}, Color::white());
             shape->gameObject()->AddComponent<Mask>();
             s.Box(shape->transform(), {10, 10, 20, 20}, Color::red());
             // The masked box is shown only where the shape is drawn. With alpha 0 the shape
             // leaves nothing, so the red box must go along with it.
             return [shape] { shape->SetColor({1, 1, 1, 0}); };
         },
         Probe, std::nullopt, true},
    };
    return cases;
}

TEST(KeptMeshTest, AChangeAfterAStillFrameShows) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Scene s;
        // Declared after s, so the change is destroyed before the scene it points into.
        const std::function<void()> change = c.build(s);
        s.h.Step();
        // The first step paints the scene; the second has nothing new to paint, which is what
        // makes it the still frame.
        s.h.Step();
        CanvasSystem& system = *CanvasSystem::Current();
        // Without this check a canvas that repainted everything each frame would pass every case.
        // Being an ASSERT, it ends the whole test, so the cases after a failing one don't run.
        ASSERT_EQ(system.paintedPixelsLastFrame(), 0) << "a still frame";
        const std::vector<Pixel> before = s.Pixels(c.probe);
        change();
        s.h.Step();
        // Tells a change that was never reported, which paints nothing, from one that was painted
        // with the wrong result.
        EXPECT_GT(system.paintedPixelsLastFrame(), 0);
        const std::vector<Pixel> after = s.Pixels(c.probe);
        if (c.expected || c.background) {
            const Pixel want = c.background ? s.Background() : *c.expected;
            // Every probed pixel has to match, which for Probe means 12 × 12 = 144. The
            // dereference is reached only without the background flag, and then the condition
            // above guarantees a value.
            EXPECT_EQ(std::count(after.begin(), after.end(), want), static_cast<long>(after.size()));
        } else {
            EXPECT_NE(after, before);
        }
    }
}

TEST(KeptMeshTest, ACrossFadeShowsOnEveryFrameUntilItEnds) {
    Scene s;
    Graphic* g = s.Box(nullptr, {10, 10, 20, 20}, Color::white());
    s.h.Step();
    s.h.Step();
    g->CrossFadeColor(Color::blue(), 1.0f, false, true);
    std::vector<Pixel> seen;
    // The fade lasts one second, 60 frames, so 80 frames leave 20 in which the final colour must
    // hold.
    for (int frame = 0; frame < 80; ++frame) {
        s.h.Step();
        // A pixel well inside the box, which covers columns 10 to 30.
        seen.push_back(s.h.target().GetPixel(20, H - 20));
    }
    EXPECT_EQ(seen.back(), Blue);
    int steps = 0;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // Counts the frames that differ from the one before. Frames after the fade has ended are
        // equal and add nothing, so the 20 spare ones can't raise the count.
        steps += seen[i] != seen[i - 1] ? 1 : 0;
    }
    // Red and green fall from 255 to 0; spread evenly over 60 frames that is about 4 levels a
    // frame, enough to change the pixel nearly each time. A mesh kept during the fade would give
    // far fewer steps.
    EXPECT_GT(steps, 30) << "a step on most of its 60 frames";
}

} // namespace
} // namespace Corvane::Engine::Testing
