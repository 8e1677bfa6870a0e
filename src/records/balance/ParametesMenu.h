#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun {

// A designers' table of the balance: a label and a value per entry, in two
// parallel lists. Values are found by index; the labels are never looked up.
struct ParametesMenu {
    std::vector<std::string> Keys;
    std::vector<float> Values;

    ParametesMenu() = default;
    ParametesMenu(std::vector<std::string> keys, std::vector<float> values)
        : Keys(std::move(keys)), Values(std::move(values)) {}

    // The value at `index` truncated toward zero. An index outside Values
    // throws ArgumentOutOfRangeException("index"): a balance package with a
    // short table is refused loudly rather than read past its end.
    std::int32_t IntValue(int index) const;

    // Truncation toward zero that stays defined for any float a package may
    // hold: NaN gives 0 and values beyond the 32-bit range give its ends.
    static std::int32_t ToInt32(float value);

    friend bool operator==(const ParametesMenu&, const ParametesMenu&) = default;
};

} // namespace Corvane::Tallyrun
