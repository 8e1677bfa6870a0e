/*
 * Turns text files into lines and back, and cuts single lines into comma fields. Reading loads the
 * whole size-capped file into one string before splitting it. Writing joins all lines into one
 * string first, so that the file is replaced by a single atomic write.
 */
#include "tools/playtest/TextLines.h"

#include "core/data/AtomicFile.h"
#include "core/data/RegularFile.h"

#include <span>

namespace Corvane::Tallyrun::Tools::PlayTest {

std::vector<std::string> SplitLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // After a final line feed start equals the size and the loop ends: "a\n" gives one line,
    // "a\n\n" gives "a" and an empty one.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> SplitAtCommas(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // The rest after the last comma is added even when empty, so "a,,b," gives four fields and an
    // empty line gives one empty field.
    while (true) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.emplace_back(line.substr(start));
            return fields;
        }
        fields.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string ReadAllText(const std::filesystem::path& path) {
    const auto bytes = DataManagement::RegularFile::ReadAll(path, MaxTextFileBytes);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> ReadAllLines(const std::filesystem::path& path) {
    return SplitLines(ReadAllText(path));
}

void WriteAllText(const std::filesystem::path& path, std::string_view text) {
    DataManagement::AtomicFile::WriteAllBytes(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void WriteAllLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    WriteAllText(path, text);
}

} // namespace Corvane::Tallyrun::Tools::PlayTest
