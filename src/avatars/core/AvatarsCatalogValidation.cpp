/*
 * Checks a catalog and returns its problems as one text, or none when it can be used. The three
 * Validate overloads share CheckCatalog, which looks at the hosts, each entry and duplicate ids,
 * and gathers every finding instead of stopping at the first. The basic kind adds a second pass
 * over rule keys and orders, run only once the shared checks have passed.
 */
#include "avatars/core/AvatarsCatalogValidation.h"

#include "base/Format.h"

#include <algorithm>
#include <vector>

namespace Corvane::Avatars::AvatarsCatalogValidation {

namespace {

// Findings in the order found; joined with "," as the catalog's error.
using Findings = std::vector<std::string>;

std::optional<std::string> Joined(const Findings& findings) {
    if (findings.empty()) {
        return std::nullopt;
    }
    std::string text;
    for (const std::string& finding : findings) {
        text += (text.empty() ? "" : ",") + finding;
    }
    return text;
}

void CheckEntry(const AvatarsCatalogResponseAvatarModel& entry, Findings& findings) {
    if (entry.avatar_id == 0) {
        findings.emplace_back("avatar_id is 0");
    }
    if (entry.res.empty()) {
        findings.emplace_back("res is null or empty");
    } else if (!IsSafeResPath(entry.res)) {
        findings.emplace_back("res is not a safe path");
    }
}

void CheckEntry(const AvatarsCatalogResponseBasicAvatarModel& entry, Findings& findings) {
    // The cast picks the overload for the base entry; without it this function would call itself
    // forever.
    CheckEntry(static_cast<const AvatarsCatalogResponseAvatarModel&>(entry), findings);
    // Testing the count first keeps begin() from being read on an entry without rules.
    if (entry.rules.Count() != 1) {
        findings.emplace_back("more than one rule");
    } else if (entry.rules.begin()->second == 0) {
        findings.emplace_back("rule value is 0");
    }
}

template <class Catalog> Findings CheckCatalog(const Catalog& catalog) {
    Findings findings;
    if (catalog.cdn.empty()) {
        findings.emplace_back("cdn count is 0");
    }
    // One usable host is enough, so bad hosts beside it are accepted. An empty list yields both
    // this finding and the one above.
    if (std::ranges::none_of(catalog.cdn, [](const std::string& cdn) { return IsValidCdn(cdn); })) {
        findings.emplace_back("no valid cdn");
    }
    const auto& models = catalog.models;
    for (std::size_t i = 0; i < models.size(); ++i) {
        CheckEntry(models[i], findings);
        // Starting at i + 1 reports each pair once; three entries sharing an id give 0-1, 0-2 and
        // 1-2.
        for (std::size_t j = i + 1; j < models.size(); ++j) {
            if (models[j].avatar_id == models[i].avatar_id) {
                findings.push_back(Base::Format("models {0} and {1} have same avatar_id", i, j));
            }
        }
    }
    return findings;
}

} // namespace

bool IsValidCdn(std::string_view cdn) {
    const auto after = [&](std::string_view scheme) {
        return cdn.size() > scheme.size() && cdn.substr(0, scheme.size()) == scheme;
    };
    return after("http://") || after("https://");
}

bool IsSafeResPath(std::string_view res) {
    if (res.empty() || res.front() == '/' || res.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // With <=, a trailing slash is caught: for "a/" the second pass starts at 2, equal to the
    // size, and finds an empty part.
    while (start <= res.size()) {
        const std::size_t end = std::min(res.find('/', start), res.size());
        const std::string_view part = res.substr(start, end - start);
        if (part.empty() || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Validate(const AvatarsCatalogResponseBasicModel& catalog) {
    Findings findings = CheckCatalog(catalog);
    // Returning here is what makes reading rules.begin() below valid for every entry.
    if (!findings.empty()) {
        return Joined(findings);
    }
    // Every entry has exactly one rule here; they must all count the same key.
    const auto& models = catalog.models;
    if (!models.empty()) {
        const std::uint32_t key = models.front().rules.begin()->first;
        for (std::size_t i = 0; i < models.size(); ++i) {
            if (models[i].rules.begin()->first != key) {
                findings.push_back(Base::Format("model {0} has wrong rule type", i));
            }
            for (std::size_t j = i + 1; j < models.size(); ++j) {
                if (models[j].order == models[i].order) {
                    findings.push_back(Base::Format("models {0} and {1} have same order", i, j));
                }
            }
        }
    }
    return Joined(findings);
}

std::optional<std::string> Validate(const AvatarsCatalogResponseSpecialModel& catalog) {
    return Joined(CheckCatalog(catalog));
}

std::optional<std::string> Validate(const AvatarsCatalogResponseGeneralModel& catalog) {
    return Joined(CheckCatalog(catalog));
}

} // namespace Corvane::Avatars::AvatarsCatalogValidation
