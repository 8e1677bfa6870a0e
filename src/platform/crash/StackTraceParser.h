#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Platform {

// One frame of a stack-trace text.
struct StackFrame {
    std::string Class;
    std::string Method;
    std::string File;
    std::int32_t Line = 0;

    bool operator==(const StackFrame&) const = default;
};

// The two line patterns of the engine's stack traces.
enum class FramePattern { WithFileInfo, WithoutFileInfo };

// Reads the frames of an engine stack-trace text. The parser gives exactly
// what the patterns below give with a backtracking regular-expression
// engine (leftmost match, greedy quantifiers), in one pass per line rather
// than through the library's regular expressions, which are slow and
// recurse deeply on long lines. White space (\s) is ASCII white space, \d
// an ASCII digit, and "." any character but a line feed.
namespace StackTraceParser {

// The patterns, in ECMAScript syntax with numbered groups: class, method,
// and for WithFileInfo file and line.
inline constexpr std::string_view FrameArgsRegex = R"(\s?\(.*\))";
inline constexpr std::string_view FrameRegexWithoutFileInfo = R"(([^\s]+)\.([^\s\.]+)\s?\(.*\))";
inline constexpr std::string_view FrameRegexWithFileInfo =
    R"(([^\s]+)\.([^\s\.]+)\s?\(.*\) .*[/|\\](.+):(\d+))";
inline constexpr std::string_view FileNamePlaceholder = "<filename unknown>";

// The frame of one line: none when the pattern does not match. Without a
// file the class stands for it (also for "<filename unknown>"); without a
// line, or one beyond 32 bits, the line is 0.
std::optional<StackFrame> ParseFrameString(FramePattern pattern, std::string_view line);

// The text's lines (split at line feeds) that give a frame, in order, all
// read with the pattern their first line matches (WithFileInfo first); no
// frames when the first line matches neither.
std::vector<StackFrame> ParseStackTraceString(std::string_view stackTrace);

} // namespace StackTraceParser

} // namespace Corvane::Platform
