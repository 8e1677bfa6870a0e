#pragma once

#include "engine/Behaviour.h"
#include "menus/banners/kit/IBannerContainer.h"

namespace Corvane::Engine {
class LayoutElement;
}

namespace Corvane::BannerScrolling {

// A slot component: its layout element carries the size the strip gives it.
class BannerBase : public Engine::Behaviour, public IBannerContainer {
public:
    static void DescribeCopy(Engine::CopyDescription<BannerBase>& d) { d.Base<Engine::Behaviour>(); }

    virtual Engine::LayoutElement* LayoutElement() const = 0;
    // Switches the layout element's object off.
    void InitHide() override;
    // The layout element's least and preferred size become `size`; the first
    // child is stretched over the slot.
    void ApplySize(Engine::Vector2 size) override;

protected:
    void ResetBannerOffset();
};

} // namespace Corvane::BannerScrolling
