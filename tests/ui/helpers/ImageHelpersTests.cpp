/*
 * Checks the image helpers by computing small pictures and numbers whose right result can be
 * worked out by hand. The texture tests paint a source pixel by pixel, scale it down and compare
 * colour, total darkness or line positions with the source. The radius tests first check the bare
 * formulas, then the same numbers through a real sliced image and a tween. The rest covers the
 * shared curves and the conversion of a world point into a parent's units.
 */
#include "ScreensTestSupport.h"
#include "base/Exceptions.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "ui/helpers/Curves.h"
#include "ui/helpers/ImageUtils.h"
#include "ui/helpers/RectTransformUtils.h"
#include "ui/helpers/TextureHelper.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Corvane;
namespace Img = Tallyrun::UI::ImageUtils;

TEST(GridTexture, ACellWithOpaqueStripsAlongTheTopAndRight) {
    const auto texture = Tallyrun::UI::TextureHelper::CreateGridTexture(8, 2);
    // The side is the cell plus one strip, 8 + 2 = 10. One strip per axis is enough, because with
    // Repeat the next tile's cell starts right after it and the lines close up.
    ASSERT_EQ(texture->width(), 10);
    ASSERT_EQ(texture->height(), 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool strip = y >= 8 || x >= 8;
            EXPECT_EQ(texture->GetPixel(x, y).a, strip ? 1.0f : 0.0f) << x << "," << y;
        }
    }
    EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Repeat);
    EXPECT_EQ(texture->filterMode(), Engine::FilterMode::Point);
    // The pixels are applied once, after all of them are written, and not once per pixel.
    EXPECT_EQ(texture->applyCount(), 1);
    // Cell and strip of 0 would make a texture with no side at all.
    EXPECT_THROW(Tallyrun::UI::TextureHelper::CreateGridTexture(0, 0), Base::ArgumentOutOfRangeException);
}

// Averaged down at any ratio, a picture of dark lines one pixel wide still
// shows every line, darker than its ground, and keeps its mean colour.
TEST(Downscaled, EveryThinLineShowsAndTheMeanColourStays) {
    struct Case {
        int From, To;
    };
    // The ratios are 2.048, exactly 2, 1.024 and 1, so lines fall both on and between target
    // pixels, and an unchanged width is accepted too.
    for (const Case c : {Case{512, 250}, Case{512, 256}, Case{256, 250}, Case{300, 300}}) {
        SCOPED_TRACE(std::to_string(c.From) + " to " + std::to_string(c.To));
        auto source = Engine::Texture2D::Create(c.From, 4, Engine::TextureFormat::RGBA32, 1, false);
        double sourceInk = 0;
        for (int x = 0; x < c.From; ++x) {
            const bool line = x % 7 == 3;
            // A line column is 4 rows of full darkness, hence 4 units of ink.
            sourceInk += line ? 4 : 0;
            for (int y = 0; y < 4; ++y) {
                source->SetPixel(x, y, line ? Engine::Color::black() : Engine::Color::white());
            }
        }
        const auto scaled = Tallyrun::UI::TextureHelper::Downscaled(*source, c.To, 2);
        ASSERT_EQ(scaled->width(), c.To);
        ASSERT_EQ(scaled->height(), 2);
        EXPECT_EQ(scaled->filterMode(), Engine::FilterMode::Point);
        double ink = 0;
        for (int x = 0; x < c.To; ++x) {
            // The target has 2 rows, both alike, so row 0 counts twice.
            ink += 2 * (1 - scaled->GetPixel(x, 0).r);
        }
        const double ratio = static_cast<double>(c.From) / c.To;
        // A target pixel stands for ratio source columns and 4 / 2 = 2 source rows, so multiplying
        // by both gives source units. From 512 to 256 a line half fills one column: 2 rows x 0.5 x
        // 2 x 2 = 4, the ink it had.
        EXPECT_NEAR(ink * ratio * 2, sourceInk, sourceInk * 0.02) << "as much ink, spread over fewer pixels";
        for (int line = 3; line < c.From; line += 7) {
            const int at = static_cast<int>((line + 0.5) / ratio);
            float darkest = 0;
            for (int x = std::max(at - 1, 0); x <= std::min(at + 1, c.To - 1); ++x) {
                darkest = std::max(darkest, 1 - scaled->GetPixel(x, 1).r);
            }
            EXPECT_GT(darkest, 0.2f) << "the line at " << line;
        }
    }
}

