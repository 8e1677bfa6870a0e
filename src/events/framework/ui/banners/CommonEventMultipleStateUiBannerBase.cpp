/*
 * Swaps a banner's look by destroying the current state object and making another from the
 * template whose state name matches GetCurrentStateName(). OnInitialize triggers the first swap,
 * and SetState can be called again whenever the name may have changed.
 */
#include "events/framework/ui/banners/CommonEventMultipleStateUiBannerBase.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/banners/CommonEventBannerStateBase.h"

namespace Corvane::Tallyrun::Events::Core {

void CommonEventMultipleStateUiBannerBase::DescribeCopy(
    Engine::CopyDescription<CommonEventMultipleStateUiBannerBase>& d) {
    d.Base<EventUiBannerBase>()
        .Reference(&CommonEventMultipleStateUiBannerBase::StateParent)
        .Field(&CommonEventMultipleStateUiBannerBase::StateTemplates);
}

void CommonEventMultipleStateUiBannerBase::OnInitialize(
    const std::shared_ptr<VaneUI::Banners::BannerData>& bannerData) {
    // The base goes first because SetState reads Data() for the event's ids.
    EventUiBannerBase::OnInitialize(bannerData);
    SetState();
}

const Engine::TemplateReference*
CommonEventMultipleStateUiBannerBase::GetStateTemplate(const std::string& stateName) const {
    for (const Engine::TemplateReference& state : StateTemplates) {
        // Names are read from the template's prototype, so nothing is instantiated while
        // searching; entries without a prototype or a state component are passed over.
        Engine::GameObject* prototype = state.Prototype(Engine::TemplateTarget{});
        const auto* base = prototype ? prototype->GetComponent<CommonEventBannerStateBase>() : nullptr;
        if (base && base->_stateName == stateName) {
            return &state;
        }
    }
    return nullptr;
}

void CommonEventMultipleStateUiBannerBase::SetState() {
    // The old state goes before the lookup, so a name without a template leaves the banner with no
    // state.
    if (CommonEventBannerStateBase* old = _currentState.Get()) {
        Engine::Object::Destroy(old->gameObject());
    }
    _currentState = nullptr;
    const Engine::TemplateReference* state = GetStateTemplate(GetCurrentStateName());
    Engine::GameObject* made =
        state ? state->Instantiate(StateParent.Get(), Engine::TemplateTarget{}) : nullptr;
    CommonEventBannerStateBase* current = made ? made->GetComponent<CommonEventBannerStateBase>() : nullptr;
    if (!current) {
        return;
    }
    _currentState = current;
    made->rectTransform()->Stretch();
    const auto& data = Data();
    // The kit id's SubsystemId is the event type and its ItemId the event id; without data both
    // are 0.
    current->Configure(*this, data ? data->BannerId.SubsystemId : 0, data ? data->BannerId.ItemId : 0);
    if (Engine::Button* button = Button.Get()) {
        button->SetTargetGraphic(current->ButtonTargetGraphic());
    }
}

} // namespace Corvane::Tallyrun::Events::Core
