/*
 * Recognises an app link, cuts it into scheme, target and parameters, and checks the target
 * against the caller's list. ParseDeepLink drives the rest: IsDeepLink screens the raw text, the
 * cutting works on a lower-cased copy, and GetDeeplinkParameters reads what follows the "?". A
 * refusal at any step gives no link.
 */
#include "tournaments/deeplinks/BaseDeepLink.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tournaments {

namespace {

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Tests letters one by one, not the word, so a scheme such as "shttp" counts as a web scheme too.
bool IsSchemeLetterOfTheWeb(char c) {
    return c == 'h' || c == 't' || c == 'p' || c == 's';
}

// Bytes outside A to Z pass unchanged, so the length stays the same and the locale plays no part.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace

bool BaseDeepLink::IsDeepLink(std::string_view text) {
    // Each "://" with a character after it (not a line break) is looked at
    // once, with the run of word characters just before it: linear in the
    // text's length.
    for (std::size_t at = text.find("://"); at != std::string_view::npos; at = text.find("://", at + 1)) {
        const std::size_t after = at + SizeOfUrlSplitter;
        if (after >= text.size() || text[after] == '\n') {
            continue;
        }
        for (std::size_t k = at; k > 0 && IsWordCharacter(text[k - 1]); --k) {
            if (!IsSchemeLetterOfTheWeb(text[k - 1])) {
                return true;
            }
        }
    }
    return false;
}

std::optional<BaseDeepLink> BaseDeepLink::ParseDeepLink(std::string_view text,
                                                        std::vector<std::string> supportedTargets) {
    if (!IsDeepLink(text)) {
        return std::nullopt;
    }
    const std::string lower = LowerAscii(text);
    BaseDeepLink link;
    link.SupportedTargets = std::move(supportedTargets);
    const std::size_t divider = lower.find(DeepLinkDivider);
    link.UrlScheme = lower.substr(0, divider);
    const std::size_t targetStart = std::min(divider + SizeOfUrlSplitter, lower.size());
    const std::size_t query = lower.find(ParametersStart);
    if (query == std::string::npos) {
        link.Target = lower.substr(targetStart);
    } else if (query < targetStart) {
        return std::nullopt; // no target can be read
    } else {
        link.Target = lower.substr(targetStart, query - targetStart);
        link.Parameters = GetDeeplinkParameters(std::string_view(lower).substr(query + 1));
    }
    // Needs both SupportedTargets and Target, hence last. An empty list refuses every link.
    if (!link.IsTargetDeepLink()) {
        return std::nullopt;
    }
    return link;
}

std::optional<BaseDeepLink::ParameterTable> BaseDeepLink::GetDeeplinkParameters(std::string_view query) {
    if (query.empty()) {
        return std::nullopt;
    }
    ParameterTable table;
    std::size_t start = 0;
    while (true) {
        // Without a further "&" find gives npos, which min turns into the end of the query.
        const std::size_t end = std::min(query.find(ParametersDelimiter, start), query.size());
        const std::string_view item = query.substr(start, end - start);
        const std::size_t equals = item.find(ParameterValueDelimiter);
        if (equals == std::string_view::npos) {
            table[std::string(item)] = std::nullopt;
        } else if (equals > 0) {
            std::optional<std::string> value;
            if (equals + 1 < item.size()) {
                value = std::string(item.substr(equals + 1));
            }
            // Assignment replaces an earlier entry, and so does a later bare name: "a=1&a" leaves
            // "a" without a value.
            table[std::string(item.substr(0, equals))] = std::move(value);
        }
        // After a trailing "&" the start equals the query's size, so one more pass runs and stores
        // an empty name.
        if (end == query.size()) {
            break;
        }
        start = end + 1;
    }
    return table;
}

bool BaseDeepLink::IsTargetDeepLink() const {
    return std::ranges::find(SupportedTargets, Target) != SupportedTargets.end();
}

// ParseDeepLink stores lower-cased names, so a key with a capital letter finds nothing in its
// links.
std::optional<std::string> BaseDeepLink::TryGetParameter(std::string_view key) const {
    if (!Parameters) {
        return std::nullopt;
    }
    const auto found = Parameters->find(std::string(key));
    return found == Parameters->end() ? std::nullopt : found->second;
}

} // namespace Corvane::Tallyrun::Tournaments
