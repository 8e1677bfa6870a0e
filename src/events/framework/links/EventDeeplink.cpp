/*
 * Takes a deep link apart once, in the constructor, and answers later questions from the stored
 * parts. Length, the place of the first colon and the pattern are checked before anything is cut,
 * so a refused link keeps just its original text. The rest is read from a lower-cased copy, which
 * is why parameter lookups need lower-case keys.
 */
#include "events/framework/links/EventDeeplink.h"

#include "events/framework/links/DecimalUInt32.h"

#include <regex>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {

namespace {

constexpr char ParametersDelimiter = '&';
constexpr char ParameterValueDelimiter = '=';
constexpr char ParametersStart = '?';
constexpr char UrlSplitter = ':';
// The length of "://", of which UrlSplitter finds just the first character.
constexpr std::size_t UrlSplitterSize = 3;

bool MatchesPattern(const std::string& text) {
    // The look-ahead is a character class: no scheme may begin with h, t, p,
    // s or '?'. The engine recurses per character, hence MaxLength.
    static const std::regex pattern(R"((?![https?])\w+:\/\/.+)", std::regex::ECMAScript);
    return std::regex_search(text, pattern);
}

// Splits at '&', then at the first '=' of each piece: "a=b=c" gives a the value "b=c". A piece
// with nothing before its '=' is dropped, while an empty piece, as in "a&&b", is stored under the
// empty key. Values are kept as written, with no percent-decoding.
EventDeeplink::ParameterMap ReadParameters(std::string_view text) {
    EventDeeplink::ParameterMap parameters;
    std::size_t start = 0;
    while (true) {
        // The minimum turns "not found" into the end of the text, which marks the last piece and
        // ends the loop.
        const std::size_t end = std::min(text.find(ParametersDelimiter, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        const std::size_t equals = piece.find(ParameterValueDelimiter);
        if (equals == std::string_view::npos) {
            parameters.try_emplace(std::string(piece), std::nullopt);
        } else if (equals > 0) {
            const std::string_view value = piece.substr(equals + 1);
            parameters.try_emplace(std::string(piece.substr(0, equals)),
                                   value.empty() ? std::nullopt : std::optional<std::string>(value));
        }
        if (end == text.size()) {
            return parameters;
        }
        start = end + 1;
    }
}

} // namespace

EventDeeplink::EventDeeplink(std::string deeplink) : _originalDeeplink(std::move(deeplink)) {
    if (_originalDeeplink.size() > MaxLength) {
        return;
    }
    const std::size_t colon = _originalDeeplink.find(UrlSplitter);
    const std::size_t question = _originalDeeplink.find(ParametersStart);
    if (colon == std::string::npos || (question != std::string::npos && question < colon) ||
        !MatchesPattern(_originalDeeplink)) {
        return;
    }
    _isValid = true;
    const std::string text = Links::LowerAscii(_originalDeeplink);
    _urlScheme = text.substr(0, colon);
    const std::size_t targetStart = std::min(colon + UrlSplitterSize, text.size());
    const std::size_t targetEnd = question == std::string::npos ? text.size() : question;
    _target = targetEnd > targetStart ? text.substr(targetStart, targetEnd - targetStart) : std::string();
    if (question != std::string::npos && question + 1 < text.size()) {
        _parameters = ReadParameters(std::string_view(text).substr(question + 1));
    }
}

std::optional<std::uint32_t> EventDeeplink::IsEventIdParameter() const {
    const std::optional<std::string> value = IsParameter(EventIdParameter);
    return value ? Links::ParseDecimalUInt32(*value) : std::nullopt;
}

std::optional<std::string> EventDeeplink::IsParameter(const std::string& key) const {
    if (!_parameters) {
        return std::nullopt;
    }
    const auto found = _parameters->find(key);
    if (found == _parameters->end()) {
        return std::nullopt;
    }
    // Turns a key without a value into "", which keeps it apart from an absent key;
    // IsEventIdParameter then gets none, as "" is no number.
    return found->second.value_or(std::string());
}

} // namespace Corvane::Tallyrun::Events::Core
