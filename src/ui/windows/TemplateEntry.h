#pragma once

#include "engine/TemplateReference.h"
#include "ui/windows/VaneScreenOrientation.h"

#include <vector>

namespace Corvane::VaneUI {

// One template of a registry's device set: the engine template it refers to
// and the device and orientation its prototype is built for.
struct TemplateEntry {
    Engine::TemplateReference Reference;
    Engine::TemplateTarget Target;

    // The class the template was registered under; null when unknown.
    Core::TypeKey Type() const;
    // Builds the prototype on first use; null when unknown or failed.
    Engine::GameObject* Load() const { return Reference.Prototype(Target); }
};

// The target a template serving these orientations is built for.
Engine::TemplateTarget TargetFor(Engine::DeviceKind device, VaneScreenOrientation orientation);

// One entry per variant of the referenced template that is made for
// `device` or for any device; the reference must name a registered
// template (ArgumentException naming it otherwise).
std::vector<TemplateEntry> EntriesFor(const Engine::TemplateReference& reference, Engine::DeviceKind device);

} // namespace Corvane::VaneUI
