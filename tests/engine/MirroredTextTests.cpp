#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/TextComponent.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

constexpr int Width = 240;
constexpr int Height = 100;

// What a frame shows of the ink (pixels not black): its box in screen
// pixels (origin top left) and the pixels inside it, row by row.
struct Ink {
    int left = Width, top = Height, right = -1, bottom = -1;
    std::vector<Pixel> pixels;
    int width() const { return right - left + 1; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width() + x)]; }
};

Ink InkOf(const RenderTarget& target) {
    Ink ink;
    const auto isInk = [&](int x, int y) {
        const Pixel p = target.GetPixel(x, y);
        return p.r > 24 || p.g > 24 || p.b > 24;
    };
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (isInk(x, y)) {
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    for (int y = ink.top; y <= ink.bottom; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            ink.pixels.push_back(target.GetPixel(x, y));
        }
    }
    return ink;
}

// Whether two inks show the same picture (within a blend's rounding),
// `b` read back to front when `turned`.
bool SamePicture(const Ink& a, const Ink& b, bool turned = false) {
    if (a.width() != b.width() || a.pixels.size() != b.pixels.size() || a.pixels.empty()) {
        return false;
    }
    const int rows = static_cast<int>(a.pixels.size()) / a.width();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Pixel p = a.At(x, y), q = b.At(turned ? a.width() - 1 - x : x, y);
            if (std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8) {
                return false;
            }
        }
    }
    return true;
}

// A strip over the whole screen, scaled by `stripScale` about the screen's
// middle, holding a white text in a box at (10, 20) from its bottom left,
// itself scaled by `textScale` about its own middle, aligned left; one
// frame drawn.
Ink Drawn(const std::string& text, float stripScale, float textScale) {
    HeadlessHarness h{DeviceProfile::ForWindow(Width, Height, 160)};
    h.host().SetClearColor(0, 0, 0);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform* strip = GameObject::Create("Strip", canvas->transform())->rectTransform();
    strip->SetAnchorMin({0, 0});
    strip->SetAnchorMax({1, 1});
    strip->SetSizeDelta({0, 0});
    strip->SetLocalScale({stripScale, 1, 1});
    RectTransform* box = GameObject::Create("Label", strip)->rectTransform();
    box->SetAnchorMin({0, 0});
    box->SetAnchorMax({0, 0});
    box->SetSizeDelta({150, 70});
    box->SetAnchoredPosition({10 + 75, 20 + 35});
    box->SetLocalScale({textScale, 1, 1});
    auto* label = box->gameObject()->AddComponent<TextComponent>();
    label->SetFont(DefaultFonts::Sans());
    label->SetFontSize(22);
    label->SetAlignment(TextAlignmentOptions::Left);
    label->SetText(text);
    h.Step();
    Ink ink = InkOf(h.target());
    Object::DestroyImmediate(canvas);
    return ink;
}

// The ink's lines: the pieces between rows with no ink, each trimmed to its box.
std::vector<Ink> Lines(const Ink& ink) {
    std::vector<Ink> lines;
    const int rows = static_cast<int>(ink.pixels.size()) / std::max(ink.width(), 1);
    const auto blank = [&](int y) {
        for (int x = 0; x < ink.width(); ++x) {
            const Pixel p = ink.At(x, y);
            if (p.r > 24 || p.g > 24 || p.b > 24) {
                return false;
            }
        }
        return true;
    };
    for (int y = 0; y < rows;) {
        if (blank(y)) {
            ++y;
            continue;
        }
        const int first = y;
        while (y < rows && !blank(y)) {
            ++y;
        }
        Ink line;
        line.top = ink.top + first, line.bottom = ink.top + y - 1;
        for (int x = 0; x < ink.width(); ++x) {
            for (int r = first; r < y; ++r) {
                const Pixel p = ink.At(x, r);
                if (p.r > 24 || p.g > 24 || p.b > 24) {
                    line.left = std::min(line.left, ink.left + x),
                    line.right = std::max(line.right, ink.left + x);
                }
            }
        }
        for (int r = first; r < y; ++r) {
            for (int x = line.left; x <= line.right; ++x) {
                line.pixels.push_back(ink.At(x - ink.left, r));
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Text under a mirroring transform reads forward, each line where the
// mirrored layout puts it (a left-aligned paragraph ragged on the left);
// text mirrored twice (a counter-flip) is left alone.
TEST(MirroredText, ReadsForwardLineByLineWhereTheMirroredLayoutPutsIt) {
    struct Case {
        const char* name;
        float stripScale;
        float textScale;
        float axis;  // the screen x the box is mirrored about, when it is
        float shift; // else how far it moves
    };
    const Case cases[] = {
        {"a mirrored parent", -1, 1, Width / 2.0f, 0},
        {"the text itself mirrored", 1, -1, 85, 0},
        // About its middle (85), then the screen's (120).
        {"mirrored twice", -1, -1, 0, 70},
    };
    for (const std::string text : {"Ab 12:05", "Wide first line\nshort 7d"}) {
        const std::vector<Ink> forward = Lines(Drawn(text, 1, 1));
        ASSERT_FALSE(forward.empty());
        ASSERT_FALSE(SamePicture(forward[0], forward[0], true)) << "the text must not read the same turned";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ": " + text);
            const std::vector<Ink> lines = Lines(Drawn(text, c.stripScale, c.textScale));
            ASSERT_EQ(lines.size(), forward.size());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_TRUE(SamePicture(lines[i], forward[i]))
                    << "line " << i << " reads as drawn unmirrored";
                const float left = c.axis > 0 ? 2 * c.axis - 1 - static_cast<float>(forward[i].right)
                                              : static_cast<float>(forward[i].left) + c.shift;
                EXPECT_NEAR(lines[i].left, left, 1) << "line " << i << " stands where its layout puts it";
            }
        }
    }
}

// A line of signs alone (the arrow of a back button) is a picture: the
// mirror turns it to point the other way, as the mirrored layout means.
TEST(MirroredText, ALineOfSignsTurnsWithTheMirrorAsAPictureDoes) {
    for (const std::string sign : {"<", "\u2039 \u2192"}) {
        SCOPED_TRACE(sign);
        const Ink forward = Drawn(sign, 1, 1);
        ASSERT_FALSE(SamePicture(forward, forward, true));
        EXPECT_TRUE(SamePicture(Drawn(sign, -1, 1), forward, true));
    }
}

} // namespace
} // namespace Corvane::Engine::Testing
