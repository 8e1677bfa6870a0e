#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Utils::StringUtils {

// True when the text is neither none nor empty.
inline bool HasValue(const std::optional<std::string>& text) {
    return text && !text->empty();
}

// Splits one CSV line at the commas outside double quotes and trims white
// space at both ends of each field. Quotes are stripped: a double quote
// opens or closes a quoted stretch and is dropped, except that a doubled
// quote inside a quoted stretch ("") reads as one quote character, as CSV
// writers escape it. A field that stayed empty is not added at the end of
// the line, so a trailing comma adds no field while a leading one adds an
// empty first field; an empty line gives no field.
std::vector<std::string> SplitCsvLine(std::string_view csvLine);

} // namespace Corvane::Tallyrun::Utils::StringUtils
