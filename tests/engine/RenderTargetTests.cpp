#include "base/Exceptions.h"
#include "engine/RenderTarget.h"
#include "engine/TextureImage.h"
#include "engine/VertexHelper.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

std::vector<TargetVertex> Quad(float x0, float y0, float x1, float y1, std::uint8_t r, std::uint8_t g,
                               std::uint8_t b) {
    return {{x0, y0, r, g, b, 255, 0, 0},
            {x0, y1, r, g, b, 255, 0, 1},
            {x1, y1, r, g, b, 255, 1, 1},
            {x1, y0, r, g, b, 255, 1, 0}};
}
const std::vector<int> QuadIndices = {0, 1, 2, 2, 3, 0};

// A 2×2 image stretched over a 20×20 square: each texel covers a quarter,
// tinted by the vertex colour, its alpha blended over the background.
TEST(RenderTargetTexture, DrawsTintedTexelsAndUploadsChanges) {
    auto target = RenderTarget::CreateOffscreen(20, 20);
    target->Clear(0, 0, 0);
    auto image = std::make_shared<TextureImage>(2, 2);
    auto px = image->pixels();
    px[0] = 0xFFFFFFFF; // top left: opaque white
    px[1] = 0xFF00FF00; // top right: green
    px[2] = 0x80FFFFFF; // bottom left: half-transparent white
    px[3] = 0x00FFFFFF; // bottom right: transparent
    image->MarkChanged();
    target->DrawGeometry(image.get(), Quad(0, 0, 20, 20, 255, 0, 0), QuadIndices);
    EXPECT_EQ(target->GetPixel(5, 5), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(target->GetPixel(15, 5), (Pixel{0, 0, 0, 255}));
    EXPECT_NEAR(target->GetPixel(5, 15).r, 128, 2);
    EXPECT_EQ(target->GetPixel(15, 15), (Pixel{0, 0, 0, 255}));

    px[3] = 0xFFFFFFFF;
    image->MarkChanged();
    target->DrawGeometry(image.get(), Quad(0, 0, 20, 20, 0, 0, 255), QuadIndices);
    EXPECT_EQ(target->GetPixel(15, 15), (Pixel{0, 0, 255, 255}));

    image.reset(); // the target drops its copy; drawing goes on
    target->DrawGeometry(nullptr, Quad(0, 0, 20, 20, 9, 9, 9), QuadIndices);
    EXPECT_EQ(target->GetPixel(15, 15), (Pixel{9, 9, 9, 255}));
    EXPECT_THROW(TextureImage(0, 4), Base::ArgumentOutOfRangeException);
}

TEST(VertexHelperSegments, SplitWhereTheTextureChanges) {
    auto a = std::make_shared<TextureImage>(1, 1);
    VertexHelper vh;
    const UIVertex quad[4] = {};
    vh.AddQuad(quad);
    vh.SetTexture(a);
    vh.AddQuad(quad);
    vh.AddQuad(quad);
    vh.SetTexture(nullptr);
    vh.SetTexture(a); // replaces the empty run's texture
    vh.AddQuad(quad);
    const auto segments = vh.Segments();
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].texture, nullptr);
    EXPECT_EQ(segments[0].indexCount, 6);
    EXPECT_EQ(segments[1].texture, a);
    EXPECT_EQ(segments[1].firstIndex, 6);
    EXPECT_EQ(segments[1].indexCount, 12);
    EXPECT_EQ(segments[2].texture, a);
    EXPECT_EQ(segments[2].firstIndex, 18);
}

} // namespace
} // namespace Corvane::Engine::Testing
