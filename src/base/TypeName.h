#pragma once

#include <string>
#include <typeinfo>

namespace Corvane::Base {

// A type's readable name with its namespaces ("Corvane::Engine::Scene"); the
// compiler's own name when it cannot be read.
std::string TypeName(const std::type_info& type);

} // namespace Corvane::Base