// A board's picture: white cells and grey grid lines one pixel wide every
// 41 1/3 pixels across and down, as a phone draws them; a dark dot in a cell.
// Averaged down to two thirds, every line falls once, one pixel of its own
// colour, wherever it lands between the target's pixels; the cells stay white.
TEST(Downscaled, AGridsLinesShowOncePixelWideAtOneStrength) {
    const Engine::Color grid = Engine::Color::FromBytes(0xD5, 0xDA, 0xE1);
    constexpr int From = 372;
    constexpr int To = 250;
    // Three cells take 3 x 41 1/3 = 124 pixels, so the pattern repeats every 124 with whole-pixel
    // lines at 41, 82 and 123. The last one is at 371, the picture's edge.
    const auto isLine = [](int at) { return at % 124 == 41 || at % 124 == 82 || at % 124 == 123; };
    auto source = Engine::Texture2D::Create(From, From, Engine::TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < From; ++y) {
        for (int x = 0; x < From; ++x) {
            source->SetPixel(x, y, isLine(x) || isLine(y) ? grid : Engine::Color::white());
        }
    }
    for (int y = 15; y < 25; ++y) {
        for (int x = 15; x < 25; ++x) {
            source->SetPixel(x, y, Engine::Color::black());
        }
    }
    const auto scaled = Tallyrun::UI::TextureHelper::Downscaled(*source, To, To, grid);
    // The target pixel that holds the middle of a source line: 41.5 x 250 / 372 = 27.9, so pixel
    // 27.
    const auto at = [&](int line) { return static_cast<int>((line + 0.5) * To / From); };
    std::vector<bool> lineAt(To);
    for (int line = 0; line < From; ++line) {
        if (isLine(line)) {
            lineAt[static_cast<std::size_t>(at(line))] = true;
        }
    }
    // The dot covers source pixels 15 to 24, about 10 to 17 in the target. Starting at 40 keeps
    // it, and the first line at 27, out of the exact comparison.
    for (int y = 40; y < To; ++y) {
        for (int x = 40; x < To; ++x) {
            const Engine::Color c = scaled->GetPixel(x, y);
            const bool line = lineAt[static_cast<std::size_t>(x)] || lineAt[static_cast<std::size_t>(y)];
            const Engine::Color expected = line ? grid : Engine::Color::white();
            // The tolerance is half a step of an 8-bit channel, so the colour must be right after
            // rounding. ASSERT stops at the first wrong pixel instead of reporting thousands.
            ASSERT_NEAR(c.r, expected.r, 0.5f / 255) << x << "," << y;
            ASSERT_NEAR(c.b, expected.b, 0.5f / 255) << x << "," << y;
        }
    }
    EXPECT_LT(scaled->GetPixel(13, 13).r, 0.5f) << "the dot is averaged down as before";
    // Without the grid's colour the lines are averaged with the rest.
    const auto averaged = Tallyrun::UI::TextureHelper::Downscaled(*source, To, To);
    EXPECT_GT(averaged->GetPixel(at(41), 100).r, grid.r + 0.02f);
}

