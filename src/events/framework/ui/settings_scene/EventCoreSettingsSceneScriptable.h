#pragma once

#include "events/framework/settings/EventCoreSettingsScriptable.h"
#include "ui/windows/UiSceneSettingsLookupOnly.h"

#include <vector>

namespace Corvane::Tallyrun::Events::Core::Settings {

// The events' window-template registry. Every lookup is the processor's
// answer (the events UI sets it when it starts); before that each answers
// none.
class EventCoreSettingsSceneScriptable final : public VaneUI::UiSceneSettingsLookupOnly {
public:
    explicit EventCoreSettingsSceneScriptable(SceneTemplateNames names = {}) : _names(std::move(names)) {}
    using VaneUI::UiSceneSettingsLookupOnly::GetTemplate;

    const std::vector<std::string>& VcsPhone() const { return _names.VcsPhone; }
    const std::vector<std::string>& VcsTablet() const { return _names.VcsTablet; }
    // The processor outlives this object or is unset first; null unsets.
    void SetProcessor(VaneUI::UiSceneSettingsBase* processor) { _processor = processor; }

    VaneUI::AbstractWindowViewController* GetViewController(const Corvane::Core::TypeKey& type,
                                                            bool isTablet) override {
        return _processor ? _processor->GetViewController(type, isTablet) : nullptr;
    }
    Engine::GameObject* GetTemplate(const Corvane::Core::TypeKey& type, bool isTablet) override {
        return _processor ? _processor->GetTemplate(type, isTablet) : nullptr;
    }
    VaneUI::AbstractWindowView* GetView(const Corvane::Core::TypeKey& type, bool isTablet,
                                        VaneUI::VaneScreenOrientation orientation) override {
        return _processor ? _processor->GetView(type, isTablet, orientation) : nullptr;
    }

private:
    SceneTemplateNames _names;
    VaneUI::UiSceneSettingsBase* _processor = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core::Settings
