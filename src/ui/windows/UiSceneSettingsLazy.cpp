/*
 * Serves the registry from two optional sets of lazy references, one per device kind, created on
 * the first call of Phone() or Tablet(). View and view-controller lookups go through the own set
 * and then the other, while replacing and listing use the own set alone. Finding an entry and
 * loading it are the sets' work; this code decides which set is asked and in what order.
 */
#include "ui/windows/UiSceneSettingsLazy.h"

#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/AbstractWindowViewController.h"

namespace Corvane::VaneUI {

DeviceTemplatesLazy& UiSceneSettingsLazy::Phone() {
    if (!_phone)
        _phone.emplace(Engine::DeviceKind::Phone);
    return *_phone;
}

DeviceTemplatesLazy& UiSceneSettingsLazy::Tablet() {
    if (!_tablet)
        _tablet.emplace(Engine::DeviceKind::Tablet);
    return *_tablet;
}

AbstractWindowViewController* UiSceneSettingsLazy::GetViewController(const Core::TypeKey& type,
                                                                     bool isTablet) {
    // The order in the braces is the search order. Returning at the first hit also keeps the
    // second set from being asked, so it loads nothing for this call.
    for (auto* set : {&Own(isTablet), &Other(isTablet)})
        if (*set)
            if (auto* found = (*set)->GetViewController(type))
                return found;
    return nullptr;
}

Engine::GameObject* UiSceneSettingsLazy::GetTemplate(const Core::TypeKey& type, bool isTablet) {
    // The own set is a precondition here: with only a phone set, GetTemplate(type, true) is null
    // without a search, whereas GetView and GetViewController would go on to ask the phone set.
    if (!Own(isTablet))
        return nullptr;
    for (auto* set : {&Own(isTablet), &Other(isTablet)})
        if (*set)
            if (auto* found = (*set)->FindObject(type))
                return found;
    return nullptr;
}

AbstractWindowView* UiSceneSettingsLazy::GetView(const Core::TypeKey& type, bool isTablet,
                                                 VaneScreenOrientation orientation) {
    for (auto* set : {&Own(isTablet), &Other(isTablet)})
        if (*set)
            if (auto* found = (*set)->GetView(type, orientation))
                return found;
    return nullptr;
}

bool UiSceneSettingsLazy::ReplaceTemplate(const Core::TypeKey&, const Engine::TemplateReference& replacement,
                                          bool isTablet) {
    auto& own = Own(isTablet);
    const auto view = replacement.Template();
    // The view test must come before view->Type is read; a reference without a registered template
    // thus ends in false and changes nothing.
    const int index = own && view ? own->FindObjectIndex(view->Type) : -1;
    if (index < 0)
        return false;
    own->ReplaceObject(index, replacement);
    return true;
}

bool UiSceneSettingsLazy::ReplaceViewController(const Core::TypeKey& type,
                                                const Engine::TemplateReference& replacement, bool isTablet) {
    auto& own = Own(isTablet);
    const int index = own ? own->FindViewControllerIndex(type) : -1;
    if (index < 0)
        return false;
    own->ReplaceViewController(index, replacement);
    return true;
}

bool UiSceneSettingsLazy::ReplaceView(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                                      bool isTablet) {
    auto& own = Own(isTablet);
    // The call carries no orientation, so Nothing is passed. A single index comes back, so one
    // call replaces one entry even if the type has several.
    const int index = own ? own->FindViewIndex(type, VaneScreenOrientation::Nothing) : -1;
    if (index < 0)
        return false;
    own->ReplaceView(index, replacement);
    return true;
}

std::vector<AbstractWindowViewController*> UiSceneSettingsLazy::GetAllVc(bool isTablet) {
    auto& own = Own(isTablet);
    // A missing own set gives an empty list and loads nothing; the other set does not stand in for
    // it.
    return own ? own->GetAllVc() : std::vector<AbstractWindowViewController*>{};
}

std::vector<AbstractWindowView*> UiSceneSettingsLazy::GetAllView(bool isTablet) {
    auto& own = Own(isTablet);
    return own ? own->GetAllViews() : std::vector<AbstractWindowView*>{};
}

std::vector<Engine::GameObject*> UiSceneSettingsLazy::GetAllTemplates(bool isTablet) {
    auto& own = Own(isTablet);
    return own ? own->GetAllObjects() : std::vector<Engine::GameObject*>{};
}

} // namespace Corvane::VaneUI
