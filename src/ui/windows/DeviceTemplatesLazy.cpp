/*
 * Answers type lookups over three template lists kept for one device kind: views, view controllers
 * and plain objects. A lookup first scans a list for the index of a suitable entry, then asks that
 * entry alone for its template, with a target built from the device and an orientation. Views
 * build that target from their own stored orientation, while the other two lists use Portrait. An
 * index is also the handle for the replace methods, so it holds only while its list keeps its
 * order.
 */
#include "ui/windows/DeviceTemplatesLazy.h"

#include "engine/GameObject.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/TemplateEntry.h"

namespace Corvane::VaneUI {

namespace {

// The first match wins, so list order is priority: with a base class stored at 0 and the exact
// class at 1, asking for the exact class gives 0. An empty list gives -1.
template <typename Entry> int FirstSuitable(const std::vector<Entry>& list, const Core::TypeKey& type) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].IsSuitable(type))
            return static_cast<int>(i);
    return -1;
}

template <typename T> T* ComponentOf(Engine::GameObject* prototype) {
    return prototype ? prototype->GetComponent<T>() : nullptr;
}

} // namespace

Engine::TemplateTarget DeviceTemplatesLazy::Target() const {
    return TargetFor(_device, VaneScreenOrientation::Portrait);
}

Engine::TemplateTarget DeviceTemplatesLazy::TargetOf(const ViewDataWindow& entry) const {
    return TargetFor(_device, entry.Orientation());
}

// The orientation pass covers the whole list before the fallback starts. If entry 0 suits the type
// in landscape only and entry 1 in portrait, a portrait request gives 1; an orientation neither
// covers gives 0.
int DeviceTemplatesLazy::FindViewIndex(const Core::TypeKey& type, VaneScreenOrientation orientation) const {
    for (std::size_t i = 0; i < _views.size(); ++i)
        if (_views[i].IsSuitable(type, orientation))
            return static_cast<int>(i);
    return FirstSuitable(_views, type);
}

int DeviceTemplatesLazy::FindViewControllerIndex(const Core::TypeKey& type) const {
    return FirstSuitable(_viewControllers, type);
}

int DeviceTemplatesLazy::FindObjectIndex(const Core::TypeKey& type) const {
    return FirstSuitable(_objects, type);
}

AbstractWindowView* DeviceTemplatesLazy::GetView(const Core::TypeKey& type,
                                                 VaneScreenOrientation orientation) const {
    const int index = FindViewIndex(type, orientation);
    if (index < 0)
        return nullptr;
    const auto& entry = _views[static_cast<std::size_t>(index)];
    // The target comes from the entry's own flags, not from the requested orientation, because the
    // fallback may have picked an entry that does not cover the request.
    return ComponentOf<AbstractWindowView>(entry.View(TargetOf(entry)));
}

AbstractWindowViewController* DeviceTemplatesLazy::GetViewController(const Core::TypeKey& type) const {
    const int index = FindViewControllerIndex(type);
    if (index < 0)
        return nullptr;
    return ComponentOf<AbstractWindowViewController>(
        _viewControllers[static_cast<std::size_t>(index)].View(Target()));
}

Engine::GameObject* DeviceTemplatesLazy::FindObject(const Core::TypeKey& type) const {
    const int index = FindObjectIndex(type);
    return index < 0 ? nullptr : _objects[static_cast<std::size_t>(index)].View(Target());
}

// Nulls are kept in the result, so position i here is the same i that ReplaceViewController takes.
std::vector<AbstractWindowViewController*> DeviceTemplatesLazy::GetAllVc() const {
    std::vector<AbstractWindowViewController*> all;
    for (const auto& entry : _viewControllers)
        all.push_back(ComponentOf<AbstractWindowViewController>(entry.View(Target())));
    return all;
}

std::vector<AbstractWindowView*> DeviceTemplatesLazy::GetAllViews() const {
    std::vector<AbstractWindowView*> all;
    for (const auto& entry : _views)
        all.push_back(ComponentOf<AbstractWindowView>(entry.View(TargetOf(entry))));
    return all;
}

std::vector<Engine::GameObject*> DeviceTemplatesLazy::GetAllObjects() const {
    std::vector<Engine::GameObject*> all;
    for (const auto& entry : _objects)
        all.push_back(entry.View(Target()));
    return all;
}

// A failed lookup's -1 becomes a huge unsigned index, so at() throws std::out_of_range instead of
// writing outside the list.
void DeviceTemplatesLazy::ReplaceViewController(int index, const Engine::TemplateReference& replacement) {
    _viewControllers.at(static_cast<std::size_t>(index)).SetReference(replacement);
}
void DeviceTemplatesLazy::ReplaceView(int index, const Engine::TemplateReference& replacement) {
    _views.at(static_cast<std::size_t>(index)).SetReference(replacement);
}
void DeviceTemplatesLazy::ReplaceObject(int index, const Engine::TemplateReference& replacement) {
    _objects.at(static_cast<std::size_t>(index)).SetReference(replacement);
}

// Setting an entry's own object again is what refreshes the stored type name. This matters after a
// replace, which leaves the old name for lookups to match. Unset entries are skipped and keep what
// they have.
void DeviceTemplatesLazy::CollectData() {
    for (auto& entry : _views)
        if (entry.Object().IsSet())
            entry.SetObject(entry.Object());
    for (auto& entry : _viewControllers)
        if (entry.Object().IsSet())
            entry.SetObject(entry.Object());
    for (auto& entry : _objects)
        if (entry.Object().IsSet())
            entry.SetObject(entry.Object());
}

void DeviceTemplatesLazy::Clear() {
    _views.clear();
    _viewControllers.clear();
    _objects.clear();
}

} // namespace Corvane::VaneUI
