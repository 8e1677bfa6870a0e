#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A temporary folder and small file helpers shared by the test programs.
namespace Corvane::Tests {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }
    // Names of the entries directly in the folder, sorted.
    std::vector<std::string> List() const;
    // Writes `content` to `relative` below the folder, making its folders;
    // returns the file's path.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view content) const;

private:
    std::filesystem::path _path;
};

Bytes ToBytes(std::string_view text);
std::string ToText(std::span<const std::uint8_t> bytes);

// Whole-file reads; they throw when the file cannot be opened.
Bytes ReadFileBytes(const std::filesystem::path& path);
std::string ReadFileText(const std::filesystem::path& path);

// Whole-file writes, replacing any earlier content and making missing parent
// folders; they throw when the file cannot be written.
void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteFileText(const std::filesystem::path& path, std::string_view text);

// The names in a folder (hidden ones too), sorted.
std::vector<std::string> ListFolder(const std::filesystem::path& folder);

} // namespace Corvane::Tests
