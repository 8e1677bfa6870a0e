/*
 * Maps a content position to the range of row indices that need a row, and compares that range
 * with the previous one to tell the list what to release and spawn. Nothing is remembered between
 * calls: the caller passes in the current window and any running replacement, and a new row
 * height, viewport or count needs a new object. The examples below use 50 rows of 100 units in a
 * viewport of 450.
 */
#include "tournaments/ui/leaderboard/LeaderboardListGeometry.h"

#include "base/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Tournaments::Scroll {

LeaderboardListGeometry::LeaderboardListGeometry(float itemHeight, float viewportHeight, int count)
    : _itemHeight(itemHeight), _oneOverItemHeight(0), _viewportHeight(viewportHeight),
      _count(std::max(count, 0)) {
    // Written as a negation so that NaN is rejected too, before the division below.
    if (!(itemHeight > 0)) {
        throw Base::ArgumentOutOfRangeException("itemHeight");
    }
    _oneOverItemHeight = 1.0f / itemHeight;
}

float LeaderboardListGeometry::ContentHeight() const {
    return std::max(static_cast<float>(_count) * _itemHeight + ContentExtra, 1.0f);
}

std::optional<RowWindow> LeaderboardListGeometry::WindowAt(float p) const {
    if (_viewportHeight <= 0 || _count == 0) {
        return std::nullopt;
    }
    // At p = 250 the window is floor(2.45) = 2 to floor(7.05) = 7. When the list is pulled above
    // its top, p is negative: top is held at 0, and bottom is computed as if p were 0, so the
    // first rows stay.
    const int top = std::max(static_cast<int>(std::floor((p - Delta) * _oneOverItemHeight)), 0);
    const int bottom = std::min(
        static_cast<int>(std::floor((std::max(p, 0.0f) + _viewportHeight + Delta) * _oneOverItemHeight)),
        _count - 1);
    if (top > bottom) {
        // Scrolled past the end: keep the last row so the window is never inverted.
        return RowWindow{bottom, bottom};
    }
    return RowWindow{top, bottom};
}

namespace {

void AppendRange(std::vector<int>& into, int from, int to) {
    for (int i = from; i <= to; ++i) {
        into.push_back(i);
    }
}

} // namespace

WindowChange LeaderboardListGeometry::Update(std::optional<RowWindow> current, float p,
                                             bool updateAll) const {
    WindowChange change;
    if (_viewportHeight <= 0) {
        if (current) {
            // Without a laid-out viewport nothing can be chosen, so existing rows are kept, not
            // released.
            change.Window = *current;
        }
        return change;
    }
    const auto next = WindowAt(p);
    if (!next) {
        if (current) {
            AppendRange(change.Released, current->Top, current->Bottom);
        }
        return change;
    }
    change.Window = *next;
    // The windows share no row, as after a jump from {0, 4} to {20, 25}, so all old rows go and
    // all new ones are configured.
    if (!current || next->Top > current->Bottom || next->Bottom < current->Top) {
        if (current) {
            AppendRange(change.Released, current->Top, current->Bottom);
        }
        AppendRange(change.Spawned, next->Top, next->Bottom);
        change.ConfigureAll = true;
        return change;
    }
    // The windows overlap, so only the edges change. From {2, 7} to {4, 9}, rows 2 and 3 are
    // released and 8 and 9 spawned; the other two ranges run backwards and AppendRange adds
    // nothing for them.
    AppendRange(change.Released, current->Top, next->Top - 1);
    AppendRange(change.Released, next->Bottom + 1, current->Bottom);
    AppendRange(change.Spawned, next->Top, current->Top - 1);
    AppendRange(change.Spawned, current->Bottom + 1, next->Bottom);
    change.ConfigureAll = updateAll;
    return change;
}

float LeaderboardListGeometry::CorrectedPosition(float p, float itemHeight,
                                                 const std::optional<RowReplacement>& replacement) {
    if (!replacement) {
        return p;
    }
    // Grows from 0 to a full row as the gap closes. With a gap of 30 left, d is 70, and a move
    // from 9 to 4 turns p = 500 into 430.
    const float d = itemHeight - replacement->AnimatedHeight;
    return replacement->To < replacement->From ? p - d : p + d;
}

float LeaderboardListGeometry::Shift(int index, float itemHeight,
                                     const std::optional<RowReplacement>& replacement) {
    if (!replacement) {
        return 0;
    }
    const float d = itemHeight - replacement->AnimatedHeight;
    const int from = replacement->From;
    const int to = replacement->To;
    if (to < from) {
        // For a move from 9 to 4, rows 4 to 8 slide down by d and end one slot lower. The moving
        // row itself gets no shift.
        return index >= to && index < from ? -d : 0;
    }
    return index > from && index <= to ? d : 0;
}

float LeaderboardListGeometry::RowY(int index, const std::optional<RowReplacement>& replacement) const {
    return Shift(index, _itemHeight, replacement) - static_cast<float>(index) * _itemHeight;
}

int LeaderboardListGeometry::EntriesShiftToCenter() const {
    return static_cast<int>(std::floor(_viewportHeight / (2 * _itemHeight)));
}

int LeaderboardListGeometry::EntriesAmountInViewport() const {
    return static_cast<int>(std::floor(_viewportHeight * _oneOverItemHeight)) + 1;
}

float LeaderboardListGeometry::NormalizedPosForIndex(int index) const {
    const float range = ContentHeight() - _viewportHeight;
    if (!(range > 0)) {
        return 1;
    }
    // The clamp serves the last rows, which cannot reach the top of the viewport: index 46 gives 1
    // - 4600 / 4558, below zero, so the target is the bottom.
    return std::clamp(1 - _itemHeight * static_cast<float>(index) / range, 0.0f, 1.0f);
}

float LeaderboardListGeometry::AnchoredOyPositionForIndex(int index) const {
    return -_itemHeight * static_cast<float>(std::clamp(index, 0, std::max(_count - 1, 0)));
}

float LeaderboardListGeometry::ParentAnchoredOyPositionForIndex(int index) const {
    // Leaves out ContentExtra, so the limit here is 5000 - 450 = 4550, not the 4558 used for the
    // normalised position.
    const float highest = std::max(_itemHeight * static_cast<float>(_count) - _viewportHeight, 0.0f);
    return -std::clamp(_itemHeight * static_cast<float>(index), 0.0f, highest);
}

float LeaderboardListGeometry::AnchoredPositionForIndexCentered(int index) const {
    // Row 20 lands at -2000 + 1800 = -200. Near the ends the list cannot centre, and the clamps
    // account for it: row 1 stays at -100 and row 49 sits at -4900 + 4550 = -350.
    return AnchoredOyPositionForIndex(index) -
           ParentAnchoredOyPositionForIndex(index - EntriesShiftToCenter());
}

bool RowHasDivider(bool isPlayer, int recordPos, int playerPosFinal) {
    return !isPlayer && recordPos + 1 != playerPosFinal;
}

} // namespace Corvane::Tallyrun::Tournaments::Scroll
