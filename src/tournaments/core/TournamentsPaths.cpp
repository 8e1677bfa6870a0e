/*
 * Builds the path of the module's save folder and raises the error for a file requested under two
 * wrapper types.
 */
#include "tournaments/core/TournamentsPaths.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/utils/ApplicationUtils.h"

#include <filesystem>

namespace Corvane::Tallyrun::Tournaments {

std::string TournamentsPaths::Directory() {
    return (std::filesystem::path(Utils::ApplicationUtils::OpsSaveDirectory()) / Folder).string();
}

// Never returns, so Cast() reaches its return only with a valid wrapper.
void TournamentsPaths::ThrowOtherType(const std::string& name) {
    throw Base::InvalidOperationException(
        Base::Format("The tournaments file '{0}' already has a wrapper of another type", name));
}

} // namespace Corvane::Tallyrun::Tournaments
