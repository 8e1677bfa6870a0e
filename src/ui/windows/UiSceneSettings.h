#pragma once

#include "ui/windows/DeviceTemplates.h"
#include "ui/windows/UiSceneSettingsBase.h"

#include <optional>

namespace Corvane::VaneUI {

// A registry of direct references: its templates are loaded when added.
// Either device set may be missing. Lookup order of a view: own set for the
// orientation, own set any orientation, then the same in the other set.
class UiSceneSettings : public UiSceneSettingsBase {
public:
    // The set, made empty on first use.
    DeviceTemplates& Phone();
    DeviceTemplates& Tablet();

    AbstractWindowViewController* GetViewController(const Core::TypeKey& type, bool isTablet) override;
    Engine::GameObject* GetTemplate(const Core::TypeKey& type, bool isTablet) override;
    using UiSceneSettingsBase::GetTemplate;
    AbstractWindowView* GetView(const Core::TypeKey& type, bool isTablet,
                                VaneScreenOrientation orientation) override;
    // In the own set only: the other template whose class is exactly
    // `type`, the first view or view-controller that is a `type`.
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
    std::optional<DeviceTemplates>& Own(bool isTablet) { return isTablet ? _tablet : _phone; }
    std::optional<DeviceTemplates>& Other(bool isTablet) { return isTablet ? _phone : _tablet; }

    std::optional<DeviceTemplates> _phone;
    std::optional<DeviceTemplates> _tablet;
};

} // namespace Corvane::VaneUI
