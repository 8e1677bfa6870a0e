#pragma once

#include "base/Event.h"
#include "engine/CopyDescription.h"
#include "engine/ui/Button.h"

namespace Corvane::VaneUI::Banners {

// A button that reports the press and the release before handling them.
class VaneBannerButton : public Engine::Button {
public:
    static void DescribeCopy(Engine::CopyDescription<VaneBannerButton>& d);

    Base::Event<>& OnPointerDownAction() { return _down; }
    Base::Event<>& OnPointerUpAction() { return _up; }
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

private:
    Base::Event<> _down, _up;
};

} // namespace Corvane::VaneUI::Banners
