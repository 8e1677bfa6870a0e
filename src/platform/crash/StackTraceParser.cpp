#include "platform/crash/StackTraceParser.h"

#include <algorithm>
#include <charconv>

namespace Corvane::Platform::StackTraceParser {

namespace {

constexpr std::size_t None = std::string_view::npos;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSeparator(char c) {
    return c == '/' || c == '|' || c == '\\';
}

// What follows the method: the "(" after it must come before OpenBefore.
// For WithFileInfo the greedy ".*" parts settle on the last ":<digit>" (the
// line), the last separator at least two before it (the file between them)
// and the last ") " that leaves the separator after it; none of them
// depends on where the class and method lie.
struct Tail {
    std::size_t OpenBefore = None;
    std::optional<std::string_view> File;
    std::optional<std::string_view> Line;
};

// The last index below `end` that has a character after it and whose
// character, with that next one, passes `test`; None when there is none.
template <typename Test> std::size_t LastBefore(std::string_view line, std::size_t end, Test test) {
    for (std::size_t i = std::min(end, line.size() - 1); i-- > 0;) {
        if (test(line[i], line[i + 1])) {
            return i;
        }
    }
    return None;
}

std::optional<Tail> FindTail(FramePattern pattern, std::string_view line) {
    if (pattern == FramePattern::WithoutFileInfo) {
        const std::size_t close = line.rfind(')');
        return close == None ? std::nullopt : std::optional(Tail{close, {}, {}});
    }
    if (line.size() < 2) {
        return std::nullopt;
    }
    const std::size_t colon =
        LastBefore(line, line.size(), [](char c, char next) { return c == ':' && IsDigit(next); });
    if (colon == None || colon == 0) {
        return std::nullopt;
    }
    // The file takes at least one character between the separator and the colon.
    const std::size_t separator = LastBefore(line, colon - 1, [](char c, char) { return IsSeparator(c); });
    if (separator == None || separator == 0) {
        return std::nullopt;
    }
    // The blank after ")" comes before the separator.
    const std::size_t close =
        LastBefore(line, separator - 1, [](char c, char next) { return c == ')' && next == ' '; });
    if (close == None) {
        return std::nullopt;
    }
    std::size_t digits = colon + 1;
    while (digits < line.size() && IsDigit(line[digits])) {
        ++digits;
    }
    return Tail{close, line.substr(separator + 1, colon - separator - 1),
                line.substr(colon + 1, digits - colon - 1)};
}

struct Match {
    std::string_view Class;
    std::string_view Method;
    Tail After;
};

// The leftmost match. A start inside a run of non-blanks succeeds only if
// the run's first character does, so only run starts are tried; in each,
// the class shrinks from the longest and the method likewise, as the
// greedy quantifiers backtrack.
std::optional<Match> MatchFrame(FramePattern pattern, std::string_view line) {
    const std::optional<Tail> tail = FindTail(pattern, line);
    if (!tail) {
        return std::nullopt;
    }
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::size_t end = i;
        while (end < n && !IsSpace(line[end])) {
            ++end;
        }
        for (std::size_t dot = end - 1; dot > start; --dot) {
            const std::size_t method = dot + 1;
            if (line[dot] != '.' || method >= n || IsSpace(line[method]) || line[method] == '.') {
                continue;
            }
            std::size_t methodEnd = method;
            while (methodEnd < n && !IsSpace(line[methodEnd]) && line[methodEnd] != '.') {
                ++methodEnd;
            }
            for (std::size_t f = methodEnd; f > method; --f) {
                std::size_t open = None;
                if (f == methodEnd) {
                    if (f + 1 < n && IsSpace(line[f]) && line[f + 1] == '(') {
                        open = f + 1;
                    }
                } else if (line[f] == '(') {
                    open = f;
                }
                if (open != None && open < tail->OpenBefore) {
                    return Match{line.substr(start, dot - start), line.substr(method, f - method), *tail};
                }
            }
        }
        i = end;
    }
    return std::nullopt;
}

// A line beyond 32 bits reads as 0 rather than failing the report.
std::int32_t LineNumber(std::string_view digits) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

} // namespace

std::optional<StackFrame> ParseFrameString(FramePattern pattern, std::string_view line) {
    const std::optional<Match> match = MatchFrame(pattern, line);
    if (!match) {
        return std::nullopt;
    }
    StackFrame frame{std::string(match->Class), std::string(match->Method), {}, 0};
    const std::string_view file = match->After.File.value_or(match->Class);
    frame.File = file == FileNamePlaceholder ? frame.Class : std::string(file);
    frame.Line = match->After.Line ? LineNumber(*match->After.Line) : 0;
    return frame;
}

std::vector<StackFrame> ParseStackTraceString(std::string_view stackTrace) {
    std::vector<StackFrame> frames;
    const std::string_view first = stackTrace.substr(0, stackTrace.find('\n'));
    FramePattern pattern = FramePattern::WithFileInfo;
    if (!MatchFrame(FramePattern::WithFileInfo, first)) {
        if (!MatchFrame(FramePattern::WithoutFileInfo, first)) {
            return frames;
        }
        pattern = FramePattern::WithoutFileInfo;
    }
    std::size_t start = 0;
    while (start <= stackTrace.size()) {
        const std::size_t end = std::min(stackTrace.find('\n', start), stackTrace.size());
        if (auto frame = ParseFrameString(pattern, stackTrace.substr(start, end - start))) {
            frames.push_back(std::move(*frame));
        }
        start = end + 1;
    }
    return frames;
}

} // namespace Corvane::Platform::StackTraceParser
