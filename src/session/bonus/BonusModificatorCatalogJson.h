#pragma once

#include "base/Result.h"
#include "session/api/BonusModificatorCatalog.h"

#include <filesystem>
#include <string_view>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

enum class CatalogFailure { Malformed };

// The settings asset's JSON text: an object of the six lists by name, each
// entry an object with its amount fields. A list whose size is not the
// variant count of its kind is Malformed, named in the message.
Base::Result<BonusModificatorCatalog, CatalogFailure> ReadBonusModificatorCatalog(std::string_view text);

// The shipped catalog, assets/settings/BonusModificatorCatalog.json; one that
// does not read is logged and gives an empty catalog (offers then grant
// nothing and the cards show no amounts).
BonusModificatorCatalog ReadShippedBonusCatalog(const std::filesystem::path& assets);

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
