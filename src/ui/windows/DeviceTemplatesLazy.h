#pragma once

#include "ui/windows/ViewData.h"

#include <vector>

namespace Corvane::VaneUI {

class AbstractWindowView;
class AbstractWindowViewController;

// The templates of one device kind in a lazy registry. Lookups decide from
// the stored type names and load only the template they answer with. An
// entry suits a request when its stored class is the asked class or a base
// of it.
class DeviceTemplatesLazy {
public:
    explicit DeviceTemplatesLazy(Engine::DeviceKind device) : _device(device) {}

    std::vector<ViewDataWindow>& Views() { return _views; }
    std::vector<ViewDataWindowController>& ViewControllers() { return _viewControllers; }
    std::vector<ViewDataObject>& Objects() { return _objects; }

    // The first entry suitable for the type whose orientations cover
    // `orientation`, else the first suitable one.
    AbstractWindowView* GetView(const Core::TypeKey& type, VaneScreenOrientation orientation) const;
    AbstractWindowViewController* GetViewController(const Core::TypeKey& type) const;
    Engine::GameObject* FindObject(const Core::TypeKey& type) const;
    int FindViewIndex(const Core::TypeKey& type, VaneScreenOrientation orientation) const;
    int FindViewControllerIndex(const Core::TypeKey& type) const;
    int FindObjectIndex(const Core::TypeKey& type) const;

    // Every entry's template (each loaded by this), null for an unset one.
    std::vector<AbstractWindowViewController*> GetAllVc() const;
    std::vector<AbstractWindowView*> GetAllViews() const;
    std::vector<Engine::GameObject*> GetAllObjects() const;

    // Sets the reference at `index`; its stored type name stays.
    void ReplaceViewController(int index, const Engine::TemplateReference& replacement);
    void ReplaceView(int index, const Engine::TemplateReference& replacement);
    void ReplaceObject(int index, const Engine::TemplateReference& replacement);

    // Preparing a set: refreshes every set entry's type name (and a view's
    // orientation flags) from its template; empties the three lists.
    void CollectData();
    void Clear();

private:
    Engine::TemplateTarget TargetOf(const ViewDataWindow& entry) const;
    Engine::TemplateTarget Target() const;

    Engine::DeviceKind _device;
    std::vector<ViewDataWindow> _views;
    std::vector<ViewDataWindowController> _viewControllers;
    std::vector<ViewDataObject> _objects;
};

} // namespace Corvane::VaneUI
