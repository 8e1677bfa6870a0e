#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "session/api/avatars/AvatarType.h"
#include "tournaments/event/LeaderboardUserData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace Corvane::Engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tournaments {
struct TournamentsAvatarTicket;
}

namespace Corvane::Tallyrun::Tournaments::UI {

class LeaderboardPlayerEntryGift;
class LeaderboardPlayerEntryViewRank;
struct PlayerEntryConfig;

// The parts of a row that its builder makes; any may be null.
struct LeaderboardPlayerEntryParts {
    Engine::TextComponent* Username = nullptr; // plain text: names may hold any characters
    // The row's avatar picture; null: the row shows none. Its view is
    // `AvatarFrame` (null: the picture's own rectangle), left of the name,
    // which starts `AvatarPaddingToRight` after it; the picture fills the
    // frame over `AvatarBackground`, inset by a unit on the player's row.
    Engine::Image* Avatar = nullptr;
    Engine::RectTransform* AvatarFrame = nullptr;
    Engine::Image* AvatarBackground = nullptr;
    float AvatarPaddingToRight = 0;
    Engine::TextComponent* Score = nullptr;
    Engine::Image* RankImage = nullptr;
    Engine::TextComponent* RankText = nullptr;
    // The place with its second pair for the cross-fades; null: the place
    // is RankImage and RankText alone, and changes at once.
    LeaderboardPlayerEntryViewRank* Rank = nullptr;
    Engine::GameObject* Highlighter = nullptr;
    Engine::GameObject* Divider = nullptr;
    Engine::RectTransform* SpecialIcon = nullptr;
    float SpecialIconPaddingToLeft = 0;
    float SpecialIconPaddingToRight = 0;
    // Makes the prize gift under the row, on the first place that wins one;
    // empty: the row shows no gift.
    std::function<LeaderboardPlayerEntryGift*(Engine::Transform* row)> BuildGift;
    float GiftPaddingToLeft = 0;
    float GiftPaddingToRight = 0;
};

// One row of a leaderboard: place with its medal, name, score, the player's
// highlight and a divider. The pooled list configures a row again for every
// record it shows; the configuration must outlive the row.
class LeaderboardPlayerEntryView : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<LeaderboardPlayerEntryView>& d);

    void Setup(const LeaderboardPlayerEntryParts& parts);
    void SetConfig(const PlayerEntryConfig* config) { _config = config; }
    void ConfigureEntryView(int index, const Events::LeaderboardUserData& userInfo, bool hasDivider);
    void UpdateView();
    void SetRank(int index, bool isPlayer);
    // Counts up: shows `scoreCurrent` laid out for the width of `scoreMax`,
    // so the name does not move while the number grows.
    void SetScore(std::int32_t scoreCurrent, std::int32_t scoreMax);
    // Lays icon and name out around the score; an empty text measures the
    // score shown.
    void UpdateLayout(std::string_view maxScoreText);
    void EnableItem(bool isEnabled);
    // The medal of the row's place, or none for an unranked place.
    std::optional<std::uint32_t> TryGetRankMedalId() const;
    // A place change's pieces, played beside the row's lift: the place
    // cross-fades to `newRank`'s, and the prize gift comes or goes as that
    // place wins the board's prize or not. From zero, the old place and gift
    // are gone at once. Empty sequences where the row has nothing to change.
    Engine::Sequence CreateMedalStateChangeAnimation(int newRank, bool fromZeroFade);
    Engine::Sequence CreateGiftStateChangeAnimation(int newRank, bool fromZeroFade);
    // Forwarded to the gift: a scroll or a hide closes its popover.
    void OnScrollChanged();
    void HidePopover();
    LeaderboardPlayerEntryGift* Gift() const;

    bool IsRanked() const { return _isRanked; }
    bool IsHighlighted() const { return _isHighlighted; }
    bool HasGiftToReceive() const { return _hasGiftToReceive; }
    int Position() const { return _position; }
    void SetPosition(int position) { _position = position; }
    int Index() const { return _index; }
    const std::optional<Events::LeaderboardUserData>& UserInfo() const { return _userInfo; }
    Engine::RectTransform* Rt() const;

protected:
    void OnDestroy() override;

private:
    void ApplyTheme();
    // Asks for the row's user's picture when the user changed; a picture
    // that comes for an earlier user is given back unseen.
    void LoadAvatar(const Events::LeaderboardUserData& user);
    void ReleaseAvatar();
    // Shows the avatar view while the player's avatars are on, in the look
    // of its state; the view's width, or none when it is not shown.
    std::optional<float> ApplyAvatarView(bool isPlayer);
    Engine::RectTransform* AvatarView() const;
    // The provider's font, else the template's in bold or regular style.
    void ApplyFont(Engine::TextComponent& label, bool isBold) const;
    void ApplyGift();
    // The gift, made and placed on first use; null without a gift template.
    LeaderboardPlayerEntryGift* MakeGift();

    Engine::Handle<Engine::TextComponent> _username;
    Engine::Handle<Engine::Image> _avatar;
    Engine::Handle<Engine::RectTransform> _avatarFrame;
    Engine::Handle<Engine::Image> _avatarBackground;
    // The picture's drawing in the template: shown while the user's is not.
    std::shared_ptr<Engine::Sprite> _templateAvatar;
    float _avatarPaddingToRight = 0;
    std::optional<float> _avatarWidth;
    std::shared_ptr<TournamentsAvatarTicket> _ticket;
    Corvane::Avatars::AvatarSpritePtr _shownAvatar;
    std::uint32_t _shownAvatarId = 0;
    // Which user the picture asked for is: bumped at each new user.
    int _avatarRequest = 0;
    std::optional<std::pair<std::string, std::uint32_t>> _avatarUser;
    Engine::Handle<Engine::TextComponent> _score;
    Engine::Handle<Engine::Image> _rankImage;
    Engine::Handle<Engine::TextComponent> _rankText;
    Engine::Handle<LeaderboardPlayerEntryViewRank> _rank;
    Engine::Handle<Engine::GameObject> _highlighter;
    Engine::Handle<Engine::GameObject> _divider;
    Engine::Handle<Engine::RectTransform> _specialIcon;
    float _specialIconPaddingToLeft = 0;
    float _specialIconPaddingToRight = 0;
    std::function<LeaderboardPlayerEntryGift*(Engine::Transform*)> _buildGift;
    Engine::Handle<LeaderboardPlayerEntryGift> _gift;
    float _giftPaddingToLeft = 0;
    float _giftPaddingToRight = 0;
    Engine::Vector2 _defaultMinOffset{68, -10};
    Engine::Vector2 _defaultMaxOffset{-16, 10};
    const PlayerEntryConfig* _config = nullptr;
    int _index = 0;
    int _position = 0;
    bool _isManualScore = false;
    std::int32_t _manualScore = 0;
    std::int32_t _manualScoreMax = 0;
    bool _hasDivider = false;
    bool _isRanked = false;
    bool _isHighlighted = false;
    bool _hasGiftToReceive = false;
    std::optional<Events::LeaderboardUserData> _userInfo;
};

} // namespace Corvane::Tallyrun::Tournaments::UI
