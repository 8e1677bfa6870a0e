/*
 * Splits one CSV line into trimmed fields in a single pass that tracks whether it is inside double
 * quotes.
 */
#include "tools/playtest/StringUtils.h"

namespace Corvane::Tallyrun::Utils::StringUtils {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

} // namespace

std::vector<std::string> SplitCsvLine(std::string_view csvLine) {
    std::vector<std::string> fields;
    // One buffer serves every field of the line.
    std::string buffer;
    bool inQuotes = false;
    for (std::size_t i = 0; i < csvLine.size(); ++i) {
        const char c = csvLine[i];
        if (c == '"') {
            // Inside quotes, a doubled quote stands for one character and the second is skipped:
            // `"a ""b"", c"` gives the single field `a "b", c`.
            if (inQuotes && i + 1 < csvLine.size() && csvLine[i + 1] == '"') {
                buffer += '"';
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
        } else if (c == ',' && !inQuotes) {
            fields.push_back(Trimmed(buffer));
            buffer.clear();
        } else {
            buffer += c;
        }
    }
    // An empty last field is dropped: `a,b,` gives 2 fields, while `a,,b` gives 3 and an empty
    // line gives none.
    if (!buffer.empty()) {
        fields.push_back(Trimmed(buffer));
    }
    return fields;
}

} // namespace Corvane::Tallyrun::Utils::StringUtils
