#pragma once

#include "base/Result.h"
#include "tools/events/water_sort/WaterSortAuthoring.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::CVR {
class CVRPackageParser;
}

// The subcommands of tallyrun-watersort; each answers the program's exit code.
namespace Corvane::Tallyrun::Events::WaterSort::Tools {

inline constexpr const char* ProgramName = "tallyrun-watersort";

struct PackedLevels {
    std::vector<std::uint8_t> Package;
    std::size_t Levels = 0;
    std::size_t Sequences = 0;
};
// The levels package of the Level*.json and Sequence*.json of `folder`; the
// message names the first wrong file (or says there is none).
Base::Result<PackedLevels, WaterSortAuthoring::AuthoringFailure>
PackLevels(const std::filesystem::path& folder);

// Level*.json and Sequence*.json of `folder` into a levels package.
int Pack(const std::filesystem::path& folder, const std::filesystem::path& output);

// A data folder as the game leaves it after downloading one water sort
// event: the framework's cached master config with the event (award 77,
// seven days) and its four packages, saved and in the framework's registry,
// from `source`'s levels and its bundles/banner, bundles/resources and
// bundles/texts folders, and the module's "common_data" of this version (a
// first start would otherwise drop the cached config). Overwrites them.
int Seed(const std::filesystem::path& dataDir, const std::filesystem::path& source);

struct CheckOptions {
    std::optional<int> PaletteColors;
    bool Solve = false;
};
// A folder of Level*.bytes and Sequence*.bytes, or a levels package.
int Check(const std::filesystem::path& source, const CheckOptions& options);
// The same checks of a package already opened (the seed's, before it is
// written), each problem printed to `out`; 0 without problems, else 1.
int CheckPackage(CVR::CVRPackageParser& package, const CheckOptions& options, std::ostream& out);

// A level (.json or .bytes) played on `in`, drawn on `out`.
int Play(const std::filesystem::path& file, std::istream& in, std::ostream& out);

} // namespace Corvane::Tallyrun::Events::WaterSort::Tools
