#pragma once

#include "base/Subscription.h"
#include "board/model/MatchInfo.h"
#include "core/tasks/Task.h"
#include "economy/api/InteractionParams.h"
#include "session/api/StageMatchScoreInfo.h"
#include "session/controller/GameControllerServices.h"
#include "session/state/RuntimeGameData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Ads {

// The interstitial switches and delays of the slow-player segment, as the
// remote record "interaction_slow" gives them.
using InteractionParams = Economy::InteractionParams;

// Which interstitial placement a move earns, and showing it. One per game
// scene; main thread only.
class GameAds {
public:
    static constexpr const char* NotReadyAdsPostfix = "_is_ready_false";
    static constexpr const char* PlacementClear = "game_clear";
    static constexpr const char* PlacementRow = "game_row";
    static constexpr const char* PlacementMatch = "game_match";
    static constexpr const char* PlacementAdd = "game_add";

    // `services` must outlive this object, have passed FillOptionalDefaults
    // and hold the adverts manager.
    GameAds(const Gameplay::GameControllerServices& services,
            std::shared_ptr<Gameplay::RuntimeGameData> data);
    GameAds(const GameAds&) = delete;
    GameAds& operator=(const GameAds&) = delete;

    // Reads the slow-player record anew (an invalid one counts as all zero).
    void UpdateParams();
    bool IsSlowPlayer() const;
    bool SegmentationOnMatchEnabled() const;
    bool UseSlowParam() const;

    bool IsClearInterstitialEnabled() const;
    std::int32_t ClearInterstitialDelay() const;
    bool IsRowInterstitialEnabled() const;
    std::int32_t RowInterstitialDelay() const;
    bool IsMatchInterstitialOn() const;
    std::int32_t MatchInterstitialDelay() const;
    bool IsAddInterstitialOn() const;
    std::int32_t AddInterstitialDelay() const;

    bool CanShowAd(const std::string& placement, bool isPlacementAllowed, std::int32_t delay) const;
    bool IsAdReady(const std::string& placement) const;
    bool ShouldShowOnboarding() const;

    // The placement the move earns, or none; a placement earned with no
    // advert ready is reported under its "_is_ready_false" name.
    std::optional<std::string> PrepareAdOnMatch(const Gameplay::MatchInfo& matchInfo,
                                                const Gameplay::StageMatchScoreInfo& scoreInfo,
                                                const std::function<bool()>& isGameFinished);
    std::optional<std::string> PrepareAdOnAdd();

    Core::Tasks::Task<> ShowAd(std::optional<std::string> placement, float delayBeforeShow = 0.3f);

private:
    std::optional<std::string> Earn(const char* placement, std::optional<GameUi::EmojiPopupKind> emoji);
    void ReportNotReady(const std::string& placement) const;
    bool RemoteBool(const char* key, bool defaultValue) const;
    std::int32_t RemoteDelay(const char* key, std::int32_t defaultValue, bool replaceNegative) const;

    const Gameplay::GameControllerServices& _services;
    std::shared_ptr<Gameplay::RuntimeGameData> _data;
    InteractionParams _interactionSlowParams;
    Base::Subscription _configUpdated;
};

} // namespace Corvane::Tallyrun::Ads
