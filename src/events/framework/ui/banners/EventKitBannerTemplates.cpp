/*
 * Finds the banner component on a registered view's prototype, without building a new view for a
 * parent.
 */
#include "events/framework/ui/banners/EventKitBannerTemplates.h"

#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "events/framework/ui/banners/EventBannerBase.h"

namespace Corvane::Tallyrun::Events::Core::EventKitBannerTemplates {

EventBannerBase* BannerPrototype(const std::string& view) {
    // The registry is asked first, so an unknown name ends here as null and never reaches the
    // template reference.
    if (view.empty() || !Engine::TemplateRegistry::Find(view)) {
        return nullptr;
    }
    Engine::GameObject* prototype =
        Engine::TemplateReference::ByName(view).Prototype(Engine::TemplateTarget{});
    return prototype ? prototype->GetComponent<EventBannerBase>() : nullptr;
}

} // namespace Corvane::Tallyrun::Events::Core::EventKitBannerTemplates
