#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

// The subcommands of tallyrun-watersort; each answers the program's exit code.
namespace Corvane::Tallyrun::Events::WaterSort::Tools {

inline constexpr const char* ProgramName = "tallyrun-watersort";

// Level*.json and Sequence*.json of `folder` into a levels package.
int Pack(const std::filesystem::path& folder, const std::filesystem::path& output);

struct CheckOptions {
    std::optional<int> PaletteColors;
    bool Solve = false;
};
// A folder of Level*.bytes and Sequence*.bytes, or a levels package.
int Check(const std::filesystem::path& source, const CheckOptions& options);

// A level (.json or .bytes) played on `in`, drawn on `out`.
int Play(const std::filesystem::path& file, std::istream& in, std::ostream& out);

} // namespace Corvane::Tallyrun::Events::WaterSort::Tools
