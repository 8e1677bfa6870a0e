#pragma once

#include "engine/Color.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// The carousel's and its cells' arithmetic, apart from the views that
// apply it.
namespace PostcardViewerRules {

// The slide a move to `target` lands on: clamped to the last slide, or else
// wrapped round, a move before the first landing on the last. None (-1)
// without slides.
int SlideIndex(int target, int length, bool clamped);

// The fill a cell's ring shows for level progress `value`: an almost
// finished level (above 0.975, more than 1e-4 from 1) keeps a visible gap.
float RingFill(float value);

// A square grid's cell of `cells` cells in a postcard edge `inner` (the
// edge with its faces' offsets), `spacing` between cells (both ways) and
// the grid's inner margins; √n columns, also when n is not a square.
struct GridCell {
    float Width = 0;
    float Height = 0;
};
GridCell GridCellSize(std::size_t cells, float inner, float spacing, float horizontalMargins,
                      float verticalMargins);

// The play button's label by the shown postcard against the playable one.
enum class PlayLabel : std::uint8_t { None = 0, GoNext = 1, Current = 2, GoBack = 3 };
PlayLabel PlayLabelFor(int shownIndex, int playIndex);

// Each postcard's state, fixed when the carousel is built, from its solved
// and total cells and the current stage: an all-solved postcard is
// Complete; the current one is Playing, and so is the first later one when
// no earlier postcard plays (the one after a finished current postcard);
// every other is Locked.
enum class StageState : std::uint8_t { Locked = 0, Playing = 1, Complete = 2 };
struct StageCount {
    std::size_t Solved = 0;
    std::size_t Total = 0;
};
std::vector<StageState> StageStates(const std::vector<StageCount>& stages, std::uint32_t currentStage);

// A cell's colours by its level's difficulty: its background, its face (the
// icon, and the ring's bar) and the ring's background.
struct CellColours {
    Engine::Color Background = Engine::Color::white();
    Engine::Color Main = Engine::Color::white();
    Engine::Color ProgressBackground = Engine::Color(0.5F, 0.5F, 0.5F, 1);
    bool operator==(const CellColours&) const = default;
};
struct DifficultySetting {
    std::uint32_t Difficulty = 0;
    CellColours Colours;
};
// The first entry of `difficulty`, else the last entry; the defaults
// (white, white, grey) when there is none.
CellColours ColoursFor(const std::vector<DifficultySetting>& settings, std::uint32_t difficulty);
// A cell's decoration by its level's background id: a template name of the
// view registry, drawn under the cell's face.
struct BackgroundSetting {
    std::uint32_t BackgroundId = 0;
    std::string Template;
};
// The first entry of `backgroundId`'s template; none without one.
const std::string* DecorationFor(const std::vector<BackgroundSetting>& settings, std::uint32_t backgroundId);
// Text drawn on `face`: dark ink on a light face, white on a dark one.
Engine::Color InkOn(Engine::Color face);

} // namespace PostcardViewerRules

} // namespace Corvane::Tallyrun::Events::Postcard
