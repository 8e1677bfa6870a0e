/*
 * Builds the names of a record's rotating copies and recognises them again by fixed positions
 * instead of a search. Index parsing and both temporary-name forms go through the copy pattern
 * test, so a change there moves all of them. No function here keeps state.
 */
#include "storage/store/BackupNaming.h"

#include "core/data/AtomicFile.h"

namespace Corvane::LocalDataStorage {
namespace {
constexpr std::size_t IndexDigits = 2;

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

// The sign goes before the padded digits: 7 gives "_back07", -3 gives "_back-03". An index of 100
// keeps three digits, and MatchesCopyPattern then rejects the name.
std::string BackupNaming::CopyName(std::string_view fileName, int index) {
    std::string digits = std::to_string(index < 0 ? -index : index);
    while (digits.size() < IndexDigits) {
        digits.insert(digits.begin(), '0');
    }
    std::string name;
    name.reserve(fileName.size() + Infix.size() + digits.size() + 1);
    name.append(fileName).append(Infix);
    if (index < 0) {
        name.push_back('-');
    }
    name.append(digits);
    return name;
}

bool BackupNaming::MatchesCopyPattern(std::string_view candidate, std::string_view fileName) {
    // The size is compared first, so the slice below cannot start past the end.
    return candidate.size() == fileName.size() + Infix.size() + IndexDigits &&
           candidate.starts_with(fileName) && candidate.substr(fileName.size(), Infix.size()) == Infix;
}

std::optional<int> BackupNaming::TryParseIndex(std::string_view candidate, std::string_view fileName) {
    if (!MatchesCopyPattern(candidate, fileName)) {
        return std::nullopt;
    }
    const std::string_view digits = candidate.substr(candidate.size() - IndexDigits);
    if (!IsAsciiDigit(digits[0]) || !IsAsciiDigit(digits[1])) {
        return std::nullopt;
    }
    return (digits[0] - '0') * 10 + (digits[1] - '0');
}

bool BackupNaming::MatchesTempPattern(std::string_view candidate, std::string_view fileName) {
    if (candidate.ends_with(LegacyTempSuffix) &&
        MatchesCopyPattern(candidate.substr(0, candidate.size() - LegacyTempSuffix.size()), fileName)) {
        return true;
    }
    // ".<copy>.tmp-XXXXXX": the copy's name is at a fixed place.
    const std::size_t copyLength = fileName.size() + Infix.size() + IndexDigits;
    // For "save" the copy name takes 4 + 5 + 2 = 11 characters, so the slice is characters 1 to
    // 11.
    return candidate.size() > 1 + copyLength &&
           MatchesCopyPattern(candidate.substr(1, copyLength), fileName) &&
           DataManagement::AtomicFile::IsTemporaryName(candidate, candidate.substr(1, copyLength));
}

} // namespace Corvane::LocalDataStorage
