/*
 * Picks the score and time fields that count on a board and orders the rows by them. It returns
 * indexes and leaves the rows in place, so several boards can be built over one shared set.
 */
#include "tournaments/event/LeaderboardOrder.h"

#include <algorithm>
#include <numeric>

namespace Corvane::Tallyrun::Tournaments::LeaderboardOrder {

std::int32_t ScoreOf(const Row& row, LeaderboardType type) {
    return type == LeaderboardType::max_score ? row.Ms : row.Ts;
}

std::int64_t TimeOf(const Row& row, LeaderboardType type) {
    return type == LeaderboardType::max_score ? row.Mt : row.Tt;
}

std::vector<std::size_t> Sorted(const Serialization::Array<Row>& rows, LeaderboardType type) {
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable: the server's order decides the rest.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const std::int32_t left = ScoreOf(rows[a], type);
        const std::int32_t right = ScoreOf(rows[b], type);
        if (left != right) {
            return left > right;
        }
        // Rows that both score 0 count as equal, so their times are ignored. Scores 5 at time 20,
        // 7 at 30 and 5 at 10 give the order 1, 2, 0.
        return left != 0 && TimeOf(rows[a], type) < TimeOf(rows[b], type);
    });
    return order;
}

} // namespace Corvane::Tallyrun::Tournaments::LeaderboardOrder
