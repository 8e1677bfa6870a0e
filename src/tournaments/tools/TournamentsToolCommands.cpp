/*
 * Holds the bundle check and the parser for spans of time such as "2d". Both work only on their
 * arguments and share no state. Bundle prints the loader's own verdict, and DurationSeconds gives
 * no value for text it does not accept.
 */
#include "tournaments/tools/TournamentsToolCommands.h"

#include "core/data/RegularFile.h"
#include "tools/common/ToolCli.h"
#include "tools/common/ToolFiles.h"
#include "tournaments/content/TournamentsResourceLoader.h"

#include <charconv>
#include <iostream>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Tools {

namespace {
namespace Common = Corvane::Tallyrun::Tools;
using Bytes = std::vector<std::uint8_t>;
} // namespace

std::optional<long long> DurationSeconds(const std::string& text) {
    if (text.size() < 2) {
        return std::nullopt;
    }
    // Parses all but the last character, which is the unit. The number has to use up that whole
    // part, so "2.5d" stops at the dot and is refused, as are "d" (too short) and "-1d" (below 1).
    // The upper bound is on the count before its unit is applied: at most 31536000 times 86400,
    // about 2.7e12, which fits a long long. "2d" gives 2 * 86400 = 172800.
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size() - 1, value);
    if (error != std::errc() || end != text.data() + text.size() - 1 || value < 1 || value > 365LL * 86400) {
        return std::nullopt;
    }
    switch (text.back()) {
    case 's':
        return value;
    case 'm':
        return value * 60;
    case 'h':
        return value * 3600;
    case 'd':
        return value * 86400;
    default:
        return std::nullopt;
    }
}

int Bundle(const std::string& package, const std::string& bannerType) {
    const auto content = Common::ReadSourceText(package, DataManagement::RegularFile::Limits::Package);
    if (!content) {
        std::cerr << "tallyrun-tournaments: " << content.Error().message << "\n";
        return Common::ExitUsage;
    }
    const Bytes bytes(content->begin(), content->end());
    const auto reasons = TournamentsResourceLoader::CheckBundle(
        bytes, bannerType, TournamentsResourceLoader::HasRegisteredTemplate);
    // An empty list of reasons is the success case. The verdict goes to standard output either
    // way, being the result asked for; only an unreadable package is reported on standard error.
    if (reasons.empty()) {
        std::cout << package << ": a usable tournament bundle"
                  << (bannerType.empty() ? std::string() : " with a \"" + bannerType + "\" banner") << "\n";
        return Common::ExitOk;
    }
    std::cout << package << ": not a usable tournament bundle:\n";
    for (const auto& reason : reasons) {
        std::cout << "  " << reason << "\n";
    }
    return Common::ExitUsage;
}

} // namespace Corvane::Tallyrun::Tournaments::Tools
