#pragma once

#include "base/Exceptions.h"
#include "base/Random.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Utils {

// Small list operations of the pair search and the generators.
class ListExtensions {
public:
    // Swaps every index k, in order, with Next(0, n): n draws for n entries,
    // so a seeded source gives a fixed order (the bot's replays rely on it).
    template <typename T> static void Shuffle(std::vector<T>& list, Base::Random& random) {
        const int n = static_cast<int>(list.size());
        for (int k = 0; k < n; ++k) {
            const int j = random.NextIndex(n);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(j)]);
        }
    }

    // Removes the entry at idx by moving the last entry into its place and
    // returns it; the order of the list is not kept. An index outside the
    // list throws ArgumentOutOfRangeException("index").
    template <typename T> static T SwapWithLastAndRemove(std::vector<T>& list, int idx) {
        if (idx < 0 || static_cast<std::size_t>(idx) >= list.size()) {
            throw Base::ArgumentOutOfRangeException("index");
        }
        T taken = std::move(list[static_cast<std::size_t>(idx)]);
        if (static_cast<std::size_t>(idx) + 1 != list.size()) {
            list[static_cast<std::size_t>(idx)] = std::move(list.back());
        }
        list.pop_back();
        return taken;
    }

    // Removes the first entry equal to the item the same way; false when none is.
    template <typename T> static bool RemoveWithSwap(std::vector<T>& list, const T& item) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == item) {
                SwapWithLastAndRemove(list, static_cast<int>(i));
                return true;
            }
        }
        return false;
    }

    template <typename T>
    static void AddIfNotNull(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item) {
        if (item) {
            list.push_back(std::move(item));
        }
    }
};

} // namespace Corvane::Tallyrun::Utils
