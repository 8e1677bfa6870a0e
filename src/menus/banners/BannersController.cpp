/*
 * Builds the main menu's banner strip from the bound sources and relays the menu's calls to it.
 * The first Initialize looks up the sources and a history and hands them to the second, which
 * makes the strip, creates its controller and decides when the row takes height. Until a strip is
 * built _bannerController is null, and the relayed calls do nothing.
 */
#include "menus/banners/BannersController.h"

#include "core/di/ProjectContext.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "events/framework/api/IClientEventsBannersController.h"
#include "menus/banners/BannerAppStateSender.h"
#include "menus/banners/BannerSources.h"
#include "menus/banners/MainMenuBannerSettings.h"
#include "menus/banners/TallyrunBannerController.h"
#include "menus/banners/TallyrunBannerTypeProvider.h"
#include "menus/banners/history/IBannerHistory.h"
#include "menus/banners/history/MemoryBannerHistory.h"
#include "menus/banners/kit/BannerStripTemplate.h"

namespace Corvane::Tallyrun::UI::Banners {

void BannersController::Initialize() {
    // The strip is built once. A call that finds no project context or no sources leaves the
    // controller null, so a later call can try again.
    if (_bannerController || !Core::DI::ProjectContext::IsProjectContext()) {
        return;
    }
    // The sources and the history are kept in members because the strip's controller holds only
    // plain pointers to them.
    _sources = Core::DI::ProjectContext::TryGetInstance<BannerSources>();
    if (!_sources || !_sources->Any()) {
        return;
    }
    _history = Core::DI::ProjectContext::TryGetInstance<IBannerHistory>();
    if (!_history) {
        _history = std::make_shared<MemoryBannerHistory>();
    }
    Initialize(*_sources, *_history);
}

void BannersController::Initialize(const BannerSources& sources, IBannerHistory& history) {
    if (_bannerController || !sources.Any()) {
        return;
    }
    const auto settings = MainMenuBannerSettings();
    const BannerScrolling::BannerStripParts strip =
        BannerScrolling::MakeBannerStrip(transform(), settings, settings);
    const float height = settings.Value().BannerHeight + BannerRowMargin;
    // The height is captured by value, as copies of this lambda stay in the subscriptions after
    // Initialize returns. Banners 96 high give a row of 96 + 16 = 112.
    const auto openRow = [this, height] {
        if (auto* row = gameObject()->GetComponent<Engine::LayoutElement>()) {
            row->SetMinHeight(height);
            row->SetPreferredHeight(height);
        }
    };
    const bool tournaments = sources.TournamentsBanner && sources.Tournaments;
    // The daily challenge opens the row at once; otherwise the row waits for a first banner. With
    // both events and tournaments there are two subscriptions, and the second opening only sets
    // the same height again.
    if (sources.DailyChallenge) {
        openRow();
    } else if (sources.EventsArea) {
        // The events alone: the row takes room only once a module shows a banner.
        _firstEventBanner = sources.EventsArea->OnBannerShown().Subscribe(
            [this, openRow](std::int32_t, std::int32_t, std::uint32_t,
                            Tallyrun::Events::IEventBannerHolder&) {
                openRow();
                _firstEventBanner.Reset();
            });
    }
    _bannerController = gameObject()->AddComponent<TallyrunBannerController>();
    // The show logic made by the controller dereferences its scroller, so the parts are set before
    // the controller is initialized.
    _bannerController->SetParts(strip.Scroller, strip.SizeController);
    _bannerController->Initialize(sources, history, std::make_shared<TallyrunBannerTypeProvider>(),
                                  std::make_unique<BannerAppStateSender>(sources.Ads),
                                  strip.Content->rectTransform());
    if (!sources.DailyChallenge && tournaments) {
        // A tournament's slot stays off until it has one to show (a pending
        // tournament may never), so the row waits for it as for the events.
        _firstTournamentBanner =
            _bannerController->BannerShown().Subscribe([this, openRow](BannerScrolling::IBannerContainer&) {
                openRow();
                _firstTournamentBanner.Reset();
            });
    }
}

void BannersController::Subscribe() {
    if (_bannerController) {
        _bannerController->Subscribe();
    }
}

void BannersController::Unsubscribe() {
    if (_bannerController) {
        _bannerController->Unsubscribe();
    }
}

void BannersController::OnShow() {
    if (_bannerController) {
        _bannerController->ShowAll();
    }
}

void BannersController::OnHide() {
    if (_bannerController) {
        _bannerController->HideAll();
    }
}

void BannersController::OnOrientationChanged(VaneUI::VaneScreenOrientation) {
    // While the row is inactive the change is dropped, not kept for later.
    if (_bannerController && gameObject()->activeInHierarchy()) {
        StartCoroutine(OrientationChangedNextFrame());
    }
}

Engine::Routine BannersController::OrientationChangedNextFrame() {
    co_yield nullptr;
    if (_bannerController) {
        _bannerController->OnOrientationChanged();
    }
}

} // namespace Corvane::Tallyrun::UI::Banners
