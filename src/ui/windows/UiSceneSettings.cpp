/*
 * Answers template requests from two optional device sets, which come into being only when Phone()
 * or Tablet() is first called. Lookups try the own set, then the other, and stop at the first
 * answer. Replacing and listing stay within the own set and do not create it. Matching a type is
 * left to DeviceTemplates; the code here picks the set and copes with a missing one.
 */
#include "ui/windows/UiSceneSettings.h"

#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/AbstractWindowViewController.h"

namespace Corvane::VaneUI {

DeviceTemplates& UiSceneSettings::Phone() {
    if (!_phone)
        _phone.emplace(Engine::DeviceKind::Phone);
    return *_phone;
}

DeviceTemplates& UiSceneSettings::Tablet() {
    if (!_tablet)
        _tablet.emplace(Engine::DeviceKind::Tablet);
    return *_tablet;
}

AbstractWindowViewController* UiSceneSettings::GetViewController(const Core::TypeKey& type, bool isTablet) {
    // The array holds pointers to the optionals, so *set tests whether the set exists before
    // (*set)-> reaches into it. With isTablet true and no tablet set, only the phone set is asked.
    for (auto* set : {&Own(isTablet), &Other(isTablet)})
        if (*set)
            if (auto* found = (*set)->GetViewController(type))
                return found;
    return nullptr;
}

Engine::GameObject* UiSceneSettings::GetTemplate(const Core::TypeKey& type, bool isTablet) {
    for (auto* set : {&Own(isTablet), &Other(isTablet)})
        if (*set)
            if (auto* found = (*set)->GetTemplate(type))
                return found;
    return nullptr;
}

AbstractWindowView* UiSceneSettings::GetView(const Core::TypeKey& type, bool isTablet,
                                             VaneScreenOrientation orientation) {
    // Any answer from the own set ends the search, so a closer orientation match in the other set
    // is not considered.
    for (auto* set : {&Own(isTablet), &Other(isTablet)})
        if (*set)
            if (auto* found = (*set)->GetView(type, orientation))
                return found;
    return nullptr;
}

bool UiSceneSettings::ReplaceTemplate(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                                      bool isTablet) {
    auto& own = Own(isTablet);
    // A missing set and a type not found both end as a negative index, so one check covers them
    // and own is dereferenced only when it exists.
    const int index = own ? own->FindTemplateIndex(type, true) : -1;
    if (index < 0)
        return false;
    own->ReplaceTemplate(index, replacement);
    return true;
}

bool UiSceneSettings::ReplaceViewController(const Core::TypeKey& type,
                                            const Engine::TemplateReference& replacement, bool isTablet) {
    auto& own = Own(isTablet);
    const int index = own ? own->FindViewControllerIndex(type) : -1;
    if (index < 0)
        return false;
    own->ReplaceViewController(index, replacement);
    return true;
}

bool UiSceneSettings::ReplaceView(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                                  bool isTablet) {
    auto& own = Own(isTablet);
    const int index = own ? own->FindViewIndex(type) : -1;
    if (index < 0)
        return false;
    own->ReplaceView(index, replacement);
    return true;
}

std::vector<AbstractWindowViewController*> UiSceneSettings::GetAllVc(bool isTablet) {
    auto& own = Own(isTablet);
    // There is no fallback here: with only a phone set, GetAllVc(true) is empty.
    return own ? own->AllViewControllers() : std::vector<AbstractWindowViewController*>{};
}

std::vector<AbstractWindowView*> UiSceneSettings::GetAllView(bool isTablet) {
    auto& own = Own(isTablet);
    return own ? own->AllViews() : std::vector<AbstractWindowView*>{};
}

std::vector<Engine::GameObject*> UiSceneSettings::GetAllTemplates(bool isTablet) {
    auto& own = Own(isTablet);
    return own ? own->AllTemplates() : std::vector<Engine::GameObject*>{};
}

} // namespace Corvane::VaneUI
