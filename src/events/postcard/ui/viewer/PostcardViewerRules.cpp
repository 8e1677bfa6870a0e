/*
 * Pure calculations for the carousel and its cells: slide index, ring fill, cell size, play label,
 * stage states, colours and decoration. Every function works from its arguments alone and keeps
 * nothing between calls, so they can be called in any order. The lookups search short lists in
 * order, so the order of the settings decides which entry wins.
 */
#include "events/postcard/ui/viewer/PostcardViewerRules.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Events::Postcard::PostcardViewerRules {

int SlideIndex(int target, int length, bool clamped) {
    if (length <= 0) {
        return -1;
    }
    if (clamped) {
        return std::clamp(target, 0, length - 1);
    }
    // A plain remainder keeps the sign of target: -1 would fall before the
    // first slide.
    const int remainder = target % length;
    // With 5 slides, target -1 leaves remainder -1 and lands on 4, while target 5 lands on 0.
    return remainder < 0 ? remainder + length : remainder;
}

float RingFill(float value) {
    constexpr float VisualProgressLimit = 0.975F;
    constexpr float Near = 1e-4F;
    // Within 1e-4 of 1 bounds included, so that 0.9999 reads as finished
    // enough: the float difference 1 - 0.9999 is a hair above 1e-4.
    const bool nearOne = value >= 1.0F - Near && value <= 1.0F + Near;
    // So 0.98 shows as 0.975, 1 stays 1, and a value clearly past 1, such as 1.2, is also held at
    // 0.975.
    return !nearOne && value > VisualProgressLimit ? VisualProgressLimit : value;
}

GridCell GridCellSize(std::size_t cells, float inner, float spacing, float horizontalMargins,
                      float verticalMargins) {
    // Zero cells would make the column count 0 and the divisions below meaningless.
    if (cells == 0) {
        return {};
    }
    const float columns = std::sqrt(static_cast<float>(cells));
    // Nine cells in an edge of 320 with spacing 10 give 3 columns and a span of 300; horizontal
    // margins of 30 then leave a width of 90.
    const float span = inner - (columns - 1) * spacing;
    return {(span - horizontalMargins) / columns, (span - verticalMargins) / columns};
}

PlayLabel PlayLabelFor(int shownIndex, int playIndex) {
    if (shownIndex == playIndex) {
        return PlayLabel::Current;
    }
    return shownIndex < playIndex ? PlayLabel::GoNext : PlayLabel::GoBack;
}

std::vector<StageState> StageStates(const std::vector<StageCount>& stages, std::uint32_t currentStage) {
    std::vector<StageState> states;
    bool playing = false;
    for (std::uint32_t stage = 0; stage < stages.size(); ++stage) {
        // A stage with no cells has 0 of 0 solved and so counts as complete.
        if (stages[stage].Solved == stages[stage].Total) {
            states.push_back(StageState::Complete);
        } else if (stage != currentStage && (playing || currentStage >= stage)) {
            states.push_back(StageState::Locked);
        } else {
            states.push_back(StageState::Playing);
            playing = true;
        }
    }
    return states;
}

CellColours ColoursFor(const std::vector<DifficultySetting>& settings, std::uint32_t difficulty) {
    if (settings.empty()) {
        return {};
    }
    const auto found = std::ranges::find(settings, difficulty, &DifficultySetting::Difficulty);
    return (found == settings.end() ? settings.back() : *found).Colours;
}

Engine::Color InkOn(Engine::Color face) {
    // The weights sum to 1 and favour green: a pure green face gives 0.7152 and takes dark ink, a
    // pure red one gives 0.2126 and takes white.
    const float luminance = 0.2126F * face.r + 0.7152F * face.g + 0.0722F * face.b;
    return luminance > 0.6F ? Engine::Color::FromBytes(0x4A, 0x1C, 0x2E) : Engine::Color::white();
}

const std::string* DecorationFor(const std::vector<BackgroundSetting>& settings, std::uint32_t backgroundId) {
    const auto found = std::ranges::find(settings, backgroundId, &BackgroundSetting::BackgroundId);
    // The pointer refers into `settings`, so it holds only while that list is alive and unchanged.
    return found == settings.end() ? nullptr : &found->Template;
}

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardViewerRules
