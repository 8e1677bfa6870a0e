#pragma once

#include "awards/ui/screen/AwardsWindowContentBase.h"
#include "base/Subscription.h"

#include <vector>

namespace Corvane::Engine {
class Button;
}
namespace Corvane::VaneUI {
class SafeAreaContent;
}

namespace Corvane::Awards::UI {

// The awards screen's content: every close button runs the back action;
// its lists keep clear of the bottom safe area on phones.
class AwardsWindowContent final : public AwardsWindowContentBase {
public:
    static void DescribeCopy(Engine::CopyDescription<AwardsWindowContent>& d);

    std::vector<Engine::Handle<Engine::Button>> _closeButtons;
    Engine::Handle<VaneUI::SafeAreaContent> _safeArea;

    void OnSubscribe() override;
    void OnUnsubscribe() override;

protected:
    void ConfigureSafeArea() override;

private:
    std::vector<Base::Subscription> _closeClicks;
};

} // namespace Corvane::Awards::UI
