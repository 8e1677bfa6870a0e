#include "engine/CopyDescription.h"

namespace Corvane::Engine {

void CloneMap::Add(const Object* original, Object* copy) {
    _map[original] = copy;
}

ComponentCopier::ComponentCopier() = default;
ComponentCopier::ComponentCopier(ComponentCopier&& other) noexcept = default;
ComponentCopier& ComponentCopier::operator=(ComponentCopier&& other) noexcept = default;
ComponentCopier::~ComponentCopier() = default;

ComponentClass::ComponentClass() = default;
ComponentClass::ComponentClass(ComponentClass&& other) noexcept = default;
ComponentClass& ComponentClass::operator=(ComponentClass&& other) noexcept = default;
ComponentClass::~ComponentClass() = default;

namespace Detail {
ComponentClass MakeComponentClass(const std::type_info& type, std::shared_ptr<Component> (*make)(),
                                  void (*describe)(ComponentCopier&)) {
    ComponentClass made;
    made.Type = &type;
    if (make != nullptr) {
        ComponentCopier copier;
        copier.Make = make;
        describe(copier);
        made.Copier = std::move(copier);
    }
    return made;
}
} // namespace Detail

} // namespace Corvane::Engine
