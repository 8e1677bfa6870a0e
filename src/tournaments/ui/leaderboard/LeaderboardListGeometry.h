#pragma once

#include <optional>
#include <vector>

// The arithmetic of a leaderboard's pooled list: which data indices have a row
// for a content position, where a row sits, and the scroll targets that bring
// a place into view. Content y grows downwards as negative values from the
// top; a normalised vertical position of 1 is the top of the list. Engine-free
// so that the list component and its tests share one definition.
namespace Corvane::Tallyrun::Tournaments::Scroll {

// Rows exist for [Top, Bottom], both inclusive.
struct RowWindow {
    int Top = 0;
    int Bottom = 0;
    bool operator==(const RowWindow&) const = default;
    bool Contains(int index) const { return index >= Top && index <= Bottom; }
};

// A row moving from `From` to `To` while the others open a gap for it; the
// gap's height falls from the row height to 0.
struct RowReplacement {
    int From = -1;
    int To = -1;
    float AnimatedHeight = 0;
};

// What one refresh of the window does to the rows: the indices given back to
// the pool, those spawned, and whether every row of the new window is
// configured again or only the newcomers.
struct WindowChange {
    std::vector<int> Released;
    std::vector<int> Spawned;
    RowWindow Window;
    bool ConfigureAll = false;
};

class LeaderboardListGeometry {
public:
    // Units added above and below the viewport when choosing rows.
    static constexpr float Delta = 5;
    // The content is this much taller than its rows.
    static constexpr float ContentExtra = 8;

    // `itemHeight` must be positive.
    LeaderboardListGeometry(float itemHeight, float viewportHeight, int count);

    float ItemHeight() const { return _itemHeight; }
    float ViewportHeight() const { return _viewportHeight; }
    int Count() const { return _count; }
    float ContentHeight() const;

    // The rows that should exist for content position `p` (the content's
    // anchored y, corrected during a replacement); none for empty data or a
    // viewport not yet laid out.
    std::optional<RowWindow> WindowAt(float p) const;
    // The step from `current` (none when no rows exist) to the window for
    // `p`. `updateAll` also configures rows that stayed.
    WindowChange Update(std::optional<RowWindow> current, float p, bool updateAll) const;

    // The content position corrected for a running replacement.
    static float CorrectedPosition(float p, float itemHeight,
                                   const std::optional<RowReplacement>& replacement);
    // The vertical shift of row `index` during a replacement (0 without one).
    static float Shift(int index, float itemHeight, const std::optional<RowReplacement>& replacement);
    // The row's anchored y in the content.
    float RowY(int index, const std::optional<RowReplacement>& replacement) const;

    int EntriesShiftToCenter() const;
    int EntriesAmountInViewport() const;
    // A board no taller than its viewport cannot scroll: its target is the top.
    float NormalizedPosForIndex(int index) const;
    float AnchoredOyPositionForIndex(int index) const;
    float ParentAnchoredOyPositionForIndex(int index) const;
    // Row `index`'s y inside the viewport once the list is centred on it.
    float AnchoredPositionForIndexCentered(int index) const;

private:
    float _itemHeight;
    float _oneOverItemHeight;
    float _viewportHeight;
    int _count;
};

// Neither the player's row nor the row directly above the player's final
// place draws a divider.
bool RowHasDivider(bool isPlayer, int recordPos, int playerPosFinal);

} // namespace Corvane::Tallyrun::Tournaments::Scroll
