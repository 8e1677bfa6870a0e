#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Generators {

// A seed text for one stage and where it came from. The empty value (no
// seed) means that a seed source has none.
struct SeedInfo {
    std::optional<std::string> Seed;
    std::optional<std::string> Source;
    std::uint16_t Stage = 0;

    bool IsEmpty() const { return !Seed || Seed->empty(); }
    friend bool operator==(const SeedInfo&, const SeedInfo&) = default;
};

} // namespace Corvane::Tallyrun::Generators
