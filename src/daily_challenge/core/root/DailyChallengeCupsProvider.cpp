/*
 * Finds a month's award id in the cached content and asks the awards module's image store for the
 * picture. The constructor starts a pre-load for the current month, which subscribes to whatever
 * it still lacks and runs again from the start when that arrives. LoadCupSprite serves single
 * requests and answers through callbacks, which fall silent once the provider is gone.
 */
#include "daily_challenge/core/root/DailyChallengeCupsProvider.h"

#include "awards/images/AwardImages.h"
#include "awards/manager/AwardsManager.h"
#include "daily_challenge/backend/DailyChallengeResourceManager.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DailyChallengeTimeManager.h"

#include <string>

namespace Corvane::Tallyrun::DailyChallenge {

DailyChallengeCupsProvider::DailyChallengeCupsProvider(DailyChallengeDataController& data,
                                                       DailyChallengeResourceManager& resources,
                                                       Awards::AwardsManager& awards,
                                                       std::shared_ptr<Engine::Sprite> cupWithoutServer,
                                                       bool contentServer)
    : _data(data), _resources(resources), _awards(awards), _cupWithoutServer(std::move(cupWithoutServer)),
      _contentServer(contentServer) {
    _catalog =
        _awards.OnCatalogUpdated().Subscribe([this](bool success) { _catalogUpdated.Invoke(success); });
    TryCacheCupsForCurrentMonth();
}

// Old waits are dropped first, so repeated calls never pile up subscriptions and the waiting flags
// describe this attempt alone.
void DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth() {
    _awardsWait.clear();
    _contentWait.Reset();
    _waitingForContent = false;
    // Both conditions are needed but either event triggers a retry. If only one holds by then, the
    // retry ends up here and waits again.
    if (!_awards.IsInitialized() || !_awards.DataActualized()) {
        const auto retry = [this] { TryCacheCupsForCurrentMonth(); };
        _awardsWait.push_back(_awards.OnInitialized().Subscribe(retry));
        _awardsWait.push_back(_awards.OnDataActualized().Subscribe(retry));
        return;
    }
    if (const auto content = _data.GetContentByDate(DailyChallengeTimeManager::Today())) {
        _awards.Images().CacheSprite(content->AwardId, Awards::AwardResourceType::Thumbnail);
        _awards.Images().CacheSprite(content->AwardId, Awards::AwardResourceType::Fullscreen);
        return;
    }
    // Any content update leads to a new attempt, and the wait is renewed until the content covers
    // today's month.
    _contentWait = _resources.ContentUpdated().Subscribe([this] { TryCacheCupsForCurrentMonth(); });
    _waitingForContent = true;
}

// Unlike the pre-load this does not wait: without initialised awards or content for the month the
// request is simply dropped.
void DailyChallengeCupsProvider::CacheHResCupForMonth(const Core::DateTime& date) {
    if (!_awards.IsInitialized()) {
        return;
    }
    if (const auto content = _data.GetContentByDate(date)) {
        _awards.Images().CacheSprite(content->AwardId, Awards::AwardResourceType::Fullscreen);
    }
}

void DailyChallengeCupsProvider::LoadCupSprite(const Core::DateTime& date, OnSprite onSuccess,
                                               OnFailed onFailed, Awards::AwardResourceType type) {
    // The flag tells the caller why there is no picture: false when the month has no known cup,
    // true when the cup is known but its picture could not be had.
    const auto fail = [onFailed](bool known) {
        if (onFailed) {
            onFailed(known);
        }
    };
    const auto content = _data.GetContentByDate(date);
    if (!content) {
        if (_contentServer) {
            DailyChallengeAnalytics::Error(ErrorType::cup, ErrorCode::NoExpectedData,
                                           std::to_string(date.Month()));
        }
        fail(false);
        return;
    }
    // An id of 0 means the month has content but no cup, which is not reported as an error.
    if (content->AwardId == 0) {
        fail(false);
        return;
    }
    // The weak pointer expires with the provider, and then neither of the caller's callbacks runs.
    // The lambdas copy what they need, the date included, because the reference passed in may not
    // outlive this call.
    std::weak_ptr<bool> alive = _alive;
    _awards.Images().ProvideSprite(
        content->AwardId, type,
        [alive, onSuccess, fail, date](const std::shared_ptr<Engine::Sprite>& sprite) {
            if (alive.expired()) {
                return;
            }
            if (!sprite) {
                fail(true);
            } else if (onSuccess) {
                onSuccess(sprite, date);
            }
        },
        [alive, fail] {
            if (!alive.expired()) {
                fail(true);
            }
        });
}

void DailyChallengeCupsProvider::UnloadSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    _awards.Images().ReleaseSprite(sprite);
}

void DailyChallengeCupsProvider::UpdateAwardsCatalog() {
    _awards.UpdateAwardsCatalog();
}

} // namespace Corvane::Tallyrun::DailyChallenge
