#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/TemplateReference.h"
#include "events/framework/ui/banners/EventUiBannerBase.h"

#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class CommonEventBannerStateBase;

// A kit banner that shows one of several looks: when initialised it makes
// the state template named by GetCurrentStateName() under StateParent and
// gives it the event. A name no template carries shows no state.
class CommonEventMultipleStateUiBannerBase : public EventUiBannerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventMultipleStateUiBannerBase>& d);

    Engine::Handle<Engine::RectTransform> StateParent;
    // Templates whose roots carry a CommonEventBannerStateBase.
    std::vector<Engine::TemplateReference> StateTemplates;

    CommonEventBannerStateBase* CurrentState() const { return _currentState.Get(); }

protected:
    void OnInitialize(const std::shared_ptr<VaneUI::Banners::BannerData>& bannerData) override;
    virtual std::string GetCurrentStateName() const = 0;
    // Makes the current state anew.
    void SetState();
    // The first template whose state carries `stateName`; null when none.
    const Engine::TemplateReference* GetStateTemplate(const std::string& stateName) const;

private:
    Engine::Handle<CommonEventBannerStateBase> _currentState;
};

} // namespace Corvane::Tallyrun::Events::Core
