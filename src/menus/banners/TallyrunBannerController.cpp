/*
 * Creates and registers the strip's adapters, one for each source that is there, and shows or
 * hides them by type. Initialize stores the sources, history and strip content that CreateBanners
 * and GetFirstShowLogic rely on, then starts the base class. Smaller order priorities come first:
 * the daily challenge has 0, and timed banners get smaller values the later they start.
 */
#include "menus/banners/TallyrunBannerController.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "menus/banners/BannerPriorityProviderTimeBased.h"
#include "menus/banners/BannerSources.h"
#include "menus/banners/BannersDataTimeBased.h"
#include "menus/banners/DefaultBannerShowLogic.h"
#include "menus/banners/adapters/DcBannerAdapter.h"
#include "menus/banners/adapters/EventBannersAdapter.h"
#include "menus/banners/adapters/TournamentBannerAdapter.h"
#include "menus/banners/kit/BannerScroller.h"
#include "menus/banners/kit/IBannerAppStateSender.h"
#include "platform/api/IBannerTypeProvider.h"

namespace Corvane::Tallyrun::UI::Banners {

namespace {

BannersDataTimeBased CreateTimedBannerData() {
    BannersDataTimeBased data;
    data.OrderPriority = BannerPriorityProviderTimeBased::GetBaseValue();
    data.FocusPriority = BannerPriorityProviderTimeBased::GetBaseValue();
    // The getters take precedence over the fixed values above. A start time of 1000 gives
    // 4294966295 - 1000 = 4294965295 and one of 2000 gives 4294964295, so the later banner is
    // ordered first.
    data.OrderPriorityGetter = BannerPriorityProviderTimeBased::GetPriority;
    data.FocusPriorityGetter = BannerPriorityProviderTimeBased::GetPriority;
    return data;
}

// A slot object of the strip for an adapter that is itself the slot.
template <class T> T* MakeSlot(const char* name, Engine::RectTransform* content) {
    Engine::GameObject* object = Engine::GameObject::Create(name, content);
    auto* adapter = object->AddComponent<T>();
    // The layout element goes on the adapter's own object, so the adapter controls the very
    // rectangle that the strip lays out.
    adapter->SetSlot(object->AddComponent<Engine::LayoutElement>(), object->rectTransform());
    return adapter;
}

} // namespace

void TallyrunBannerController::Initialize(
    const BannerSources& sources, IBannerHistory& history,
    std::shared_ptr<const Platform::IBannerTypeProvider> types,
    std::unique_ptr<BannerScrolling::IBannerAppStateSender> appStateSender, Engine::RectTransform* content) {
    // A second call is ignored whole, since replacing the sender would destroy the one the base
    // class was given by reference.
    if (IsInitialized()) {
        return;
    }
    _sources = &sources;
    _history = &history;
    _content = content;
    _bannerTypeProvider = std::move(types);
    _appStateSender = std::move(appStateSender);
    InitializeInternal(*_bannerTypeProvider, *_appStateSender);
}

void TallyrunBannerController::CreateBanners() {
    if (_sources->DailyChallenge) {
        BannerScrolling::BannerData data;
        data.OrderPriority = BannerPriorityProviderTimeBased::GetDailyPriority();
        // Order and focus run in opposite directions here: 0 is the first place in the strip,
        // while the focus is the largest 32-bit value.
        data.FocusPriority = BannerPriorityProviderTimeBased::GetDailyFocus();
        data.Hash = 0;
        auto* adapter = MakeSlot<DC::DcBannerAdapter>("DailyChallengeBanner", _content);
        adapter->Initialize(data, *_sources->DailyChallenge, adapter->rectTransform());
        Register(*adapter);
    }
    if (_sources->TournamentsBanner && _sources->Tournaments) {
        auto* adapter = MakeSlot<Tournament::TournamentBannerAdapter>("TournamentBanner", _content);
        adapter->Initialize(CreateTimedBannerData(), *_sources->TournamentsBanner, *_sources->Tournaments,
                            this);
        Register(*adapter);
    }
    if (_sources->EventsArea) {
        // Unlike the other two, this adapter is no slot itself: it sits on the controller's own
        // object and receives the strip's content.
        auto* adapter = gameObject()->AddComponent<Events::EventBannersAdapter>();
        adapter->Initialize(CreateTimedBannerData(), *_sources->EventsArea, _content);
        Register(*adapter);
    }
}

std::unique_ptr<BannerScrolling::IBannerShowLogic> TallyrunBannerController::GetFirstShowLogic() {
    // The show logic keeps references to all three, so they must outlive it. Localization is
    // dereferenced unchecked, which its default in BannerSources allows; a source that sets it
    // must not leave it empty.
    return std::make_unique<DefaultBannerShowLogic>(*Scroller(), *_history, *_sources->Localization);
}

void TallyrunBannerController::ShowAllInternal() {
    ShowBanner<DC::DcBannerAdapter>();
    ShowBanner<Events::EventBannersAdapter>();
    ShowBanner<Tournament::TournamentBannerAdapter>();
}

void TallyrunBannerController::HideAllInternal() {
    HideBanner<DC::DcBannerAdapter>();
    HideBanner<Events::EventBannersAdapter>();
    HideBanner<Tournament::TournamentBannerAdapter>();
}

void TallyrunBannerController::ShowAll() {
    DoShowBanners([this] { ShowAllInternal(); });
}

void TallyrunBannerController::HideAll() {
    DoHideBanners([this] { HideAllInternal(); });
}

} // namespace Corvane::Tallyrun::UI::Banners
