#pragma once

#include "ui/windows/DeviceTemplatesLazy.h"
#include "ui/windows/UiSceneSettingsBase.h"

#include <optional>

namespace Corvane::VaneUI {

// A registry of lazy references (shipped with downloaded content, say): a
// lookup decides from the stored type names and loads only the template it
// answers with. Own set first, then the other; GetTemplate answers null
// without an own set.
class UiSceneSettingsLazy : public UiSceneSettingsBase {
public:
    // The set, made empty on first use.
    DeviceTemplatesLazy& Phone();
    DeviceTemplatesLazy& Tablet();

    AbstractWindowViewController* GetViewController(const Core::TypeKey& type, bool isTablet) override;
    Engine::GameObject* GetTemplate(const Core::TypeKey& type, bool isTablet) override;
    using UiSceneSettingsBase::GetTemplate;
    AbstractWindowView* GetView(const Core::TypeKey& type, bool isTablet,
                                VaneScreenOrientation orientation) override;
    // In the own set: the first entry suitable for the class of
    // `replacement` (ReplaceTemplate) or for `type` gets the reference.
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
    std::optional<DeviceTemplatesLazy>& Own(bool isTablet) { return isTablet ? _tablet : _phone; }
    std::optional<DeviceTemplatesLazy>& Other(bool isTablet) { return isTablet ? _phone : _tablet; }

    std::optional<DeviceTemplatesLazy> _phone;
    std::optional<DeviceTemplatesLazy> _tablet;
};

} // namespace Corvane::VaneUI
