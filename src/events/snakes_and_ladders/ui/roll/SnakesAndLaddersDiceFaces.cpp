/*
 * Draws the six faces of a die pixel by pixel into square textures and arranges them as the frames
 * of a roll. Face paints a rounded body, then lays the pips over it from a grid table. Sheet only
 * reorders the shared pointers it is given, so its frames add no textures.
 */
#include "events/snakes_and_ladders/ui/roll/SnakesAndLaddersDiceFaces.h"

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersDiceFaces {

namespace {

constexpr Engine::Color Body = Engine::Color::FromBytes(0xFA, 0xF7, 0xF0);
constexpr Engine::Color Pip = Engine::Color::FromBytes(0x1E, 0x2A, 0x4A);

// Pip centres on a 3 × 3 grid (column, row) for each face.
struct FacePips {
    int Count;
    std::array<std::pair<int, int>, 6> At;
};
// Indexed by face - 1. Unused places in `At` are (0, 0), itself a valid grid spot, so loops must
// stop at Count.
constexpr std::array<FacePips, 6> PipsTable{{
    {1, {{{1, 1}}}},
    {2, {{{0, 0}, {2, 2}}}},
    {3, {{{0, 0}, {1, 1}, {2, 2}}}},
    {4, {{{0, 0}, {2, 0}, {0, 2}, {2, 2}}}},
    {5, {{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}}},
    {6, {{{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}}},
}};

std::shared_ptr<Engine::Sprite> Face(int face, int size) {
    auto texture = Engine::Texture2D::Create(size, size, Engine::TextureFormat::RGBA32, 1, false);
    // All proportions follow the size: at 100 the corner radius is 18, the pip radius 9, and the
    // pips are centred on 22, 50 and 78.
    const float corner = static_cast<float>(size) * 0.18f;
    const float radius = static_cast<float>(size) * 0.09f;
    const float step = static_cast<float>(size) * 0.28f;
    const float centre = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // A rounded square: outside its corners' circles is clear.
            const float dx = std::max({corner - px, px - (static_cast<float>(size) - corner), 0.0f});
            const float dy = std::max({corner - py, py - (static_cast<float>(size) - corner), 0.0f});
            // Away from the corners dx or dy is 0 and the test passes. At size 100 the first pixel
            // has both at 17.5, and 612.5 exceeds 324, so it stays clear.
            Engine::Color color = dx * dx + dy * dy <= corner * corner ? Body : Engine::Color{0, 0, 0, 0};
            const FacePips& pips = PipsTable[static_cast<std::size_t>(face - 1)];
            for (int i = 0; i < pips.Count; ++i) {
                const auto [column, row] = pips.At[static_cast<std::size_t>(i)];
                const float cx = centre + step * static_cast<float>(column - 1) - px;
                const float cy = centre + step * static_cast<float>(row - 1) - py;
                if (cx * cx + cy * cy <= radius * radius) {
                    color = Pip;
                }
            }
            texture->SetPixel(x, y, color);
        }
    }
    texture->Apply();
    const auto side = static_cast<float>(size);
    return Engine::Sprite::Create(texture, {0, 0, side, side});
}

} // namespace

std::vector<std::shared_ptr<Engine::Sprite>> Faces(int size) {
    std::vector<std::shared_ptr<Engine::Sprite>> faces;
    for (int face = 1; face <= 6; ++face) {
        faces.push_back(Face(face, size));
    }
    return faces;
}

std::vector<std::shared_ptr<Engine::Sprite>>
Sheet(const std::vector<std::shared_ptr<Engine::Sprite>>& faces) {
    std::vector<std::shared_ptr<Engine::Sprite>> sheet;
    // Without this the modulo below would divide by zero.
    if (faces.empty()) {
        return sheet;
    }
    for (const int face : {3, 5, 2, 6, 1, 4, 2, 5, 3, 6, 4, 1}) {
        // With six faces each shows twice and no two neighbouring frames match, even from last
        // back to first. A shorter list wraps: with four, face 6 takes index 5 % 4 = 1.
        sheet.push_back(faces[static_cast<std::size_t>(face - 1) % faces.size()]);
    }
    return sheet;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersDiceFaces
