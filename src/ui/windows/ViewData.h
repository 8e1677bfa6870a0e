#pragma once

#include "engine/TemplateReference.h"
#include "ui/windows/VaneScreenOrientation.h"

#include <string>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::VaneUI {

// An entry of a lazy registry: a reference to a template, loaded (its
// prototype built) only when the entry is read, and the full name of the
// template's class, stored beside it so that suitability is decided without
// loading. Entries of downloaded registries arrive with both; a type name
// resolves only against the classes the program knows (TypeKey::ForName),
// and an unknown one is never suitable.
class ViewData {
public:
    ViewData() = default;
    ViewData(Engine::TemplateReference reference, std::string typeStr)
        : _object(std::move(reference)), _typeStr(std::move(typeStr)) {}
    virtual ~ViewData() = default;

    const Engine::TemplateReference& Object() const { return _object; }
    const std::string& TypeStr() const { return _typeStr; }
    // The reference and the name of its template's class.
    virtual void SetObject(Engine::TemplateReference reference);
    // Only the reference: the stored name stays.
    void SetReference(Engine::TemplateReference reference) { _object = std::move(reference); }

    // The set reference names a known class that is `type` or a base of it.
    bool IsSuitable(const Core::TypeKey& type) const;
    // The template built for `target`; null for an unset or unknown
    // reference or a failed build.
    Engine::GameObject* View(const Engine::TemplateTarget& target) const { return _object.Prototype(target); }

private:
    Engine::TemplateReference _object;
    std::string _typeStr;
};

// A view entry, with the orientations its template serves.
class ViewDataWindow : public ViewData {
public:
    ViewDataWindow() = default;
    ViewDataWindow(Engine::TemplateReference reference, std::string typeStr,
                   VaneScreenOrientation orientation)
        : ViewData(std::move(reference), std::move(typeStr)), _orientation(orientation) {}

    VaneScreenOrientation Orientation() const { return _orientation; }
    // Also copies the template's orientation flags (this loads it).
    void SetObject(Engine::TemplateReference reference) override;
    // False when `orientation` has a flag the entry lacks.
    bool IsSuitable(const Core::TypeKey& type, VaneScreenOrientation orientation) const;
    using ViewData::IsSuitable;

private:
    VaneScreenOrientation _orientation = VaneScreenOrientation::Everything;
};

using ViewDataWindowController = ViewData;
using ViewDataObject = ViewData;

} // namespace Corvane::VaneUI
