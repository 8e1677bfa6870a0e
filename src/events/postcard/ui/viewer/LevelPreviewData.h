#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::Postcard {

// What a level preview is handed about the selected cell: its level, where
// the cell is (its postcard as the area, and the cell's icon while the level
// is new, else its progress bar) and the cell's scale. The rectangles
// belong to the screen and live while it shows.
struct LevelPreviewData {
    LevelPreviewData() = default;
    LevelPreviewData(std::uint32_t stage, std::string levelId, std::uint32_t difficulty,
                     std::uint32_t metadata, Engine::RectTransform* target, Engine::RectTransform* area,
                     Engine::RectTransform* additionalTarget, float scale, bool isNewLevel)
        : LevelId(std::move(levelId)), Stage(stage), Difficulty(difficulty), Metadata(metadata),
          Target(target), AdditionalTarget(additionalTarget), AreaRt(area), Scale(scale),
          IsNewLevel(isNewLevel) {}

    std::string LevelId;
    std::uint32_t Stage = 0;
    std::uint32_t Difficulty = 0;
    std::uint32_t Metadata = 0;
    Engine::RectTransform* Target = nullptr;
    Engine::RectTransform* AdditionalTarget = nullptr;
    Engine::RectTransform* AreaRt = nullptr;
    float Scale = 1;
    bool IsNewLevel = false;
    // Nothing in the module sets it.
    bool IsSubscribed = false;
};

} // namespace Corvane::Tallyrun::Events::Postcard
