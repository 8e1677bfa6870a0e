#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Tools::LevelGen {

// The storage version of a level folder: two to four dotted parts, compared
// part by part, a missing part below any given one (0.4 < 0.4.0).
struct ToolVersion {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    // Assumed for a folder that carries no version.
    static constexpr ToolVersion Default() { return {0, 1}; }
    // The version this tool writes.
    static constexpr ToolVersion Current() { return {0, 4}; }

    // None for a text that is not a version (surrounding blanks allowed).
    static std::optional<ToolVersion> TryParse(std::string_view text);
    // Major and minor only: "0.4".
    std::string ToString() const;

    friend constexpr auto operator<=>(const ToolVersion&, const ToolVersion&) = default;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
