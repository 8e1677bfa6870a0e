#pragma once

#include "core/data/UniqueFd.h"

#include <filesystem>
#include <string_view>

namespace Corvane::DataManagement {

// A log file that only grows, such as the desktop host's analytics log. It
// is opened without following a link at its name (a link planted there
// would carry the lines out of the data folder) and only as a regular file
// (a FIFO would hold the writer). Writes are best effort: a log that cannot
// be opened or written drops its lines.
class AppendOnlyFile {
public:
    AppendOnlyFile() = default;
    // Opens (creating when missing) at once; IsOpen tells whether it worked.
    explicit AppendOnlyFile(const std::filesystem::path& path);

    bool IsOpen() const { return _file.Valid(); }
    // Appends `line` and a line break in one write, so lines never mix.
    void WriteLine(std::string_view line);

private:
    UniqueFd _file;
};

} // namespace Corvane::DataManagement
