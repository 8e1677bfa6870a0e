#pragma once

#include "base/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The files of a command-line tool: a source it reads (bounded, regular
// files only, so /dev/zero or a FIFO is refused at once) and an output it
// writes, making its folder when missing.
namespace Corvane::Tallyrun::Tools {

enum class ToolFileFailure {
    Unreadable, // the source: missing, not a regular file, too large, no rights
    NotWritten, // the output: its folder cannot be made, or the write failed
};

// The source at `path`, at most `maxBytes` long. The message is for a user:
// "cannot read PATH: it is not a regular file".
Base::Result<std::string, ToolFileFailure> ReadSourceText(const std::filesystem::path& path,
                                                          std::size_t maxBytes);

// Writes `bytes` crash-safely to `path`, making its folder when missing (the
// user named it). The message is for a user:
// "cannot write PATH: ...".
Base::Result<void, ToolFileFailure> WriteOutputFile(const std::filesystem::path& path,
                                                    std::span<const std::uint8_t> bytes);

// Runs a tool's body; an exception that escapes it (out of memory, a bug)
// ends the tool with one line "PROGRAM: ..." on standard error and
// ExitFailed instead of an abort.
int RunGuarded(std::string_view program, const std::function<int()>& body);

} // namespace Corvane::Tallyrun::Tools
