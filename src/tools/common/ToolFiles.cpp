/*
 * Reads a tool's source and writes its output through the data layer's file helpers. Those helpers
 * fail in two ways, by a failed result and by a thrown exception, and both become a Result whose
 * message is ready for the user. ReadSourceText and WriteOutputFile share no state and can be
 * called in any order. RunGuarded wraps a whole tool and turns a standard exception that still
 * escapes into an exit code.
 */
#include "tools/common/ToolFiles.h"

#include "core/data/AtomicFile.h"
#include "core/data/RegularFile.h"
#include "tools/common/ToolCli.h"

#include <iostream>
#include <new>
#include <system_error>

namespace Corvane::Tallyrun::Tools {

namespace {

// The system's message without the reader's "Could not read 'PATH': " front,
// which the tool's own line replaces.
std::string Reason(const std::string& message, const std::filesystem::path& path) {
    const std::string front = "'" + path.string() + "': ";
    // Searching for the quoted path finds the reason wherever the front ends: "Could not read
    // 'a.txt': no such file" gives "no such file". A message without the quoted path is passed on
    // whole.
    const std::size_t at = message.find(front);
    return at == std::string::npos ? message : message.substr(at + front.size());
}

} // namespace

Base::Result<std::string, ToolFileFailure> ReadSourceText(const std::filesystem::path& path,
                                                          std::size_t maxBytes) {
    namespace RegularFile = DataManagement::RegularFile;
    auto text = RegularFile::TryReadText(path, maxBytes, RegularFile::Links::Follow);
    if (!text) {
        return Base::Fail(ToolFileFailure::Unreadable,
                          "cannot read " + path.string() + ": " + Reason(text.Error().message, path));
    }
    return std::move(*text);
}

Base::Result<void, ToolFileFailure> WriteOutputFile(const std::filesystem::path& path,
                                                    std::span<const std::uint8_t> bytes) {
    // A missing output folder is made, as a user running `pack ... out/x`
    // on a fresh checkout expects; a file where a folder should be is not.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    // A bare name such as out.bin gives ".", which exists, so nothing is made for it. After making
    // a folder both the error code and the folder itself are checked, so the write starts only
    // with a folder in place.
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error || !std::filesystem::is_directory(folder, error)) {
            return Base::Fail(ToolFileFailure::NotWritten, "cannot write " + path.string() + ": the folder " +
                                                               folder.string() + " cannot be made");
        }
    }
    try {
        DataManagement::AtomicFile::WriteAllBytes(path, bytes);
    } catch (const std::exception& e) {
        return Base::Fail(ToolFileFailure::NotWritten, "cannot write " + path.string() + ": " + e.what());
    }
    return {};
}

int RunGuarded(std::string_view program, const std::function<int()>& body) {
    // bad_alloc derives from std::exception, so its handler has to come first; after the general
    // one it would not be reached and the hint about the input's size would be lost.
    try {
        return body();
    } catch (const std::bad_alloc&) {
        std::cerr << program << ": out of memory; the input is too large\n";
    } catch (const std::exception& e) {
        std::cerr << program << ": failed: " << e.what() << "\n";
    }
    return ExitFailed;
}

} // namespace Corvane::Tallyrun::Tools