// The same stroke by the middle of every cell of such a grid (a digit's
// stem, three pixels wide) comes out as heavy in every cell (within the
// half pixel by which the cells' middles differ), where a uniform step puts
// each cell at its own phase and the stem falls in one pixel in one cell,
// across two in the next.
TEST(Downscaled, TheSameStrokeInEveryCellComesOutTheSame) {
    const Engine::Color grid = Engine::Color::FromBytes(0xD5, 0xDA, 0xE1);
    constexpr int From = 372;
    constexpr int To = 137;
    // Nine cells between eight lines, 41 1/3 pixels apart.
    std::vector<int> starts{0}, ends;
    for (int k = 1; k < 9; ++k) {
        ends.push_back(k * From / 9);
        starts.push_back(k * From / 9 + 1);
    }
    ends.push_back(From);
    auto source = Engine::Texture2D::Create(From, 1, Engine::TextureFormat::RGBA32, 1, false);
    for (int x = 0; x < From; ++x) {
        source->SetPixel(x, 0, Engine::Color::white());
    }
    for (std::size_t k = 0; k < starts.size(); ++k) {
        if (k > 0) {
            source->SetPixel(starts[k] - 1, 0, grid);
        }
        const int middle = (starts[k] + ends[k]) / 2;
        // The stem is 3 pixels wide and the ratio is 372 / 137, about 2.7, so it is barely wider
        // than one target pixel. That makes its darkness depend strongly on where it falls.
        for (int x = middle + 3; x < middle + 6; ++x) {
            source->SetPixel(x, 0, Engine::Color::black());
        }
    }
    const auto scaled = Tallyrun::UI::TextureHelper::Downscaled(*source, To, 1, grid);
    std::vector<float> darkest;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        float dark = 0;
        // The + 1 and the open end leave out the target pixels of the grid lines: the first cell
        // is searched from 1 to 14, the second from 16 to 29, and 15 holds the line between them.
        for (int x = starts[k] * To / From + 1; x < ends[k] * To / From; ++x) {
            dark = std::max(dark, 1 - scaled->GetPixel(x, 0).r);
        }
        darkest.push_back(dark);
    }
    const auto [lightest, heaviest] = std::ranges::minmax(darkest);
    // Averaged at one step, the stroke's darkest pixel ran from 0.58 to 1.
    EXPECT_LE(heaviest - lightest, 0.15f) << "as heavy in every cell";
}

TEST(Downscaled, ATransparentPixelLendsNoColourAndSizesOutsideTheSourceThrow) {
    auto source = Engine::Texture2D::Create(2, 1, Engine::TextureFormat::RGBA32, 1, false);
    source->SetPixel(0, 0, Engine::Color::red());
    source->SetPixel(1, 0, Engine::Color(0, 1, 0, 0));
    // Colours are weighted by alpha. The clear green pixel only halves the alpha; an unweighted
    // mean would give 0.5 red and 0.5 green.
    const Engine::Color mixed = Tallyrun::UI::TextureHelper::Downscaled(*source, 1, 1)->GetPixel(0, 0);
    EXPECT_NEAR(mixed.r, 1, 0.01f);
    EXPECT_NEAR(mixed.g, 0, 0.01f);
    EXPECT_NEAR(mixed.a, 0.5f, 0.01f);
    // The source is 2 x 1, so these are a zero and a too large value for each side. Equal sizes
    // are allowed.
    for (const auto& [width, height] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 2}}) {
        EXPECT_THROW(Tallyrun::UI::TextureHelper::Downscaled(*source, width, height),
                     Base::ArgumentOutOfRangeException)
            << width << " x " << height;
    }
    // DXT1 stores blocks and not single pixels, so it is refused with a different exception,
    // although 2 x 2 would be a valid size.
    auto compressed = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::DXT1, 1, false);
    EXPECT_THROW(Tallyrun::UI::TextureHelper::Downscaled(*compressed, 2, 2), Base::ArgumentException);
}

TEST(Radius, TheMultiplierFormulasAndTheirFloors) {
    // Border 20 px at 100 px per unit.
    EXPECT_FLOAT_EQ(Img::RadiusToPixelsPerUnitMultiplier(4, 20, 100), 5);
    EXPECT_FLOAT_EQ(Img::RadiusToPixelsPerUnitMultiplier(0.2f, 20, 100),
                    Img::RadiusToPixelsPerUnitMultiplier(0.5f, 20, 100));
    EXPECT_FLOAT_EQ(Img::RadiusToPixelsPerUnitMultiplier(0.2f, 20, 100), 40);
    EXPECT_FLOAT_EQ(Img::RadiusToPixelsPerUnitMultiplier(4, 20, 200), 2.5f);
    // The inverse has a floor as well: a multiplier of 0 gives the finite 2000, the same as 20 /
    // 0.01.
    EXPECT_FLOAT_EQ(Img::PixelsPerUnitMultiplierToRadius(0, 20, 100), 2000);
    EXPECT_FLOAT_EQ(Img::PixelsPerUnitMultiplierToRadius(5, 20, 100), 4);
}

