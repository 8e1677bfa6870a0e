/*
 * Turns settings and counts into plain coordinates, keeping no state between calls. LayOutChain
 * walks the crocodiles from the bottom up, taking each one's state from StateOf and its direction
 * from Facing; PlayersPosition then places the group on one of its results. The remaining
 * functions stand alone: they share out spare view height, pick formation slots and island points,
 * and turn a height into a scroll value.
 */
#include "events/croco_quest/ui/picture/CrocoQuestPictureLayout.h"

#include "base/Exceptions.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestPictureLayout {

namespace {

using State = CrocoQuestScreenCrocodileState;

// Comparing k + 1 avoids an unsigned wrap when `completed` is 0, which leaves every crocodile
// Inactive. With 3 completed, k 0 and 1 are Done and k 2 is Active.
State StateOf(std::uint32_t k, std::uint32_t completed) {
    if (k + 1 < completed) {
        return State::Done;
    }
    return k + 1 == completed ? State::Active : State::Inactive;
}

// The facing of the crocodiles: runs of the pattern's lengths, the last
// length repeating.
class Facing {
public:
    explicit Facing(const std::vector<std::uint32_t>& pattern) : _pattern(pattern) {}
    bool Mirrored() const { return _mirrored; }
    void Next() {
        if (_pattern.empty()) {
            return;
        }
        // With {2, 3} two crocodiles are mirrored, the next three are not, the three after them
        // are again, and so on. A length of 0 acts as 1, because a run starts at 1.
        if (_run >= _pattern[_index]) {
            _mirrored = !_mirrored;
            _run = 1;
            _index = std::min(_index + 1, _pattern.size() - 1);
        } else {
            ++_run;
        }
    }

private:
    // Held by reference, so the pattern must outlive this object.
    const std::vector<std::uint32_t>& _pattern;
    std::size_t _index = 0;
    std::uint32_t _run = 1;
    bool _mirrored = true;
};

} // namespace

Chain LayOutChain(const CrocoQuestCrocodilesSettings& settings, float rootWidth,
                  Engine::Vector2 crocodileSize, std::uint32_t total, std::uint32_t completed) {
    if (settings.XPositions < 2) {
        throw Base::ArgumentOutOfRangeException("settings", "XPositions must be at least 2.");
    }
    Chain chain;
    const float available = rootWidth - 2 * settings.MinXOffsets;
    chain.Coefficient =
        settings.PreferredAreaWidth < available ? 1.0f : available / settings.PreferredAreaWidth;
    chain.AreaWidth = std::min(settings.PreferredAreaWidth, available);
    const float w = crocodileSize.x * chain.Coefficient;
    const float h = crocodileSize.y * chain.Coefficient;
    const float span = chain.AreaWidth - w;
    const float half = span / 2;
    const float step = span / static_cast<float>(settings.XPositions - 1);

    const std::uint32_t count = total == 0 ? 0 : total - 1;
    // The walk starts one column in from the right edge and heads left, so `column` starts at 1
    // and the first run is one short. With three columns and a span of 240, x goes 0, -120, -120,
    // 0, 120, 120.
    float x = half - step;
    float y = settings.BottomOffset;
    float direction = -1;
    std::uint32_t column = 1;
    Facing facing(settings.DirectionPattern);
    chain.Crocodiles.reserve(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        chain.Crocodiles.push_back({{x, y}, facing.Mirrored(), StateOf(k, completed)});
        ++column;
        y += h + settings.SpaceYItems;
        if (column == settings.XPositions) {
            // The next one stands in the same column, a row up, facing back.
            direction = -direction;
            column = 0;
            // Compared as a sum: a difference would wrap for a short chain.
            if (k + settings.DynamicIslandsLimiter < count) {
                // The island takes the side opposite the turn; y has already moved up to the next
                // row.
                chain.IslandPoints.push_back({x > 0 ? -half : half, y});
            }
        } else {
            x += direction * step;
        }
        facing.Next();
    }
    chain.TotalHeight = y;
    return chain;
}

Engine::Vector2 PlayersPosition(const Crocodile& crocodile, Engine::Vector2 playersOffset) {
    const float offsetX = crocodile.Mirrored ? -playersOffset.x : playersOffset.x;
    return {crocodile.Position.x + offsetX, crocodile.Position.y + playersOffset.y};
}

ContentFit FitContent(float totalHeight, float topOffset, float maxSky, float viewHeight) {
    const float content = totalHeight + topOffset;
    if (viewHeight <= content) {
        return {content, 0, 0, 0, 0};
    }
    // With 500 to spare and a `maxSky` of 200, the sky is 200, the position 50 and the bottom 300.
    // With 100 to spare, sky and bottom get 50 each and the position is 0.
    const float spare = viewHeight - content;
    const float sky = std::min(spare / 2, maxSky);
    return {viewHeight, -spare, spare / 2 - sky, sky, spare - sky};
}

std::optional<Engine::Vector2> FormationPosition(const std::vector<LinePattern>& lines, float extraOffsetY,
                                                 std::uint32_t index, std::uint32_t amount) {
    if (lines.empty()) {
        return std::nullopt;
    }
    // Place and count within the current line, signed because `of` can fall below zero. With
    // capacities 5 and 6, index 7 of 9 becomes place 2 of 4 in the second line, so its variant 3
    // is used.
    auto at = static_cast<std::int64_t>(index);
    auto of = static_cast<std::int64_t>(amount);
    const LinePattern* line = nullptr;
    float shift = 0;
    for (const LinePattern& candidate : lines) {
        const std::int64_t capacity = std::max<std::int32_t>(candidate.LineMaxCapacity, 0);
        if (at < capacity) {
            line = &candidate;
            break;
        }
        at -= capacity;
        of -= capacity;
    }
    if (!line) {
        line = &lines.back();
        shift = extraOffsetY;
    }
    if (line->Variants.empty() || of <= 0) {
        return std::nullopt;
    }
    const auto variant =
        of > line->LineMaxCapacity ? line->Variants.size() - 1 : static_cast<std::size_t>(of - 1);
    if (variant >= line->Variants.size() || at >= static_cast<std::int64_t>(line->Variants[variant].size())) {
        return std::nullopt;
    }
    const Engine::Vector2 position = line->Variants[variant][static_cast<std::size_t>(at)];
    return Engine::Vector2{position.x, position.y + shift};
}

std::vector<std::size_t> TabletStrips(std::size_t points, std::uint32_t show, std::uint32_t hide) {
    std::vector<std::size_t> strips;
    const std::size_t cycle = static_cast<std::size_t>(show) + hide;
    if (cycle == 0) {
        return strips;
    }
    for (std::size_t i = 0; i < points; ++i) {
        if (i % cycle < show) {
            strips.push_back(i);
        }
    }
    return strips;
}

float OpeningScrollTarget(float groupY, float content, float viewport) {
    // The first test also keeps the last division from dividing by zero. For content 1000 in a
    // viewport of 400, a group at 500 gives (500 - 200) / 600 = 0.5.
    if (content <= viewport || groupY < viewport / 2) {
        return 0;
    }
    if (groupY > content - viewport / 2) {
        return 1;
    }
    return (groupY - viewport / 2) / (content - viewport);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestPictureLayout
