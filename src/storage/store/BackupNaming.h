#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::LocalDataStorage {

// Names of the rotating copies of a saved file F: F + "_back" + the index in
// two digits ("_back00", "_back07", "_back11"). A copy is recognised by its
// exact prefix and length, never by a wildcard pattern, so a name that merely
// resembles a copy cannot widen the match. The temporary file a copy is
// written to first is the crash-safe writer's hidden ".<copy>.tmp-XXXXXX"
// and so can never look like a copy.
namespace BackupNaming {

inline constexpr std::string_view Infix = "_back";
// What earlier builds named a copy's temporary file: <copy>.tmp.
inline constexpr std::string_view LegacyTempSuffix = ".tmp";

// F + "_back" + index formatted "00".
std::string CopyName(std::string_view fileName, int index);
// True for F + "_back" + exactly two more characters, whatever they are;
// such a name belongs to F's copies even when it does not parse.
bool MatchesCopyPattern(std::string_view candidate, std::string_view fileName);
// The index of a well-named copy: the two characters after "_back" must be
// ASCII digits. None for anything else.
std::optional<int> TryParseIndex(std::string_view candidate, std::string_view fileName);
// True for the temporary file of one of F's copies, in the form the
// crash-safe writer makes or the one earlier builds made.
bool MatchesTempPattern(std::string_view candidate, std::string_view fileName);
} // namespace BackupNaming

} // namespace Corvane::LocalDataStorage
