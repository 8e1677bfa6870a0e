#pragma once

#include "core/di/Bindable.h"
#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "ui/windows/VaneScreenOrientation.h"

#include <vector>

namespace Corvane::VaneUI {

class AbstractWindowView;
class AbstractWindowViewController;

// A registry of window templates with a phone set and a tablet set. A lookup
// asks the device's own set first and then the other one, so a window made
// for one device kind still opens on the other. What a registry hands out
// are the templates themselves (switched-off prototypes, see
// Engine::TemplateReference): callers copy them, never show or change them.
// Every answer is null when nothing fits. Main thread only.
class UiSceneSettingsBase {
public:
    virtual ~UiSceneSettingsBase() = default;

    virtual AbstractWindowViewController* GetViewController(const Core::TypeKey& type, bool isTablet) = 0;
    // A template that is neither a view nor a view-controller (banners and
    // the like), whose registered class is `type`.
    virtual Engine::GameObject* GetTemplate(const Core::TypeKey& type, bool isTablet) = 0;
    template <typename T> T* GetTemplate(bool isTablet) {
        Engine::GameObject* found = GetTemplate(Core::TypeKey::Of<T>(), isTablet);
        return found ? found->GetComponent<T>() : nullptr;
    }
    virtual AbstractWindowView* GetView(const Core::TypeKey& type, bool isTablet,
                                        VaneScreenOrientation orientation) = 0;

    // Put `replacement` in place of the registry's template of `type` in the
    // device's own set; false when there is none. Tools use them; the game
    // does not.
    virtual bool ReplaceTemplate(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                                 bool isTablet) = 0;
    virtual bool ReplaceViewController(const Core::TypeKey& type,
                                       const Engine::TemplateReference& replacement, bool isTablet) = 0;
    virtual bool ReplaceView(const Core::TypeKey& type, const Engine::TemplateReference& replacement,
                             bool isTablet) = 0;

    // Every template of the device's own set (empty without one); a lazy
    // registry loads them all for this.
    virtual std::vector<AbstractWindowViewController*> GetAllVc(bool isTablet) = 0;
    virtual std::vector<AbstractWindowView*> GetAllView(bool isTablet) = 0;
    virtual std::vector<Engine::GameObject*> GetAllTemplates(bool isTablet) = 0;
};

} // namespace Corvane::VaneUI
