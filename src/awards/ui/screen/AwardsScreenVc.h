#pragma once

#include "awards/ui/screen/AwardsScreenData.h"
#include "engine/Object.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/IWindowController.h"

#include <string>

namespace Corvane::Awards::UI {

class AwardsHeaderPanel;
class AwardsWindowContent;
class IAwardsListServices;

// The awards screen ("awards_screen"): the header and the awards content.
// The back key and every close button close it alike: a click, the
// "back" action, the manager goes back with the close transition and the
// toast slides away with it.
class AwardsScreenVc final : public VaneUI::AbstractWindowViewController,
                             public VaneUI::IOpen<AwardsScreenData> {
public:
    static constexpr const char* TemplateName = "awards.awards_screen";
    static constexpr const char* ScreenID = "awards_screen";

    static void DescribeCopy(Engine::CopyDescription<AwardsScreenVc>& d);
    // The default close transition: Back, UpToDown.
    static std::shared_ptr<VaneUI::IWindowTransition> DefaultCloseTransition();

    Engine::Handle<AwardsHeaderPanel> _headerPanel;
    Engine::Handle<AwardsWindowContent> _awardsWindowContent;

    std::string ScreenId() const override { return ScreenID; }
    void Open(const AwardsScreenData& data) override;

    // The template's manager and lists' services; both must outlive it.
    void Bind(AwardsManager& manager, IAwardsListServices& services);
    AwardsWindowContent* Content() const { return _awardsWindowContent.Get(); }
    const AwardsScreenData& Data() const { return _data; }
    void OnDone();

protected:
    void OnInit() override;
    void ShowLogic(std::function<void()> onComplete) override;
    void HideLogic(std::function<void()> onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnUnload() override;
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation) override;

private:
    AwardsManager* _awardManager = nullptr;
    IAwardsListServices* _services = nullptr;
    AwardsScreenData _data;
    bool _opened = false;
};

} // namespace Corvane::Awards::UI
