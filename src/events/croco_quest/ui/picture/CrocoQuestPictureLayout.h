#pragma once

#include "engine/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Where the race picture's pieces go, worked out without any engine object:
// the zigzag chain of crocodiles (one per level but the last) with its
// facings, states and island points, the content's height and sky, the
// players' formation, the tablet's island strips and the opening scroll's
// target. The picture's views place their objects at these values.
namespace Corvane::Tallyrun::Events::CrocoQuest {

// Signed, as the picture's animations name them.
enum class CrocoQuestScreenCrocodileState : std::int32_t { Inactive = 1, Active = 2, Done = 3 };

struct CrocoQuestCrocodilesSettings {
    // Runs of equally facing crocodiles; the last length repeats. Empty:
    // every crocodile faces the same way.
    std::vector<std::uint32_t> DirectionPattern{2, 3};
    // Columns of the zigzag; at least 2.
    std::uint32_t XPositions = 3;
    // No island at the turns among the last this many crocodiles.
    std::uint32_t DynamicIslandsLimiter = 1;
    float SpaceYItems = 6;
    float PreferredAreaWidth = 304;
    float MinXOffsets = 8;
    float BottomOffset = 128;
    // The group's place on a crocodile (x mirrored with it).
    Engine::Vector2 PlayersOffset{-2, 43};
};

namespace CrocoQuestPictureLayout {

struct Crocodile {
    Engine::Vector2 Position;
    bool Mirrored = false;
    CrocoQuestScreenCrocodileState State = CrocoQuestScreenCrocodileState::Inactive;
    bool operator==(const Crocodile&) const = default;
};

struct Chain {
    // The chain's scale: 1 unless the root is narrower than the preferred area.
    float Coefficient = 1;
    float AreaWidth = 0;
    std::vector<Crocodile> Crocodiles;
    // Beside each turn, at the height of the crocodile after it.
    std::vector<Engine::Vector2> IslandPoints;
    float TotalHeight = 0;
};

// `total` levels give total - 1 crocodiles; those before the `completed`-th
// are Done, the `completed`-th Active. `crocodileSize` is the template's
// unscaled size. XPositions below 2 is an ArgumentOutOfRangeException.
Chain LayOutChain(const CrocoQuestCrocodilesSettings& settings, float rootWidth,
                  Engine::Vector2 crocodileSize, std::uint32_t total, std::uint32_t completed);

// The group's place on a laid out crocodile.
Engine::Vector2 PlayersPosition(const Crocodile& crocodile, Engine::Vector2 playersOffset);

struct ContentFit {
    float ContentRootHeight = 0;
    float ActiveSizeDeltaY = 0;
    float ActivePositionY = 0;
    float Sky = 0;
    float Bottom = 0;
};

// A view taller than the chain and finish: the sky takes half the spare
// height, at most `maxSky`, and the rest goes below the chain.
ContentFit FitContent(float totalHeight, float topOffset, float maxSky, float viewHeight);

struct LinePattern {
    std::int32_t LineMaxCapacity = 0;
    // Variant k places k + 1 markers; the last is the full line.
    std::vector<std::vector<Engine::Vector2>> Variants;
};

// Marker `index` of a formation of `amount`: the front line first, then the
// next; past every line the last one again, `extraOffsetY` higher. None
// when the patterns give no position for it.
std::optional<Engine::Vector2> FormationPosition(const std::vector<LinePattern>& lines, float extraOffsetY,
                                                 std::uint32_t index, std::uint32_t amount);

// Which island points get a tablet strip: in cycles of show + hide points,
// the first `show` of each.
std::vector<std::size_t> TabletStrips(std::size_t points, std::uint32_t show, std::uint32_t hide);

// The normalised scroll (0 bottom, 1 top) that centres `groupY` in a
// viewport of `viewport` over content of `content`.
float OpeningScrollTarget(float groupY, float content, float viewport);

} // namespace CrocoQuestPictureLayout

} // namespace Corvane::Tallyrun::Events::CrocoQuest
