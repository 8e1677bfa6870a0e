#include "engine/CopyDescription.h"

namespace Corvane::Engine {

void CloneMap::Add(const Object* original, Object* copy) {
    _map[original] = copy;
}

} // namespace Corvane::Engine
