#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "ui/windows/VaneScreenOrientation.h"

#include <memory>

namespace Corvane::Tallyrun::UI::Banners {

class BannerSources;
class IBannerHistory;
class TallyrunBannerController;

// The main menu's banner strip on its row. The strip is built only when a
// module with banners is bound (BannerSources); until then the row holds no
// slot and takes no height.
class BannersController : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<BannersController>& d) { d.Base<Engine::Behaviour>(); }

    // The sources and history found in the project context.
    void Initialize();
    // The same over what is given; both must outlive the component.
    void Initialize(const BannerSources& sources, IBannerHistory& history);
    void Subscribe();
    void Unsubscribe();
    void OnShow();
    void OnHide();
    // A frame later, once the new screen is laid out.
    void OnOrientationChanged(VaneUI::VaneScreenOrientation orientation);

    // Raised by nothing here: the main menu's snapping scroller listens.
    Base::Event<bool>& OnBannersUpdate() { return _onBannersUpdate; }
    // Null until a strip is built.
    TallyrunBannerController* BannerController() const { return _bannerController; }

private:
    Engine::Routine OrientationChangedNextFrame();

    TallyrunBannerController* _bannerController = nullptr;
    std::shared_ptr<const BannerSources> _sources;
    std::shared_ptr<IBannerHistory> _history;
    Base::Event<bool> _onBannersUpdate;
    Base::Subscription _firstEventBanner;
    Base::Subscription _firstTournamentBanner;
};

} // namespace Corvane::Tallyrun::UI::Banners
