#pragma once

#include <cstddef>

namespace Corvane::Engine {

class GameObject;
class Transform;
struct ViewTemplate;

// The prototypes of the current host's templates, one per template variant,
// kept switched off across scene loads under one store object. Shared by
// every reference to the template, so that references made again (a scene's
// settings are made at every load of the scene) build no more of them.
namespace TemplatePrototypes {

// The object the prototypes are kept under; made on first use.
Transform* Store();
// The prototype kept for that variant of `view`; null when none is (or it
// was destroyed).
GameObject* Find(const ViewTemplate& view, std::size_t variant);
// Keeps `prototype` (not null) as the one of that variant, which has none.
void Keep(const ViewTemplate& view, std::size_t variant, GameObject* prototype);
// A variant whose builder was replaced: its prototype is destroyed, and the
// next one is built anew.
void Forget(const ViewTemplate& view, std::size_t variant);

} // namespace TemplatePrototypes

} // namespace Corvane::Engine
