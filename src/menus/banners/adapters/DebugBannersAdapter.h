#pragma once

#include "base/Random.h"
#include "engine/Behaviour.h"
#include "menus/banners/kit/BannerBase.h"
#include "menus/banners/kit/BannerData.h"
#include "menus/banners/kit/IBannerAdapter.h"

#include <functional>
#include <vector>

namespace Corvane::Tallyrun::UI::Banners::Debug {

// Developer banners: the game never registers them; the UI gallery does.
struct DebugBannerData : BannerScrolling::BannerData {
    // Where the banners are made.
    Engine::RectTransform* Parent = nullptr;
};

// One developer banner; its close action removes it from the strip.
class DebugBannerHolder : public BannerScrolling::BannerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<DebugBannerHolder>& d) { d.Base<BannerBase>(); }

    void Initialize(const DebugBannerData& data, std::function<void()> close, std::int32_t hash);
    Engine::LayoutElement* LayoutElement() const override;
    Engine::RectTransform* RectTransform() const override { return rectTransform(); }
    std::uint32_t OrderPriority() const override { return _data.OrderPriority; }
    std::uint32_t FocusPriority() const override { return _data.FocusPriority; }
    std::int32_t Hash() const override { return _hash; }
    void SetFocused(bool) override {}
    // What the holder's close button calls.
    void Close();

private:
    DebugBannerData _data;
    std::function<void()> _close;
    std::int32_t _hash = 0;
};

class DebugBannersAdapter : public Engine::Behaviour, public BannerScrolling::IBannerAdapter {
public:
    // Makes a holder object under the parent (the banner's look).
    using Template = std::function<DebugBannerHolder*(Engine::Transform*)>;

    static void DescribeCopy(Engine::CopyDescription<DebugBannersAdapter>& d) { d.Base<Engine::Behaviour>(); }

    void Initialize(const DebugBannerData& data, Template holderTemplate);
    // A new banner at the data's priorities, shown at once.
    DebugBannerHolder* AddBanner();
    const std::vector<DebugBannerHolder*>& CreatedBanners() const { return _createdBanners; }

    Base::Event<BannerScrolling::IBannerContainer&>& BannerShown() override { return _bannerShown; }
    Base::Event<BannerScrolling::IBannerContainer&>& BannerHidden() override { return _bannerHidden; }
    void InitHide() override {}
    void Subscribe() override {}
    void Unsubscribe() override {}
    void Show() override;
    void Hide() override;
    BannerScrolling::IBannerContainer* GetTargetBanner() override;

    DebugBannerData& Data() { return _data; }

private:
    void Remove(DebugBannerHolder* holder);

    DebugBannerData _data;
    Template _template;
    std::vector<DebugBannerHolder*> _createdBanners;
    // Seeded, so a gallery run repeats exactly.
    Base::Random _random{0};
    Base::Event<BannerScrolling::IBannerContainer&> _bannerShown;
    Base::Event<BannerScrolling::IBannerContainer&> _bannerHidden;
};

} // namespace Corvane::Tallyrun::UI::Banners::Debug
