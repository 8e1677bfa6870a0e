#pragma once

#include "ui/windows/TemplateEntry.h"
#include "ui/windows/VaneScreenOrientation.h"

#include <vector>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::VaneUI {

class AbstractWindowView;
class AbstractWindowViewController;

// The templates of one device kind in a registry of direct references: they
// are loaded (their prototypes built) when added. A template "is a" type when
// the class it was registered under is that type or derives from it.
class DeviceTemplates {
public:
    explicit DeviceTemplates(Engine::DeviceKind device) : _device(device) {}

    Engine::DeviceKind Device() const { return _device; }

    // Adds every variant of the template made for this device or for any
    // (each with its own orientation flags, read from its view). The
    // reference must name a registered template.
    void AddWindow(const Engine::TemplateReference& reference);
    void AddViewController(const Engine::TemplateReference& reference);
    void AddTemplate(const Engine::TemplateReference& reference);

    // The first view that is a `type` for that orientation; else the first
    // that is a `type` whatever its orientation.
    AbstractWindowView* GetView(const Core::TypeKey& type, VaneScreenOrientation orientation) const;
    AbstractWindowViewController* GetViewController(const Core::TypeKey& type) const;
    // The first other template that is a `type` (`exact`: whose class is it).
    Engine::GameObject* GetTemplate(const Core::TypeKey& type, bool exact = false) const;
    // Positions of the first that is a `type`, -1 for none.
    int FindViewIndex(const Core::TypeKey& type) const;
    int FindViewControllerIndex(const Core::TypeKey& type) const;
    int FindTemplateIndex(const Core::TypeKey& type, bool exact) const;

    // Puts `replacement` at `index` (loaded now).
    void ReplaceView(int index, const Engine::TemplateReference& replacement);
    void ReplaceViewController(int index, const Engine::TemplateReference& replacement);
    void ReplaceTemplate(int index, const Engine::TemplateReference& replacement);

    // The loaded templates, empty entries left out.
    std::vector<AbstractWindowView*> AllViews() const;
    std::vector<AbstractWindowViewController*> AllViewControllers() const;
    std::vector<Engine::GameObject*> AllTemplates() const;

private:
    Engine::DeviceKind _device;
    std::vector<TemplateEntry> _windows;
    std::vector<TemplateEntry> _viewControllers;
    std::vector<TemplateEntry> _uiTemplates;
};

} // namespace Corvane::VaneUI
