#pragma once

#include "l10n/LocalizationFiles.h"

#include <array>
#include <memory>
#include <vector>

namespace Corvane::Localization {

// Picks the language file for a device language. Slots in order: the same
// language; code and script; code and country; a file language that is only
// a code; the code alone. A later file replaces an earlier one in a slot.
namespace LocalizationFileSelector {

using Slots = std::array<std::shared_ptr<ILocalizationFile>, 5>;

// Lower-cases the device language first; file languages are taken as authored.
Slots SelectPreferredFiles(LocalizationLanguage deviceLanguage,
                           const std::vector<std::shared_ptr<ILocalizationFile>>& files);
// The file of the first filled slot, or null.
std::shared_ptr<ILocalizationFile>
SelectPreferredFile(LocalizationLanguage deviceLanguage,
                    const std::vector<std::shared_ptr<ILocalizationFile>>& files);

} // namespace LocalizationFileSelector

} // namespace Corvane::Localization
