#pragma once

#include <string_view>

namespace Corvane::Tallyrun {

// Whether a name that came from remote settings or a download may become a
// file name inside one of the game's folders: not empty, no "/" or "\",
// not "." or "..", no drive or NUL. Anything else could leave the folder.
bool IsPlainFileName(std::string_view name);

} // namespace Corvane::Tallyrun
