/*
 * The outer optional marks the lookup as done, so a failed one isn't repeated.
 */
#include "platform/save/LazyLoadReferenceWithType.h"

namespace Corvane::Platform {

std::optional<Core::TypeKey> LazyLoadReferenceWithType::GetObjectType() const {
    if (!_type) {
        _type = Core::TypeKey::ForName(_typeStr);
    }
    return *_type;
}

} // namespace Corvane::Platform
