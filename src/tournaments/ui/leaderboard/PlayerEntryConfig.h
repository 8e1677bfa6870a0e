#pragma once

#include "engine/Color.h"
#include "tournaments/core/TournamentsEnums.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Engine {
class Sprite;
class TextComponent;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Tournaments {
class TournamentsAvatarController;
class TournamentsAwardsController;
} // namespace Corvane::Tallyrun::Tournaments
namespace Corvane::Tallyrun::Tournaments::Events {
class LeaderboardUserData;
}

namespace Corvane::Tallyrun::Tournaments::UI {

class PlayerEntryFontsProvider;

// One rewarded place of a board, in place order.
struct RankData {
    std::shared_ptr<Engine::Sprite> RankSprite;
    std::uint32_t Color = 0xFFFFFFFF; // RGBA, 8 bits a channel
    std::uint32_t MedalId = 0;
    TrophyType Type = TrophyType::None;
};

// The colours of a board's rows, read once from the theme.
struct LeaderboardPlayerEntryTheme {
    Engine::Color EntryTitleColor;
    Engine::Color EntryTitleHighlightedColor;
    Engine::Color EntrySelectorColor;
    Engine::Color EntryDividerColor;
    // The avatar view's inner background and picture tint, empty and with
    // its picture; none: the template's own.
    std::optional<Engine::Color> EmptyAvatarBackground;
    std::optional<Engine::Color> EmptyAvatar;
    std::optional<Engine::Color> AvatarBackground;
    std::optional<Engine::Color> Avatar;
};

// What every row of one board (or of the win screen's widget) shares, filled
// by its owner. The functions may be empty: scores then show in plain digits,
// the player's row shows `PlayerPointerText` as it is, and no place wins a
// prize.
struct PlayerEntryConfig {
    int HighlightedEntriesCount = 0; // kept for the owners; rows highlight the first three
    std::vector<RankData> RanksData;
    LeaderboardPlayerEntryTheme Theme;
    std::string PlayerPointerText;
    bool IsArabic = false;
    std::function<std::string(std::int32_t)> NumberFormat;
    std::function<bool(const Events::LeaderboardUserData&)> EarnsPrize;
    // While games wait for the server: the player's row's score as it
    // shows then (the games counted where the board sums scores, marked as
    // waiting); empty, or no value once none waits: the plain score. Asked
    // at every showing, so a reply that counts the games ends it.
    using WaitingScoreText = std::function<std::optional<std::string>(std::int32_t)>;
    WaitingScoreText PlayerWaitingScore;
    // Whether a gift is to arrive by its flight (a promotion popup is up or
    // due): the row shows it invisible until then. Empty: never.
    std::function<bool()> GiftArrivesByFlight;
    // The prize avatar a winning row's gift shows; empty or 0: its loader.
    std::function<std::uint32_t(const Events::LeaderboardUserData&)> PrizeAvatarId;
    // Closes every gift popover of the board, before another one opens.
    std::function<void()> HidePopovers;
    // The language's row fonts; null: the template's, bold by style.
    const PlayerEntryFontsProvider* Fonts = nullptr;
    // The rows' and gifts' pictures; null: the rows show none.
    TournamentsAvatarController* Avatars = nullptr;
    // The gifts' popovers' medal pictures; null: their loaders.
    TournamentsAwardsController* Awards = nullptr;

    std::string FormatScore(std::int32_t score) const;
    // The row's score: the player's as `PlayerWaitingScore` gives it.
    std::string FormatScore(const Events::LeaderboardUserData& user) const;
    // The player's pointer text, or the name cut to the label's width.
    std::string FormatName(const Engine::TextComponent* label, const Events::LeaderboardUserData& user) const;
    bool IsIndexRanked(int index) const { return index >= 0 && index < static_cast<int>(RanksData.size()); }
};

Engine::Color ColorOfRgba(std::uint32_t rgba);

// The row colours from a theme's colour by key ("tn_player",
// "tn_player_highlighted", "tn_player_selector", "tn_player_divider"; each
// with "_widget" after it for the win screen's widget). A key the theme
// lacks gives transparent black. The avatar view's ("tn_player_avatar",
// "tn_player_avatar_inner_background" and their "tn_player_empty_" forms)
// are the same for both; a key the theme lacks gives none.
LeaderboardPlayerEntryTheme
ReadPlayerEntryTheme(const std::function<std::optional<Engine::Color>(std::string_view)>& colorOf,
                     bool isWidget);

} // namespace Corvane::Tallyrun::Tournaments::UI
