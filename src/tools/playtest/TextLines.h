#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Tools::PlayTest {

// The lines of a UTF-8 text: split at line feeds, a carriage return before
// one dropped, a leading byte-order mark dropped, and no empty last line
// for a text that ends with a line feed.
std::vector<std::string> SplitLines(std::string_view text);
// Every field between commas, empty ones included, with no quoting rules.
std::vector<std::string> SplitAtCommas(std::string_view line);
// The largest text file the tools read (tests, levels, metas, versions):
// far above any they write, so a link to a device or a planted giant fails.
inline constexpr std::size_t MaxTextFileBytes = 16 * 1024 * 1024;

// The lines of a text file. Throws IOException when it cannot be read.
std::vector<std::string> ReadAllLines(const std::filesystem::path& path);
// A regular file of at most MaxTextFileBytes, never through a link or from a
// FIFO. Throws IOException for anything else.
std::string ReadAllText(const std::filesystem::path& path);
// Replaces the file whole and crash-safely; each line ends with a line
// feed. Throws IOException.
void WriteAllLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
void WriteAllText(const std::filesystem::path& path, std::string_view text);

} // namespace Corvane::Tallyrun::Tools::PlayTest
