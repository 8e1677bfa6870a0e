#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts of optional items joined by a separator: a builder that is none
// until the first item, so "anything appended?" is a test for none.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::StringBuilderHelper {

inline void CreateAndAppend(std::optional<std::string>& builder, std::string_view text) {
    if (!builder) {
        builder.emplace();
    }
    builder->append(text);
}

// The text without its last character (the trailing separator).
inline std::string WithoutLastSeparator(std::string text) {
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::StringBuilderHelper
