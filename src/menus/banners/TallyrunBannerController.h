#pragma once

#include "menus/banners/kit/BannerControllerBase.h"

#include <memory>

namespace Corvane::Platform {
class IBannerTypeProvider;
}

namespace Corvane::Tallyrun::UI::Banners {

class BannerSources;
class IBannerHistory;

// The main menu's strip: the daily challenge first, then the tournament and
// the events, newest first. An adapter is registered only for a module that
// is there; the developer banners never are.
class TallyrunBannerController : public BannerScrolling::BannerControllerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<TallyrunBannerController>& d) {
        d.Base<BannerControllerBase>();
    }

    // Once. Everything given must outlive the controller; the slots are made
    // under `content` (the strip).
    void Initialize(const BannerSources& sources, IBannerHistory& history,
                    std::shared_ptr<const Platform::IBannerTypeProvider> types,
                    std::unique_ptr<BannerScrolling::IBannerAppStateSender> appStateSender,
                    Engine::RectTransform* content);

    void ShowAll() override;
    void HideAll() override;

protected:
    void CreateBanners() override;
    std::unique_ptr<BannerScrolling::IBannerShowLogic> GetFirstShowLogic() override;

private:
    void ShowAllInternal();
    void HideAllInternal();

    const BannerSources* _sources = nullptr;
    IBannerHistory* _history = nullptr;
    Engine::RectTransform* _content = nullptr;
    std::shared_ptr<const Platform::IBannerTypeProvider> _bannerTypeProvider;
    std::unique_ptr<BannerScrolling::IBannerAppStateSender> _appStateSender;
};

} // namespace Corvane::Tallyrun::UI::Banners
