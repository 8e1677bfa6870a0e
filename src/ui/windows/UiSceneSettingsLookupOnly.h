#pragma once

#include "ui/windows/UiSceneSettingsBase.h"

#include <vector>

namespace Corvane::VaneUI {

// A registry that only answers lookups: nothing is replaced and the
// enumerations are empty, so the window manager never copies its templates
// ahead of time.
class UiSceneSettingsLookupOnly : public UiSceneSettingsBase {
public:
    using UiSceneSettingsBase::GetTemplate;
    bool ReplaceTemplate(const Core::TypeKey&, const Engine::TemplateReference&, bool) override {
        return false;
    }
    bool ReplaceViewController(const Core::TypeKey&, const Engine::TemplateReference&, bool) override {
        return false;
    }
    bool ReplaceView(const Core::TypeKey&, const Engine::TemplateReference&, bool) override { return false; }
    std::vector<AbstractWindowViewController*> GetAllVc(bool) override { return {}; }
    std::vector<AbstractWindowView*> GetAllView(bool) override { return {}; }
    std::vector<Engine::GameObject*> GetAllTemplates(bool) override { return {}; }
};

} // namespace Corvane::VaneUI
