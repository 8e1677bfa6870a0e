/*
 * Each override wraps one call in a lambda and hands it to a walker: First for calls that want a
 * single answer, Join for those that collect lists. Both go through _uiSettingsList from front to
 * back, so a registry's position is its priority. Nothing is cached, so a change made through
 * Members() counts from the next call.
 */
#include "ui/windows/UiSceneSettingsAggregate.h"

namespace Corvane::VaneUI {

// The return type follows from ask, so one loop serves pointers and bool alike: null or false
// moves on to the next member, and the final {} is again null or false. With a null member, one
// without a match and one with a match, the last two are asked and nothing after them.
template <typename Ask>
auto UiSceneSettingsAggregate::First(Ask ask) -> decltype(ask(std::declval<UiSceneSettingsBase&>())) {
    for (const auto& member : _uiSettingsList)
        if (member)
            if (auto found = ask(*member))
                return found;
    return {};
}

template <typename Ask>
auto UiSceneSettingsAggregate::Join(Ask ask) -> decltype(ask(std::declval<UiSceneSettingsBase&>())) {
    decltype(ask(std::declval<UiSceneSettingsBase&>())) all;
    for (const auto& member : _uiSettingsList) {
        if (!member)
            continue;
        auto part = ask(*member);
        // Members' lists are appended in order and duplicates stay: lists of 2 and 3 give 5
        // entries.
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

AbstractWindowViewController* UiSceneSettingsAggregate::GetViewController(const Core::TypeKey& type,
                                                                          bool isTablet) {
    // A member completes its own device fallback before the next is asked, so an earlier member's
    // template from the other device set wins over a later member's own-set one.
    return First([&](UiSceneSettingsBase& m) { return m.GetViewController(type, isTablet); });
}

Engine::GameObject* UiSceneSettingsAggregate::GetTemplate(const Core::TypeKey& type, bool isTablet) {
    return First([&](UiSceneSettingsBase& m) { return m.GetTemplate(type, isTablet); });
}

AbstractWindowView* UiSceneSettingsAggregate::GetView(const Core::TypeKey& type, bool isTablet,
                                                      VaneScreenOrientation orientation) {
    return First([&](UiSceneSettingsBase& m) { return m.GetView(type, isTablet, orientation); });
}

bool UiSceneSettingsAggregate::ReplaceTemplate(const Core::TypeKey& type,
                                               const Engine::TemplateReference& replacement, bool isTablet) {
    // The replacement happens while First tests the answer, and true ends the walk. When two
    // members hold the type, only the earlier one changes.
    return First([&](UiSceneSettingsBase& m) { return m.ReplaceTemplate(type, replacement, isTablet); });
}

bool UiSceneSettingsAggregate::ReplaceViewController(const Core::TypeKey& type,
                                                     const Engine::TemplateReference& replacement,
                                                     bool isTablet) {
    return First(
        [&](UiSceneSettingsBase& m) { return m.ReplaceViewController(type, replacement, isTablet); });
}

bool UiSceneSettingsAggregate::ReplaceView(const Core::TypeKey& type,
                                           const Engine::TemplateReference& replacement, bool isTablet) {
    return First([&](UiSceneSettingsBase& m) { return m.ReplaceView(type, replacement, isTablet); });
}

std::vector<AbstractWindowViewController*> UiSceneSettingsAggregate::GetAllVc(bool isTablet) {
    return Join([&](UiSceneSettingsBase& m) { return m.GetAllVc(isTablet); });
}

std::vector<AbstractWindowView*> UiSceneSettingsAggregate::GetAllView(bool isTablet) {
    return Join([&](UiSceneSettingsBase& m) { return m.GetAllView(isTablet); });
}

std::vector<Engine::GameObject*> UiSceneSettingsAggregate::GetAllTemplates(bool isTablet) {
    return Join([&](UiSceneSettingsBase& m) { return m.GetAllTemplates(isTablet); });
}

} // namespace Corvane::VaneUI
