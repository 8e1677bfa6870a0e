#pragma once

#include "base/Result.h"
#include "session/api/BonusModificatorCatalog.h"

#include <string_view>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

enum class CatalogFailure { Malformed };

// The settings asset's JSON text: an object of the six lists by name, each
// entry an object with its amount fields. A list whose size is not the
// variant count of its kind is Malformed, named in the message.
Base::Result<BonusModificatorCatalog, CatalogFailure> ReadBonusModificatorCatalog(std::string_view text);

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
