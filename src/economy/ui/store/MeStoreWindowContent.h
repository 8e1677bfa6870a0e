#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "ui/windows/AbstractWindowContent.h"

namespace Corvane::Tallyrun::Economy {

class StoreWindowContent;

// The theme store as a page of the player's screen: the store's page, its
// object switched on before it shows and off after it hides.
class MeStoreWindowContent final : public VaneUI::AbstractWindowContent {
public:
    static constexpr const char* TemplateName = "economy.store_me_page";

    static void DescribeCopy(Engine::CopyDescription<MeStoreWindowContent>& d);

    Engine::Handle<StoreWindowContent> Store;

    void OnInit(const std::any& data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override;
    void OnOrientationChanged() override;
};

} // namespace Corvane::Tallyrun::Economy