class ImageRadius : public Tallyrun::Testing::ScreensTest {
protected:
    Engine::Image* Rounded() {
        auto texture = Engine::Texture2D::Create(64, 64, Engine::TextureFormat::RGBA32, 1, false);
        auto* image = Node("Selection")->AddComponent<Engine::Image>();
        // Border 20 and 100 pixels per unit repeat the numbers of the formula test, so radius 4
        // must again give 5. The 64 pixel sprite keeps 24 pixels between its borders to stretch.
        image->SetSprite(
            Engine::Sprite::Create(texture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {20, 20, 20, 20}));
        image->SetType(Engine::Image::Type::Sliced);
        return image;
    }
};

TEST_F(ImageRadius, SetAndGetGoThroughTheSpritesBorder) {
    Engine::Image* image = Rounded();
    Img::SetRadius(*image, 4);
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 5);
    EXPECT_FLOAT_EQ(Img::GetRadius(*image), 4);
    Img::SetRadius(*image, 0.2f);
    EXPECT_FLOAT_EQ(image->pixelsPerUnitMultiplier(), 40);
}

TEST_F(ImageRadius, DORadiusTweensToTheEndAndStopsWithItsId) {
    Engine::Image* image = Rounded();
    Img::SetRadius(*image, 2);
    Img::DORadius(*image, 10, 0.5f);
    // 10 x 0.025 s is half of the 0.5 s, so the radius is strictly between the ends. The 20 frames
    // below run well past the finish.
    Frames(10, 0.025f);
    const float midway = Img::GetRadius(*image);
    EXPECT_GT(midway, 2);
    EXPECT_LT(midway, 10);
    Frames(20, 0.025f);
    EXPECT_NEAR(Img::GetRadius(*image), 10, 1e-4);

    Img::DORadius(*image, 2, 0.5f);
    Frames(2, 0.025f);
    // The tween's id is the image's address, so a caller can stop it without keeping a handle. A
    // count of 1 means that only the new tween is found; the finished one is no longer there.
    EXPECT_EQ(Engine::Tweens::KillId(Engine::TweenId(static_cast<const void*>(image))), 1);
}

TEST(SharedCurves, FollowTheirControlPoints) {
    namespace C = Tallyrun::UI::Curves;
    // The accessors return references to shared pointers, which is what allows taking their
    // addresses here. Default() hands out the same curve object on repeated calls, as the last
    // check shows.
    for (const auto* curve : {&C::Default(), &C::EaseBoth(), &C::EaseIn(), &C::EaseOut()}) {
        EXPECT_NEAR((*curve)->Evaluate(0), 0, 1e-5);
        EXPECT_NEAR((*curve)->Evaluate(1), 1, 1e-5);
    }
    EXPECT_NEAR(C::Default()->Evaluate(0.5f), 0.8024f, 1e-3);
    EXPECT_NEAR(C::EaseBoth()->Evaluate(0.3f) + C::EaseBoth()->Evaluate(0.7f), 1, 1e-4);
    EXPECT_LT(C::EaseIn()->Evaluate(0.5f), 0.5f);
    EXPECT_GT(C::EaseOut()->Evaluate(0.5f), 0.5f);
    EXPECT_EQ(C::Default().get(), C::Default().get());
}

class WorldToAnchor : public Tallyrun::Testing::ScreensTest {};

TEST_F(WorldToAnchor, APointOnAScaledCanvasComesBackInTheParentsUnits) {
    Engine::GameObject* canvas = Node("Canvas");
    canvas->transform()->SetLocalScale(Engine::Vector3{2, 2, 1});
    Engine::GameObject* parent = Node("Board", canvas->transform());
    parent->transform()->SetPosition({100, 200, 0});
    // The offset from the parent is (40, 60) in world units; divided by the canvas scale of 2 it
    // is (20, 30). A result of (40, 60) would mean that the scale was ignored.
    const Engine::Vector2 local =
        Tallyrun::UI::RectTransformUtils::WorldToAnchorPos({140, 260, 0}, *parent->rectTransform());
    EXPECT_FLOAT_EQ(local.x, 20);
    EXPECT_FLOAT_EQ(local.y, 30);

    // A world point off the canvas plane is seen along the screen's depth.
    const Engine::Vector2 deep =
        Tallyrun::UI::RectTransformUtils::WorldToAnchorPos({140, 260, 50}, *parent->rectTransform());
    EXPECT_FLOAT_EQ(deep.x, 20);
    EXPECT_FLOAT_EQ(deep.y, 30);
}

} // namespace
