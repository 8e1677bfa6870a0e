#pragma once

#include "base/Result.h"

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// Parsing JSON that came from outside the program (a file in the data
// folder, a shipped setting, a native message). The library parses any depth,
// but its writer and every walk over a document recurse once per level, so a
// file nested a hundred thousand levels deep would overflow the stack long
// after it was read; such a text is refused before it is parsed, as is one
// larger than any file the game reads.
namespace Corvane::Json {

inline constexpr std::size_t MaxDepth = 512;
inline constexpr std::size_t MaxTextBytes = 64 * 1024 * 1024;

struct ParseLimits {
    std::size_t MaxDepth = Json::MaxDepth;
    std::size_t MaxBytes = MaxTextBytes;
};

enum class ParseFailure { TooLarge, TooDeep, Malformed };

// The document, or why `text` was refused; the message says it for a report
// ("nested deeper than 512 levels"), the caller adds the file's name.
Base::Result<nlohmann::json, ParseFailure> TryParseLimited(std::string_view text, ParseLimits limits = {});

// Whether the arrays and objects of `text` nest deeper than `depth`. Looks
// at brackets outside strings only; a text that is not JSON may give either
// answer (the parser then refuses it).
bool NestsDeeperThan(std::string_view text, std::size_t depth = MaxDepth);

// The same with the reason dropped: a discarded value (`is_discarded()`)
// when `text` is not JSON, not UTF-8, nested deeper than MaxDepth or larger
// than MaxTextBytes. Never throws for the text.
nlohmann::json ParseLimited(std::string_view text);

// The start of `text` as printable ASCII for a report: other bytes as \xNN,
// cut at `maxBytes` with "..." after. Always valid UTF-8, so a log or an
// analytics line that carries it can always be written.
std::string Excerpt(std::string_view text, std::size_t maxBytes = 80);

// `text` as a JSON string literal, quotes included: quotes, backslashes and
// control characters escaped, malformed UTF-8 replaced by U+FFFD. For JSON
// texts written by hand, where the field order and spacing are fixed.
std::string Quoted(std::string_view text);

} // namespace Corvane::Json
