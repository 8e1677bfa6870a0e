#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"

#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "tournaments/event/LeaderboardUserData.h"
#include "tournaments/ui/TournamentsTextUtils.h"

#include <cmath>

namespace Corvane::Tallyrun::Tournaments::UI {

std::string PlayerEntryConfig::FormatScore(std::int32_t score) const {
    return NumberFormat ? NumberFormat(score) : std::to_string(score);
}

std::string PlayerEntryConfig::FormatName(const Engine::TextComponent* label,
                                          const Events::LeaderboardUserData& user) const {
    if (user.IsPlayer()) {
        return PlayerPointerText;
    }
    const auto* rect = label ? label->rectTransform() : nullptr;
    const int width = rect ? static_cast<int>(std::floor(rect->rect().width)) : 0;
    return TournamentsTextUtils::GetTrunkedUsername(user.Name(), "...", width, label);
}

Engine::Color ColorOfRgba(std::uint32_t rgba) {
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

LeaderboardPlayerEntryTheme
ReadPlayerEntryTheme(const std::function<std::optional<Engine::Color>(std::string_view)>& colorOf,
                     bool isWidget) {
    const auto read = [&](std::string key) {
        if (isWidget) {
            key += "_widget";
        }
        const auto color = colorOf ? colorOf(key) : std::nullopt;
        return color.value_or(Engine::Color::clear());
    };
    return {read("tn_player"), read("tn_player_highlighted"), read("tn_player_selector"),
            read("tn_player_divider")};
}

} // namespace Corvane::Tallyrun::Tournaments::UI
