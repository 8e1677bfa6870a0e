/*
 * Keeps three ordered lists of templates for one device kind and searches them by type. Adding
 * expands a reference into its entries for the device, loads each and appends it; since searches
 * take the first match, the order of adding decides between several candidates. The Find methods
 * give the positions that the Replace methods take, and the getters go through the entry's Load to
 * reach its prototype.
 */
#include "ui/windows/DeviceTemplates.h"

#include "engine/GameObject.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/AbstractWindowViewController.h"

namespace Corvane::VaneUI {

namespace {

void AddLoaded(std::vector<TemplateEntry>& list, const Engine::TemplateReference& reference,
               Engine::DeviceKind device) {
    for (auto& entry : EntriesFor(reference, device)) {
        // The result is dropped; the call is here to build the prototype now instead of at the
        // first lookup.
        entry.Load();
        list.push_back(std::move(entry));
    }
}

bool IsA(const TemplateEntry& entry, const Core::TypeKey& type, bool exact) {
    const Core::TypeKey own = entry.Type();
    // An exact match also needs a non-empty own type, so an entry without one does not match an
    // empty `type`.
    return exact ? own && own == type : type.IsAssignableFrom(own);
}

// With a derived class at 0 and its base at 1, a search for the base gives 0, and an exact one
// gives 1.
int IndexOf(const std::vector<TemplateEntry>& list, const Core::TypeKey& type, bool exact = false) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (IsA(list[i], type, exact))
            return static_cast<int>(i);
    return -1;
}

template <typename T> T* Loaded(const TemplateEntry& entry) {
    Engine::GameObject* prototype = entry.Load();
    return prototype ? prototype->GetComponent<T>() : nullptr;
}

// Entries without a T are skipped, so positions in the result can differ from those in `list` and
// must not be passed to Replace.
template <typename T> std::vector<T*> AllOf(const std::vector<TemplateEntry>& list) {
    std::vector<T*> all;
    for (const auto& entry : list)
        if (T* found = Loaded<T>(entry))
            all.push_back(found);
    return all;
}

void Replace(std::vector<TemplateEntry>& list, int index, const Engine::TemplateReference& replacement) {
    // at() throws std::out_of_range for a bad index, including a -1 from a failed Find, which the
    // cast turns into a huge number. The entry keeps its place, so the search order stays the
    // same.
    auto& entry = list.at(static_cast<std::size_t>(index));
    entry.Reference = replacement;
    entry.Load();
}

} // namespace

void DeviceTemplates::AddWindow(const Engine::TemplateReference& reference) {
    AddLoaded(_windows, reference, _device);
}
void DeviceTemplates::AddViewController(const Engine::TemplateReference& reference) {
    AddLoaded(_viewControllers, reference, _device);
}
void DeviceTemplates::AddTemplate(const Engine::TemplateReference& reference) {
    AddLoaded(_uiTemplates, reference, _device);
}

AbstractWindowView* DeviceTemplates::GetView(const Core::TypeKey& type,
                                             VaneScreenOrientation orientation) const {
    AbstractWindowView* anyOrientation = nullptr;
    for (const auto& entry : _windows) {
        if (!IsA(entry, type, false))
            continue;
        AbstractWindowView* view = Loaded<AbstractWindowView>(entry);
        if (!view)
            continue;
        if (Matches(view->Orientation(), orientation))
            return view;
        // Only the first mismatch is remembered. If two views are of the type and just the second
        // matches the orientation, the second is returned; if neither does, the first is.
        if (!anyOrientation)
            anyOrientation = view;
    }
    return anyOrientation;
}

// Only the first entry of the type is tried: if its prototype lacks the component the result is
// null, whereas GetView would go on searching.
AbstractWindowViewController* DeviceTemplates::GetViewController(const Core::TypeKey& type) const {
    const int index = FindViewControllerIndex(type);
    return index < 0
               ? nullptr
               : Loaded<AbstractWindowViewController>(_viewControllers[static_cast<std::size_t>(index)]);
}

Engine::GameObject* DeviceTemplates::GetTemplate(const Core::TypeKey& type, bool exact) const {
    const int index = FindTemplateIndex(type, exact);
    // The sign is tested before the cast, since -1 would become an index far past the end.
    return index < 0 ? nullptr : _uiTemplates[static_cast<std::size_t>(index)].Load();
}

int DeviceTemplates::FindViewIndex(const Core::TypeKey& type) const {
    return IndexOf(_windows, type);
}
int DeviceTemplates::FindViewControllerIndex(const Core::TypeKey& type) const {
    return IndexOf(_viewControllers, type);
}
int DeviceTemplates::FindTemplateIndex(const Core::TypeKey& type, bool exact) const {
    return IndexOf(_uiTemplates, type, exact);
}

void DeviceTemplates::ReplaceView(int index, const Engine::TemplateReference& replacement) {
    Replace(_windows, index, replacement);
}
void DeviceTemplates::ReplaceViewController(int index, const Engine::TemplateReference& replacement) {
    Replace(_viewControllers, index, replacement);
}
void DeviceTemplates::ReplaceTemplate(int index, const Engine::TemplateReference& replacement) {
    Replace(_uiTemplates, index, replacement);
}

std::vector<AbstractWindowView*> DeviceTemplates::AllViews() const {
    return AllOf<AbstractWindowView>(_windows);
}
std::vector<AbstractWindowViewController*> DeviceTemplates::AllViewControllers() const {
    return AllOf<AbstractWindowViewController>(_viewControllers);
}
std::vector<Engine::GameObject*> DeviceTemplates::AllTemplates() const {
    std::vector<Engine::GameObject*> all;
    for (const auto& entry : _uiTemplates)
        if (auto* prototype = entry.Load())
            all.push_back(prototype);
    return all;
}

} // namespace Corvane::VaneUI
