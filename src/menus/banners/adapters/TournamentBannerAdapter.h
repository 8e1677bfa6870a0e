#pragma once

#include "base/Subscription.h"
#include "menus/banners/BannersDataTimeBased.h"
#include "menus/banners/adapters/TournamentBannerStateHandler.h"
#include "menus/banners/kit/BannerAdapterBase.h"

#include <memory>

namespace Corvane::Tallyrun::Tournaments {
class ITournamentsBanner;
class ITournamentsWrapper;
} // namespace Corvane::Tallyrun::Tournaments

namespace Corvane::Tallyrun::UI::Banners::Tournament {

// The tournaments' banner as one slot. Its hash and priorities are fixed at
// the first read at which a tournament exists and stay for the adapter's
// life (the menu scene's); before that it has hash 0 and the base priority.
class TournamentBannerAdapter : public BannerScrolling::BannerAdapterBase {
public:
    static void DescribeCopy(Engine::CopyDescription<TournamentBannerAdapter>& d) {
        d.Base<BannerAdapterBase>();
    }

    // `banner` and `tournaments` must outlive the adapter. The wait for the
    // banner runs on `routineHost` (the strip), which stays active while
    // this slot is off; without one, on the slot itself.
    void Initialize(const BannersDataTimeBased& data, Tournaments::ITournamentsBanner& banner,
                    const Tournaments::ITournamentsWrapper& tournaments,
                    Engine::Behaviour* routineHost = nullptr);

    // Refreshes the priorities when a tournament first appears.
    const BannersDataTimeBased& Data() const;
    std::uint32_t OrderPriority() const override;
    std::uint32_t FocusPriority() const override;
    std::int32_t Hash() const override { return _data.Hash; }
    void SetFocused(bool) override {}
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    BannerScrolling::IBannerContainer* GetTargetBanner() override { return this; }
    // Switches the slot's object, while it exists.
    void SetActive(bool value);

protected:
    void OnDestroy() override;

private:
    void SetHash() const;

    // Refreshed on read (see Data).
    mutable BannersDataTimeBased _data;
    const Tournaments::ITournamentsWrapper* _tournamentsWrapper = nullptr;
    std::unique_ptr<TournamentBannerStateHandler> _bannerStateHandler;
    mutable std::int32_t _currentHash = 0;
    Base::Subscription _shown;
    Base::Subscription _hidden;
};

} // namespace Corvane::Tallyrun::UI::Banners::Tournament
