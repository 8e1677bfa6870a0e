/*
 * Produces the texts and colours that a board's rows share. A user's score first goes through the
 * waiting-score callback, if the user is the player, and otherwise through the number format.
 * Theme colours are looked up by key, with transparent as the fallback for the row's own colours
 * and no value for the avatar's.
 */
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"

#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "tournaments/event/LeaderboardUserData.h"
#include "tournaments/ui/TournamentsTextUtils.h"

#include <cmath>
#include <optional>
#include <utility>

namespace Corvane::Tallyrun::Tournaments::UI {

std::string PlayerEntryConfig::FormatScore(std::int32_t score) const {
    return NumberFormat ? NumberFormat(score) : std::to_string(score);
}

std::string PlayerEntryConfig::FormatScore(const Events::LeaderboardUserData& user) const {
    if (user.IsPlayer() && PlayerWaitingScore) {
        // A waiting text is returned as it comes, without passing through NumberFormat; no value
        // falls through to the plain score.
        if (std::optional<std::string> waiting = PlayerWaitingScore(user.Score())) {
            return std::move(*waiting);
        }
    }
    return FormatScore(user.Score());
}

std::string PlayerEntryConfig::FormatName(const Engine::TextComponent* label,
                                          const Events::LeaderboardUserData& user) const {
    if (user.IsPlayer()) {
        return PlayerPointerText;
    }
    const auto* rect = label ? label->rectTransform() : nullptr;
    // The width is cut down to whole units; a null label or rect gives 0.
    const int width = rect ? static_cast<int>(std::floor(rect->rect().width)) : 0;
    return TournamentsTextUtils::GetTrunkedUsername(user.Name(), "...", width, label);
}

Engine::Color ColorOfRgba(std::uint32_t rgba) {
    // Red is the highest byte and alpha the lowest: 0xFF800040 gives red 1, green 128/255, blue 0
    // and alpha 64/255.
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

LeaderboardPlayerEntryTheme
ReadPlayerEntryTheme(const std::function<std::optional<Engine::Color>(std::string_view)>& colorOf,
                     bool isWidget) {
    // The key is a local copy, so the suffix can be added to it. `colorOf` sees it as a view that
    // lives no longer than this call and must not keep it.
    const auto read = [&](std::string key) {
        if (isWidget) {
            key += "_widget";
        }
        const auto color = colorOf ? colorOf(key) : std::nullopt;
        return color.value_or(Engine::Color::clear());
    };
    LeaderboardPlayerEntryTheme theme;
    theme.EntryTitleColor = read("tn_player");
    theme.EntryTitleHighlightedColor = read("tn_player_highlighted");
    theme.EntrySelectorColor = read("tn_player_selector");
    theme.EntryDividerColor = read("tn_player_divider");
    // Calling an empty std::function throws, so the direct lookups need this guard; `read` has its
    // own.
    if (colorOf) {
        theme.EmptyAvatarBackground = colorOf("tn_player_empty_avatar_inner_background");
        theme.EmptyAvatar = colorOf("tn_player_empty_avatar");
        theme.AvatarBackground = colorOf("tn_player_avatar_inner_background");
        theme.Avatar = colorOf("tn_player_avatar");
    }
    return theme;
}

} // namespace Corvane::Tallyrun::Tournaments::UI
