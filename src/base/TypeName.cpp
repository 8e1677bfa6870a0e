/*
 * Demangles through the C++ ABI, which allocates the text with malloc; hence std::free as the
 * deleter and the copy into std::string.
 */
#include "base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Corvane::Base {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace Corvane::Base
