#pragma once

#include "ui/windows/UiSceneSettingsBase.h"

#include <memory>
#include <vector>

namespace Corvane::VaneUI {

// Several registries as one: lookups ask the members in order (null members
// skipped) with the same arguments and answer with the first that has one;
// the GetAll operations join every member's answers; a replace stops at the
// first member that replaced.
class UiSceneSettingsAggregate : public UiSceneSettingsBase {
public:
    UiSceneSettingsAggregate() = default;
    explicit UiSceneSettingsAggregate(std::vector<std::shared_ptr<UiSceneSettingsBase>> members)
        : _uiSettingsList(std::move(members)) {}

    std::vector<std::shared_ptr<UiSceneSettingsBase>>& Members() { return _uiSettingsList; }

    AbstractWindowViewController* GetViewController(const Core::TypeKey& type, bool isTablet) override;
    Engine::GameObject* GetTemplate(const Core::TypeKey& type, bool isTablet) override;
    using UiSceneSettingsBase::GetTemplate;
    AbstractWindowView* GetView(const Core::TypeKey& type, bool isTablet,
                                VaneScreenOrientation orientation) override;
    bool ReplaceTemplate(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                         bool isTablet) override;
    bool ReplaceViewController(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                               bool isTablet) override;
    bool ReplaceView(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                     bool isTablet) override;
    std::vector<AbstractWindowViewController*> GetAllVc(bool isTablet) override;
    std::vector<AbstractWindowView*> GetAllView(bool isTablet) override;
    std::vector<Engine::GameObject*> GetAllTemplates(bool isTablet) override;

private:
    // The first non-null answer of `ask` over the members.
    template <typename Ask> auto First(Ask ask) -> decltype(ask(std::declval<UiSceneSettingsBase&>()));
    template <typename Ask> auto Join(Ask ask) -> decltype(ask(std::declval<UiSceneSettingsBase&>()));

    std::vector<std::shared_ptr<UiSceneSettingsBase>> _uiSettingsList;
};

} // namespace Corvane::VaneUI
