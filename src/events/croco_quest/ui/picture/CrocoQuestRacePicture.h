#pragma once

#include "engine/Color.h"
#include "events/croco_quest/ui/picture/CrocoQuestPictureLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine {
class Image;
class RectTransform;
class Sprite;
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
    // The rivals shown by their letters: key (1 to 10) and letter, in the
    // race's order; the others count in the group's "+N".
    std::vector<std::pair<std::uint32_t, std::string>> Shown;
    bool operator==(const Standing&) const = default;
};

// The river's drawings in their own colours: the start bank, an island,
// the finish bank, the chest's body and lid (the body's top, which the
// shut lid covers, shows the open chest's gold), and a tablet's shore strip
// (drawn at the river's width, stretched to it); any null: that part is a
// plain block.
struct RiverDrawings {
    std::shared_ptr<Engine::Sprite> Start;
    std::shared_ptr<Engine::Sprite> Island;
    std::shared_ptr<Engine::Sprite> Finish;
    std::shared_ptr<Engine::Sprite> Chest;
    std::shared_ptr<Engine::Sprite> ChestLid;
    std::shared_ptr<Engine::Sprite> Strip;
};

// How the group's markers look and stand, and the race's drawings.
struct Markers {
    // The player's marker's label.
    std::string UserName = "\xE2\x98\x85";
    // The rivals' backgrounds, by key in turn; empty: the picture's own.
    std::vector<Engine::Color> Palette;
    // The formation's lines, front line first; empty: the picture's own.
    std::vector<CrocoQuestPictureLayout::LinePattern> Lines;
    // Markers past every line stand this much higher on the last one.
    float ExtraOffsetY = 6;
    // The racers' figure, tinted by their colours; none: plain markers.
    std::shared_ptr<Engine::Sprite> Racer;
    // The crocodiles' drawing, snout to the left, tinted by their state;
    // none: plain blocks with a head.
    std::shared_ptr<Engine::Sprite> Crocodile;
    RiverDrawings River;

    const std::vector<Engine::Color>& Colors() const;
    // Marker `index` of a formation of `amount` (the player first).
    Engine::Vector2 Formation(std::uint32_t index, std::uint32_t amount) const;
};

// The unscaled size of one crocodile.
inline constexpr Engine::Vector2 CrocodileSize{88, 34};

// The finish's chest ("Finish/Chest") has a lid ("Lid") at this height when
// shut; an open chest's lid stands ChestLidRise higher.
inline constexpr float ChestLidShutY = 18;
inline constexpr float ChestLidRise = 10;
// The chest's clip runner plays ChestPulseClip: the chest swells to
// ChestPulseScale and back over ChestPulseSeconds. Its call invoker's
// ChestOpenKey raises the lid (its layout setter's "open"; "shut" lowers it).
inline constexpr const char* ChestPulseClip = "chest_pulse";
inline constexpr const char* ChestOpenKey = "open";
inline constexpr float ChestPulseScale = 1.2f;
inline constexpr float ChestPulseSeconds = 0.6f;

// Where the group stands for `completed` of the chain's levels, in the
// picture's units (x from its centre, y up from its bottom).
Engine::Vector2 GroupPoint(const CrocoQuestPictureLayout::Chain& chain,
                           const CrocoQuestCrocodilesSettings& settings, std::uint32_t completed);

// How the device shows the picture: a tablet gets a strip of shore across
// the water at the first two of every four island points ("Strip1", ...),
// beneath the islands, shown only while the screen is in landscape.
struct Device {
    bool Tablet = false;
    bool Landscape = false;
};

// Replaces the picture under `area` (any earlier one goes); the area
// becomes its viewport, where a race taller than the area scrolls (a wider
// one is scaled down to its width). Returns the group's marker, which a
// step moves between `GroupPoint`s.
// The group ("Group") holds the player's marker ("Player"), a marker for
// each shown rival ("Rival<key>", labelled with its letter) in formation,
// and "Rivals", the count of the others ("+N", hidden at 0).
Engine::RectTransform* Draw(Engine::RectTransform& area, const Standing& standing,
                            const CrocoQuestCrocodilesSettings& settings = {}, Device device = {},
                            const Markers& markers = {});

// Fits a drawn picture to its area again (the spare water's sky and the
// scrolling after a turn of the screen), keeping everything in it; nothing
// without one.
// The tablet strips follow `landscape`.
void Fit(Engine::RectTransform& area, bool landscape = false);

// The opening scroll: from the middle to the group (`groupY` in the
// picture) over half a second with a flat end; nothing when the picture
// fits its area.
void ScrollToGroup(Engine::RectTransform& area, float groupY);

// The group's markers in formation order: the player, then the rivals by key.
std::vector<Engine::RectTransform*> GroupMarkers(Engine::RectTransform& group);

// A rival's marker labelled `letter` on `color` (the `racer` figure so
// tinted, a plain marker without one), added under the group beneath the
// others, at `at`.
Engine::Image* AddRival(Engine::RectTransform& group, const std::string& name, const std::string& letter,
                        Engine::Color color, Engine::Vector2 at,
                        const std::shared_ptr<Engine::Sprite>& racer = nullptr);

// Writes the group's count of the rivals not shown ("+N", hidden at 0).
void SetRivalsCount(Engine::RectTransform& group, std::uint32_t hidden);

// Crocodile `index` (from 0) of a drawn picture; null past the chain.
Engine::RectTransform* Crocodile(Engine::RectTransform& area, std::uint32_t index);
// A crocodile's change of state: its tint over 0.3 s.
void SetCrocodileState(Engine::RectTransform& crocodile, CrocoQuestScreenCrocodileState state);
// The group lands on the crocodile: it dips under the weight and comes back.
void PlayersDown(Engine::RectTransform& crocodile);
inline constexpr float PlayersDownDip = 4;

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestRacePicture
