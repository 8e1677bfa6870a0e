#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Localization {
struct LocalizationFiles;
}

// An event's texts asset, {"key": "text"}, as the one language file the
// framework's text providers take; entries that are not texts are left out.
namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestTextFiles {

// Null when the bytes are not such an object; `name` names the file.
std::shared_ptr<Localization::LocalizationFiles> Read(const std::vector<std::uint8_t>& bytes, const std::string& name);

} // namespace Corvane::Tallyrun::Events::CrocoQuest::CrocoQuestTextFiles
