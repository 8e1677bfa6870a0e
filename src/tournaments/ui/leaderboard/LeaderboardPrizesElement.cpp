/*
 * Fills one prize place with its name, score, border, gift box and avatar, and builds its fade,
 * scale and flare tweens. Setup comes first, since the other methods reach the parts through the
 * handles it stores and skip a part that is null. An avatar picture is on loan from the
 * controller: LoadAvatar gives back the old one and asks under a new request number, and hiding or
 * destroying the place returns what it holds. Name sizing also has an order: SetIsPlayer and
 * SetUserName, then FitUserName, then GetFontSize, and last SetFontSize with the chosen size.
 */
#include "tournaments/ui/leaderboard/LeaderboardPrizesElement.h"

#include "avatars/ui/AvatarsContent.h"
#include "engine/CanvasGroup.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "l10n/themes/ThemeManager.h"
#include "tournaments/core/TournamentsThemeKeys.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAvatarTicket.h"
#include "tournaments/ui/TournamentsCurves.h"
#include "tournaments/ui/TournamentsTextUtils.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayout.h"

namespace Corvane::Tallyrun::Tournaments::UI {

namespace {
constexpr float FadeDuration = 0.3f;
constexpr float FlareDuration = 0.6f;

// A key for which the theme has no colour leaves the image's present tint as it is.
void TintByTheme(Engine::Image* image, TournamentsThemeColorsKey key) {
    if (!image) {
        return;
    }
    if (const auto color = Localization::ThemeManager::GetColorStatic(key)) {
        image->SetColor(*color);
    }
}
} // namespace

// The loaded picture, its ticket and the request counter are not listed: they belong to one
// place's own loan.
void LeaderboardPrizesElement::DescribeCopy(Engine::CopyDescription<LeaderboardPrizesElement>& d) {
    using E = LeaderboardPrizesElement;
    d.Base<Engine::Behaviour>()
        .Reference(&E::_root)
        .Reference(&E::_group)
        .Reference(&E::_giftBox)
        .Reference(&E::_name)
        .Reference(&E::_score)
        .Reference(&E::_border)
        .Reference(&E::_flare)
        .Reference(&E::_avatar)
        .Reference(&E::_avatarBackground)
        .Reference(&E::_specialIconParent)
        .Field(&E::_defaultAvatarSprite)
        .Field(&E::_isEmpty)
        .Field(&E::_isPlayer);
}

void LeaderboardPrizesElement::Setup(const Parts& parts) {
    _root = parts.Root;
    _group = parts.Group;
    _giftBox = parts.GiftBox;
    _name = parts.Name;
    _score = parts.Score;
    _border = parts.Border;
    _flare = parts.Flare;
    _avatar = parts.Avatar;
    _avatarBackground = parts.AvatarBackground;
    _specialIconParent = parts.SpecialIconParent;
    // The template's picture is taken as placeholder only while none is known, so a repeated Setup
    // cannot pick up a user's picture that the image happens to show.
    if (auto* avatar = _avatar.Get(); avatar && !_defaultAvatarSprite) {
        _defaultAvatarSprite = avatar->sharedSprite();
    }
    if (auto* name = _name.Get()) {
        name->SetRichText(false);
    }
    if (auto* flare = _flare.Get()) {
        flare->gameObject()->SetActive(false);
    }
}

void LeaderboardPrizesElement::Init(bool useSpecialIcon,
                                    std::shared_ptr<Engine::Sprite> defaultAvatarSprite) {
    SetSpecialIconState(useSpecialIcon);
    if (defaultAvatarSprite) {
        _defaultAvatarSprite = std::move(defaultAvatarSprite);
    }
    SetAvatar(_defaultAvatarSprite, true);
}

void LeaderboardPrizesElement::SetSpecialIconState(bool state) {
    if (auto* parent = _specialIconParent.Get()) {
        parent->SetActive(state);
    }
}

// `isEmpty` is remembered as well as applied, because OnShow tints again from it.
void LeaderboardPrizesElement::SetAvatar(std::shared_ptr<Engine::Sprite> sprite, bool isEmpty) {
    _isEmpty = isEmpty;
    if (auto* avatar = _avatar.Get()) {
        avatar->SetSprite(std::move(sprite));
    }
    SetColors(isEmpty);
}

void LeaderboardPrizesElement::SetColors(bool isDefault) {
    using Key = TournamentsThemeColorsKey;
    TintByTheme(_avatar.Get(), isDefault ? Key::tn_player_empty_avatar : Key::tn_player_avatar);
    TintByTheme(_avatarBackground.Get(), isDefault ? Key::tn_player_empty_avatar_inner_background
                                                   : Key::tn_player_avatar_inner_background);
}

void LeaderboardPrizesElement::SetAvatarEnabled(bool enabled) {
    if (auto* avatar = _avatar.Get()) {
        avatar->gameObject()->SetActive(enabled);
    }
}

// `avatars` is kept as a plain pointer for the later return of the picture, so it must outlive
// both this place's loan and the pending callback.
void LeaderboardPrizesElement::LoadAvatar(TournamentsAvatarController* avatars, const std::string& name,
                                          bool isPlayer, std::uint32_t avatarId) {
    // Returns the earlier picture and shows the placeholder, which then stays through the wait and
    // through the early return below.
    OnHide();
    if (!avatars || !_avatar.Get()) {
        return;
    }
    _avatars = avatars;
    if (!_ticket) {
        // Made here: a copy of the template holds none of its own.
        _ticket = std::make_shared<TournamentsAvatarTicket>();
    }
    // With the counter at 0, OnHide makes it 1 and this request is 2. A second LoadAvatar moves it
    // to 3 and then 4, so an answer that still carries 2 no longer matches and is handed back.
    const int request = ++_avatarRequest;
    // The answer may come after the place is gone, so the callback holds a handle it can test
    // instead of `this`. It also shares the ticket, which the return of the picture still needs
    // then.
    const Engine::Handle<LeaderboardPrizesElement> self = this;
    avatars->LoadAvatar(name, isPlayer, avatarId, _ticket.get(),
                        [self, request, avatarId, avatars,
                         ticket = _ticket](const Corvane::Avatars::AvatarSpritePtr& sprite) {
                            LeaderboardPrizesElement* place = self.Get();
                            // The last test covers a second answer to the same request: storing it
                            // would overwrite the first picture without giving that one back.
                            if (!place || place->_avatarRequest != request || place->_shownAvatar) {
                                avatars->UnloadAvatarSprite(avatarId, ticket.get(), sprite);
                                return;
                            }
                            place->_shownAvatar = sprite;
                            place->_shownAvatarId = avatarId;
                            place->SetAvatar(Corvane::Avatars::EngineSprite(sprite), false);
                        });
}

void LeaderboardPrizesElement::OnShow() {
    // A theme changed while the screen was hidden shows now.
    SetColors(_isEmpty);
}

void LeaderboardPrizesElement::ReleaseAvatar() {
    // Bumped even when no picture is shown, so that an answer still on its way is disowned too.
    ++_avatarRequest;
    if (_shownAvatar && _avatars) {
        _avatars->UnloadAvatarSprite(_shownAvatarId, _ticket.get(), _shownAvatar);
    }
    _shownAvatar.reset();
}

void LeaderboardPrizesElement::OnHide() {
    ReleaseAvatar();
    SetAvatar(_defaultAvatarSprite, true);
}

void LeaderboardPrizesElement::OnDestroy() {
    ReleaseAvatar();
    if (_ticket) {
        // A pending callback may keep the ticket alive beyond this object; the flag tells its
        // other holders that the place is gone.
        _ticket->Destroyed = true;
    }
}

void LeaderboardPrizesElement::ConfigureView(bool areAvatarsEnabled, bool isFirstPlace) {
    if (auto* root = _root.Get()) {
        root->SetSizeDelta(
            {root->sizeDelta().x, LeaderboardsPrizesLayout::PlaceHeight(isFirstPlace, areAvatarsEnabled)});
    }
}

// Returns 0 when there is no name label. For another player's place the result depends on the text
// in the label, so FitUserName has to run before it.
float LeaderboardPrizesElement::GetFontSize() {
    auto* name = _name.Get();
    if (!name) {
        return 0;
    }
    if (_isPlayer) {
        return name->fontSizeMax();
    }
    // Auto-sizing is on just for the measurement. The forced mesh update makes the label work out
    // its size before it is read, and switching the mode off lets the size given to SetFontSize
    // hold.
    name->SetEnableAutoSizing(true);
    name->ForceMeshUpdate();
    const float size = name->fontSize();
    name->SetEnableAutoSizing(false);
    return size;
}

Engine::Vector2 LeaderboardPrizesElement::NameBox() const {
    const auto* name = _name.Get();
    return name ? name->rectTransform()->rect().size() : Engine::Vector2{};
}

void LeaderboardPrizesElement::SetFontSize(float size) {
    if (auto* name = _name.Get()) {
        // The player's place ignores the shared size and keeps its largest.
        name->SetFontSize(_isPlayer ? name->fontSizeMax() : size);
    }
}

void LeaderboardPrizesElement::SetUserName(const std::string& name) {
    // The whole name is kept apart from the label, whose text FitUserName may replace with a
    // broken one; each new fit starts from this copy.
    _userName = name;
    if (auto* label = _name.Get()) {
        label->SetText(name);
    }
}

// Measures the whole name at the largest size with auto-sizing off, then restores the label's size
// and mode, so that only its text changes. The player's name and a label without width yet are
// left alone.
void LeaderboardPrizesElement::FitUserName() {
    auto* label = _name.Get();
    const float width = label ? label->rectTransform()->rect().width : 0;
    if (!label || _isPlayer || width <= 0) {
        return;
    }
    const bool autoSizing = label->enableAutoSizing();
    const float size = label->fontSize();
    label->SetEnableAutoSizing(false);
    label->SetFontSize(label->fontSizeMax());
    label->SetText(_userName);
    // The small margin absorbs rounding: in a box 120 wide, a name of 120.005 stays on one line
    // and one of 120.02 is broken.
    const bool fits = label->preferredWidth() <= width + 0.01f;
    label->SetText(fits ? _userName : TournamentsTextUtils::GetTwoLinesUsername(_userName));
    label->SetFontSize(size);
    label->SetEnableAutoSizing(autoSizing);
}

void LeaderboardPrizesElement::SetScoreText(const std::string& text) {
    if (auto* label = _score.Get()) {
        label->SetText(text);
    }
}

void LeaderboardPrizesElement::SetGiftBoxState(bool state) {
    if (auto* box = _giftBox.Get()) {
        box->SetActive(state);
    }
}

void LeaderboardPrizesElement::SetIsPlayer(bool isPlayer) {
    // The flag also steers FitUserName, GetFontSize and SetFontSize, so set it before calling
    // them.
    _isPlayer = isPlayer;
    if (auto* border = _border.Get()) {
        border->SetActive(isPlayer);
    }
}

void LeaderboardPrizesElement::SetScale(float scale) {
    if (auto* root = _root.Get()) {
        root->SetLocalScale({scale, scale, 1});
    }
}

Engine::Sequence LeaderboardPrizesElement::CreateFadeAnimation() {
    auto sequence = Engine::Tweens::NewSequence();
    if (auto* group = _group.Get()) {
        sequence.Append(Engine::Tweens::Alpha(group, 0, FadeDuration)
                            .SetEase(TournamentsCurves::DefaultAnimationCurve()));
    }
    return sequence;
}

// The scale grows from whatever SetScale left to 1 beside the fade-in. With a delay of 0.5 both
// end at 0.8 seconds.
Engine::Sequence LeaderboardPrizesElement::CreateUnFadeAndScaleAnimation(float delay) {
    auto sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(delay);
    if (auto* group = _group.Get()) {
        sequence.Append(Engine::Tweens::Alpha(group, 1, FadeDuration)
                            .SetEase(TournamentsCurves::DefaultAnimationCurve()));
    }
    if (auto* root = _root.Get()) {
        sequence.Join(Engine::Tweens::LocalScale(root, 1.0f, FadeDuration)
                          .SetEase(TournamentsCurves::RankChangePrizesScaleCurve()));
    }
    return sequence;
}

Engine::Sequence LeaderboardPrizesElement::CreateFlareAnimation() {
    auto sequence = Engine::Tweens::NewSequence();
    auto* flare = _flare.Get();
    auto* root = _root.Get();
    if (!flare || !root) {
        return sequence;
    }
    // The callbacks run later, when the flare may already be destroyed, so they go through a
    // handle.
    Engine::Handle<Engine::RectTransform> target = flare;
    sequence.AppendCallback([target] {
        if (auto* f = target.Get()) {
            f->gameObject()->SetActive(true);
            // The start position is set when the sequence plays, so the run begins at x 0 wherever
            // the flare was left.
            f->SetAnchoredPosition({0, f->anchoredPosition().y});
        }
    });
    // The end point is worked out now, from the current rects, so the layout must be done before
    // this call. A flare 50 wide on a root 200 wide runs to x 300.
    sequence.Append(Engine::Tweens::AnchoredPositionX(flare, 2 * flare->rect().width + root->rect().width,
                                                      FlareDuration));
    sequence.AppendCallback([target] {
        if (auto* f = target.Get()) {
            f->gameObject()->SetActive(false);
        }
    });
    sequence.SetEase(TournamentsCurves::DefaultAnimationCurve());
    return sequence;
}

} // namespace Corvane::Tallyrun::Tournaments::UI
