#pragma once

#include "events/croco_quest/ui/picture/CrocoQuestPictureLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Engine {
class Image;
class RectTransform;
} // namespace Corvane::Engine

// The race picture drawn into the event screen: the water with the start
// point, the crocodile chain and its islands, the finish, and the group of
// the player's and rivals' markers where the player stands.
namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestRacePicture {

struct Standing {
    std::uint32_t Total = 0;
    // Levels won: 0 stands on the start point, Total at the finish.
    std::uint32_t Completed = 0;
    // Bots still racing beside the player.
    std::uint32_t Rivals = 0;
    bool operator==(const Standing&) const = default;
};

// The unscaled size of one crocodile.
inline constexpr Engine::Vector2 CrocodileSize{88, 34};

// The finish's chest ("Finish/Chest") has a lid ("Lid") at this height when
// shut; an open chest's lid stands ChestLidRise higher.
inline constexpr float ChestLidShutY = 18;
inline constexpr float ChestLidRise = 10;

// Where the group stands for `completed` of the chain's levels, in the
// picture's units (x from its centre, y up from its bottom).
Engine::Vector2 GroupPoint(const CrocoQuestPictureLayout::Chain& chain,
                           const CrocoQuestCrocodilesSettings& settings, std::uint32_t completed);

// How the device shows the picture: a tablet gets a strip of shore across
// the water at the first two of every four island points ("Strip1", ...),
// shown only while the screen is in landscape.
struct Device {
    bool Tablet = false;
    bool Landscape = false;
};

// Replaces the picture under `area` (any earlier one goes); the area
// becomes its viewport, where a race taller than the area scrolls (a wider
// one is scaled down to its width). Returns the group's marker, which a
// step moves between `GroupPoint`s.
Engine::RectTransform* Draw(Engine::RectTransform& area, const Standing& standing,
                            const CrocoQuestCrocodilesSettings& settings = {}, Device device = {});

// Fits a drawn picture to its area again (the spare water's sky and the
// scrolling after a turn of the screen), keeping everything in it; nothing
// without one.
// The tablet strips follow `landscape`.
void Fit(Engine::RectTransform& area, bool landscape = false);

// The opening scroll: from the middle to the group (`groupY` in the
// picture) over half a second with a flat end; nothing when the picture
// fits its area.
void ScrollToGroup(Engine::RectTransform& area, float groupY);

inline constexpr std::uint32_t MostFallersDrawn = 10;
// Markers of the rivals who dropped out, `count` of them (at most
// MostFallersDrawn) around `at` in the group's parent, for a step to drop
// into the water; each shows its letter of `letters` by position ("A",
// "B", ... past their end). The caller owns their end: each is destroyed
// once its fall ends.
std::vector<Engine::Image*> AddFallers(Engine::RectTransform& group, Engine::Vector2 at,
                                       const std::vector<std::string>& letters, std::uint32_t count);

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestRacePicture
