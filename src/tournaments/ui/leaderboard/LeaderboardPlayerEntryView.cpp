/*
 * Binds one leaderboard row to a user and keeps its parts placed as the rank, score or gift
 * changes. ConfigureEntryView stores the data and UpdateView redraws in a fixed order: the avatar,
 * rank flags, score and gift come before the layout that measures them, and the name comes after
 * it because its cut depends on the label's width. The avatar picture arrives by callback and is
 * matched by request number, since the row may be bound to another user meanwhile. The two Create
 * methods build animations towards a new rank but leave the stored index and user alone.
 */
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryView.h"

#include "avatars/ui/AvatarsContent.h"
#include "engine/CopyDescription.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "l10n/ArabicFixers.h"
#include "l10n/TextComponentExt.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAvatarTicket.h"
#include "tournaments/ui/TournamentsTextUtils.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryViewRank.h"
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"
#include "tournaments/ui/leaderboard/PlayerEntryFontsProvider.h"
#include "tournaments/ui/leaderboard/PlayerEntryLayout.h"

namespace Corvane::Tallyrun::Tournaments::UI {

void LeaderboardPlayerEntryView::DescribeCopy(Engine::CopyDescription<LeaderboardPlayerEntryView>& d) {
    d.Base<Engine::Behaviour>();
}

void LeaderboardPlayerEntryView::Setup(const LeaderboardPlayerEntryParts& parts) {
    _username = parts.Username;
    _avatar = parts.Avatar;
    // The image's own sprite is noted before a user's picture replaces it: ReleaseAvatar puts it
    // back and ApplyAvatarView falls back on it.
    _templateAvatar = parts.Avatar ? parts.Avatar->sharedSprite() : nullptr;
    _avatarFrame = parts.AvatarFrame;
    _avatarBackground = parts.AvatarBackground;
    _avatarPaddingToRight = parts.AvatarPaddingToRight;
    if (!_ticket) {
        _ticket = std::make_shared<TournamentsAvatarTicket>();
    }
    _score = parts.Score;
    _rankImage = parts.RankImage;
    _rankText = parts.RankText;
    _rank = parts.Rank;
    _highlighter = parts.Highlighter;
    _divider = parts.Divider;
    _specialIcon = parts.SpecialIcon;
    _specialIconPaddingToLeft = parts.SpecialIconPaddingToLeft;
    _specialIconPaddingToRight = parts.SpecialIconPaddingToRight;
    _buildGift = parts.BuildGift;
    _giftPaddingToLeft = parts.GiftPaddingToLeft;
    _giftPaddingToRight = parts.GiftPaddingToRight;
    if (auto* name = _username.Get()) {
        // A server-sent name is drawn as its characters, tags included.
        name->SetRichText(false);
        // The layout is given these first offsets each time, not its own last result, so repeated
        // layouts do not add up.
        _defaultMinOffset = name->rectTransform()->offsetMin();
        _defaultMaxOffset = name->rectTransform()->offsetMax();
    }
}

Engine::RectTransform* LeaderboardPlayerEntryView::Rt() const {
    return rectTransform();
}

void LeaderboardPlayerEntryView::ConfigureEntryView(int index, const Events::LeaderboardUserData& userInfo,
                                                    bool hasDivider) {
    _index = index;
    _userInfo = userInfo;
    _hasDivider = hasDivider;
    UpdateView();
}

void LeaderboardPlayerEntryView::UpdateView() {
    if (!_userInfo || !_config) {
        return;
    }
    const auto& user = *_userInfo;
    if (_config->Avatars && _config->Avatars->HasAvatars()) {
        LoadAvatar(user);
    }
    // An empty width means no avatar, and the layout input then leaves out its padding as well.
    _avatarWidth = ApplyAvatarView(user.IsPlayer());
    // Sets the ranked, highlighted and gift flags that ApplyGift and ApplyTheme read below, so it
    // comes before both.
    SetRank(_index, user.IsPlayer());
    if (auto* score = _score.Get()) {
        score->SetText(_config->FormatScore(user));
    }
    ApplyGift();
    UpdateLayout({});
    // After the layout, so the cut uses the label's final width.
    if (auto* name = _username.Get()) {
        name->SetText(_config->FormatName(name, user));
    }
    if (auto* highlighter = _highlighter.Get()) {
        highlighter->SetActive(user.IsPlayer());
    }
    if (auto* divider = _divider.Get()) {
        divider->SetActive(_hasDivider);
    }
    ApplyTheme();
    // The data's score was just written to the label, so a score set by hand is written over it
    // again, with the room its maximum needs.
    if (_isManualScore) {
        SetScore(_manualScore, _manualScoreMax);
    }
}

void LeaderboardPlayerEntryView::LoadAvatar(const Events::LeaderboardUserData& user) {
    TournamentsAvatarController* avatars = _config->Avatars;
    Engine::Image* image = _avatar.Get();
    std::pair<std::string, std::uint32_t> shown{user.Name(), user.AvatarId()};
    // The same name and id again keep the picture, or the load under way, so binding the row to
    // the same user asks for nothing.
    if (!avatars || !image || _avatarUser == shown) {
        return;
    }
    ReleaseAvatar();
    _avatarUser = std::move(shown);
    const int request = ++_avatarRequest;
    const std::uint32_t id = user.AvatarId();
    // A handle rather than this, because the answer may come when the row is gone; Get then gives
    // null.
    const Engine::Handle<LeaderboardPlayerEntryView> self = this;
    avatars->LoadAvatar(
        user.Name(), user.IsPlayer(), id, _ticket.get(),
        [self, request, id, avatars, ticket = _ticket](const Corvane::Avatars::AvatarSpritePtr& sprite) {
            LeaderboardPlayerEntryView* row = self.Get();
            // An answer is turned down when the row is gone, a newer load has raised the number,
            // or a picture is already held. It goes back with the id and ticket the callback
            // carries, since the row's own id may belong to another user by then.
            if (!row || row->_avatarRequest != request || row->_shownAvatar) {
                avatars->UnloadAvatarSprite(id, ticket.get(), sprite);
                return;
            }
            row->_shownAvatar = sprite;
            row->_shownAvatarId = id;
            if (Engine::Image* picture = row->_avatar.Get()) {
                picture->SetSprite(Corvane::Avatars::EngineSprite(sprite));
            }
            // Run again for the colours of a loaded avatar. The returned width is dropped, as it
            // comes from the view's rectangle and not from the picture.
            row->ApplyAvatarView(row->_userInfo && row->_userInfo->IsPlayer());
        });
}

// The template picture goes on the image before the user's is given back, so the image does not
// keep a released one. Clearing _avatarUser lets the next LoadAvatar ask again even for the same
// user.
void LeaderboardPlayerEntryView::ReleaseAvatar() {
    if (Engine::Image* image = _avatar.Get()) {
        image->SetSprite(_templateAvatar);
    }
    if (_shownAvatar && _config && _config->Avatars) {
        _config->Avatars->UnloadAvatarSprite(_shownAvatarId, _ticket.get(), _shownAvatar);
    }
    _shownAvatar.reset();
    _avatarUser.reset();
}

// The frame, when there is one, is what gets hidden and measured, with the picture inside it.
Engine::RectTransform* LeaderboardPlayerEntryView::AvatarView() const {
    if (auto* frame = _avatarFrame.Get()) {
        return frame;
    }
    auto* picture = _avatar.Get();
    return picture ? picture->rectTransform() : nullptr;
}

std::optional<float> LeaderboardPlayerEntryView::ApplyAvatarView(bool isPlayer) {
    Engine::RectTransform* view = AvatarView();
    if (!view) {
        return std::nullopt;
    }
    const bool shown = _config && _config->Avatars && _config->Avatars->HasAvatars();
    view->gameObject()->SetActive(shown);
    if (!shown) {
        ReleaseAvatar();
        return std::nullopt;
    }
    const auto& theme = _config->Theme;
    const bool loaded = _shownAvatar != nullptr;
    if (auto* background = _avatarBackground.Get()) {
        if (const auto color = loaded ? theme.AvatarBackground : theme.EmptyAvatarBackground) {
            background->SetColor(*color);
        }
    }
    if (auto* picture = _avatar.Get()) {
        if (!loaded) {
            // The game's default picture until the user's own comes, else
            // the template's.
            auto fallback = Corvane::Avatars::EngineSprite(_config->Avatars->GetDefaultAvatarSprite());
            picture->SetSprite(fallback ? std::move(fallback) : _templateAvatar);
        }
        if (const auto color = loaded ? theme.Avatar : theme.EmptyAvatar) {
            picture->SetColor(*color);
        }
        if (_avatarFrame.Get()) {
            // The player's own picture sits a unit inside its frame.
            const float inset = isPlayer ? 1.0f : 0.0f;
            // Zero is written as well as one, because a reused row may have shown the player
            // before. Offsets of (1, 1) and (-1, -1) pull each side in by one unit.
            picture->rectTransform()->SetOffsetMin({inset, inset});
            picture->rectTransform()->SetOffsetMax({-inset, -inset});
        }
    }
    return view->rect().width;
}

void LeaderboardPlayerEntryView::OnDestroy() {
    ReleaseAvatar();
    if (_ticket) {
        _ticket->Destroyed = true;
    }
}

// The index counts from 0, so index 0 reads "1". RanksData is read only behind _isRanked. The
// highlight is a separate matter: the player at index 40 is highlighted whether or not that place
// is ranked.
void LeaderboardPlayerEntryView::SetRank(int index, bool isPlayer) {
    if (!_config) {
        return;
    }
    _isRanked = _config->IsIndexRanked(index);
    // The first three places and the player's own row, whatever the medals.
    _isHighlighted = index < 3 || isPlayer;
    _hasGiftToReceive = _userInfo && _config->EarnsPrize && _config->EarnsPrize(*_userInfo);
    if (auto* rank = _rank.Get()) {
        rank->SetState(_isRanked, index, *_config);
    } else {
        if (auto* image = _rankImage.Get()) {
            image->SetEnabled(_isRanked);
            if (_isRanked) {
                image->SetSprite(_config->RanksData[static_cast<std::size_t>(index)].RankSprite);
            }
        }
        if (auto* text = _rankText.Get()) {
            text->SetText(std::to_string(index + 1));
            if (_isRanked) {
                text->SetColor(ColorOfRgba(_config->RanksData[static_cast<std::size_t>(index)].Color));
            }
        }
    }
    if (auto* text = _rankText.Get()) {
        // Bold follows two rules: with medals down to index 9, another user at index 5 gets a bold
        // place number but a plain score and name, as the highlight of others stops at index 2.
        ApplyFont(*text, isPlayer || _isRanked);
    }
    if (auto* score = _score.Get()) {
        ApplyFont(*score, _isHighlighted);
    }
    if (auto* name = _username.Get()) {
        ApplyFont(*name, _isHighlighted);
        Engine::TextAlignmentOptions anchor =
            _config->IsArabic ? Engine::TextAlignmentOptions::Right : Engine::TextAlignmentOptions::Left;
        // A label turned back in a mirrored window keeps its turn: its fixer
        // turned it once (its x scale negated, its alignment swapped), and a
        // row bound again (pooled, or after a move) would otherwise lose it.
        if (name->GetComponent<Localization::TextArabicFixer>() && name->transform()->localScale().x < 0) {
            anchor = Localization::ArabicTextTextHelper::InvertHorizontalTextAlignment(anchor);
        }
        name->SetAlignment(anchor);
    }
}

// The font provider has the first say; a bold or normal style is set only when there is none or it
// returns false. Callers must have checked _config.
void LeaderboardPlayerEntryView::ApplyFont(Engine::TextComponent& label, bool isBold) const {
    if (!_config->Fonts || !_config->Fonts->Apply(label, isBold)) {
        label.SetFontStyle(isBold ? Engine::FontStyles::Bold : Engine::FontStyles::Normal);
    }
}

void LeaderboardPlayerEntryView::SetScore(std::int32_t scoreCurrent, std::int32_t scoreMax) {
    _isManualScore = true;
    _manualScore = scoreCurrent;
    _manualScoreMax = scoreMax;
    if (!_config) {
        return;
    }
    if (auto* score = _score.Get()) {
        score->SetText(_config->FormatScore(scoreCurrent));
    }
    // The room is measured from the largest score, so a score counting from 0 to 1500 keeps the
    // room of 1500 and the name does not shift on the way.
    UpdateLayout(_config->FormatScore(scoreMax));
}

// Gathers the widths, lets LayOutPlayerEntry work out the places and writes them back. An empty
// maxScoreText measures the text now in the label, so the score has to be set first.
void LeaderboardPlayerEntryView::UpdateLayout(std::string_view maxScoreText) {
    auto* score = _score.Get();
    auto* name = _username.Get();
    if (!score || !name) {
        return;
    }
    PlayerEntryLayoutInput in;
    in.ScoreWidth = maxScoreText.empty()
                        ? score->preferredWidth()
                        : static_cast<float>(TournamentsTextUtils::GetTextWidth(score, maxScoreText));
    // The score's right edge, whatever its pivot (a label mirrored back for a
    // right-to-left window turns about a centred one).
    const Engine::RectTransform* scoreRect = score->rectTransform();
    // At x -10 and width 80, a pivot of 1 gives -10 + 0 * 80 = -10, and a pivot of 0.5 gives -10 +
    // 0.5 * 80 = 30.
    in.ScoreX = scoreRect->anchoredPosition().x + (1 - scoreRect->pivot().x) * scoreRect->rect().width;
    auto* icon = _specialIcon.Get();
    if (icon) {
        in.SpecialIconWidth = icon->rect().width;
        in.SpecialIconPaddingToLeft = _specialIconPaddingToLeft;
        in.SpecialIconPaddingToRight = _specialIconPaddingToRight;
    }
    if (_avatarWidth) {
        in.AvatarWidth = *_avatarWidth;
        in.AvatarPaddingToRight = _avatarPaddingToRight;
    }
    in.DefaultMinOffset = _defaultMinOffset;
    in.DefaultMaxOffset = _defaultMaxOffset;
    auto* gift = _gift.Get();
    // A gift that is off is given no room, so its state has to be set before the layout runs.
    if (gift && gift->IsActive()) {
        in.GiftWidth = gift->rectTransform()->rect().width;
        in.GiftPaddingToLeft = _giftPaddingToLeft;
        in.GiftPaddingToRight = _giftPaddingToRight;
    }
    const auto out = LayOutPlayerEntry(in);
    if (gift && out.GiftX) {
        gift->rectTransform()->SetAnchoredPosition({*out.GiftX, gift->rectTransform()->anchoredPosition().y});
    }
    if (icon && out.SpecialIconX) {
        icon->SetAnchoredPosition({*out.SpecialIconX, icon->anchoredPosition().y});
    }
    name->rectTransform()->SetOffsetMin(out.NameOffsetMin);
    name->rectTransform()->SetOffsetMax(out.NameOffsetMax);
}

void LeaderboardPlayerEntryView::ApplyTheme() {
    const auto& theme = _config->Theme;
    const Engine::Color title = _isHighlighted ? theme.EntryTitleHighlightedColor : theme.EntryTitleColor;
    if (auto* name = _username.Get()) {
        name->SetColor(title);
    }
    if (auto* score = _score.Get()) {
        score->SetColor(title);
    }
    if (auto* highlighter = _highlighter.Get()) {
        if (auto* graphic = highlighter->GetComponent<Engine::Graphic>()) {
            graphic->SetColor(theme.EntrySelectorColor);
        }
    }
    if (auto* divider = _divider.Get()) {
        if (auto* graphic = divider->GetComponent<Engine::Graphic>()) {
            graphic->SetColor(theme.EntryDividerColor);
        }
    }
    // Ranked places keep their medal's colour.
    if (auto* rank = _rankText.Get(); rank && !_isRanked) {
        rank->SetColor(title);
    }
    if (auto* animated = _rank.Get() ? _rank.Get()->RankTextAnimated() : nullptr; animated && !_isRanked) {
        animated->SetColor(title);
    }
}

// Built on first need and then reused, so a row that never earns a prize makes none. Null when
// there is no builder or it returns nothing.
LeaderboardPlayerEntryGift* LeaderboardPlayerEntryView::MakeGift() {
    if (auto* gift = _gift.Get()) {
        return gift;
    }
    if (!_buildGift) {
        return nullptr;
    }
    auto* gift = _buildGift(gameObject()->transform());
    if (!gift) {
        return nullptr;
    }
    auto* rect = gift->rectTransform();
    // Anchored to the middle of the right edge with a centred pivot, so the GiftX written by
    // UpdateLayout places the gift's centre relative to that edge, negative to the left.
    rect->SetAnchorMin({1, 0.5f});
    rect->SetAnchorMax({1, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    _gift = gift;
    return gift;
}

void LeaderboardPlayerEntryView::ApplyGift() {
    auto* gift = _gift.Get();
    if (!_hasGiftToReceive || !_buildGift) {
        if (gift) {
            gift->SetState(false);
        }
        return;
    }
    gift = MakeGift();
    if (!gift) {
        return;
    }
    gift->Initialize(_config->HidePopovers, _config->Avatars, _config->Awards);
    gift->SetState(true);
    gift->SetAvatarId(_config->PrizeAvatarId ? _config->PrizeAvatarId(*_userInfo) : 0);
    // A gift that arrives by flight is switched on as usual but left transparent.
    gift->SetAlpha(_config->GiftArrivesByFlight && _config->GiftArrivesByFlight() ? 0.0f : 1.0f);
    gift->SetMedalId(TryGetRankMedalId().value_or(0));
}

// The new rank counts from 0, like _index. Without a rank component or a config an empty sequence
// comes back, so the caller gets a sequence in either case.
Engine::Sequence LeaderboardPlayerEntryView::CreateMedalStateChangeAnimation(int newRank, bool fromZeroFade) {
    auto* rank = _rank.Get();
    if (!rank || !_config) {
        return Engine::Tweens::NewSequence();
    }
    const bool ranked = _config->IsIndexRanked(newRank);
    rank->SetStateAnimated(ranked, newRank, *_config);
    if (auto* text = rank->RankTextAnimated()) {
        ApplyFont(*text, ranked);
    }
    return rank->CreateRankAlphaChangeAnimation(fromZeroFade);
}

Engine::Sequence LeaderboardPlayerEntryView::CreateGiftStateChangeAnimation(int newRank, bool fromZeroFade) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (!_buildGift || !_config || !_config->EarnsPrize || !_userInfo) {
        return sequence;
    }
    Events::LeaderboardUserData moved = *_userInfo;
    // The prize question is asked of a copy standing at the new place, so the row's own data stays
    // as it is until it is bound again.
    moved.Pos = newRank;
    const bool newState = _config->EarnsPrize(moved);
    auto* gift = _gift.Get();
    if (newState && !gift) {
        gift = MakeGift();
        if (!gift) {
            return sequence;
        }
        gift->Initialize(_config->HidePopovers, _config->Avatars, _config->Awards);
        gift->SetAvatarId(_config->PrizeAvatarId ? _config->PrizeAvatarId(moved) : 0);
        if (_config->IsIndexRanked(newRank)) {
            gift->SetMedalId(_config->RanksData[static_cast<std::size_t>(newRank)].MedalId);
        }
        // Laid out before it is switched off, because UpdateLayout passes on the width of an
        // active gift only. Being off, it then differs from newState, so the animation below is
        // added.
        UpdateLayout({});
        gift->gameObject()->SetActive(false);
    }
    // A gift already in the wanted state adds nothing, unless a fade from zero is asked for; the
    // sequence then comes back empty.
    if (gift && (gift->gameObject()->activeSelf() != newState || fromZeroFade)) {
        const Engine::Handle<LeaderboardPlayerEntryView> self = this;
        // Once the gift is on it takes room, so the layout runs again and the name is then cut to
        // the label's new width. The handle covers a row destroyed before that.
        gift->AppendGiftStateAnimation(newState, fromZeroFade, sequence, [self] {
            LeaderboardPlayerEntryView* row = self.Get();
            if (!row) {
                return;
            }
            row->UpdateLayout({});
            if (auto* name = row->_username.Get(); name && row->_userInfo && row->_config) {
                name->SetText(row->_config->FormatName(name, *row->_userInfo));
            }
        });
    }
    return sequence;
}

void LeaderboardPlayerEntryView::OnScrollChanged() {
    if (auto* gift = _gift.Get()) {
        gift->OnScrollChanged();
    }
}

void LeaderboardPlayerEntryView::HidePopover() {
    if (auto* gift = _gift.Get()) {
        gift->HidePopover();
    }
}

LeaderboardPlayerEntryGift* LeaderboardPlayerEntryView::Gift() const {
    return _gift.Get();
}

void LeaderboardPlayerEntryView::EnableItem(bool isEnabled) {
    gameObject()->SetActive(isEnabled);
}

// UpdateView worked out _isRanked for this same _index, so it guards the lookup in RanksData. An
// unranked row gives an empty result, which ApplyGift turns into 0.
std::optional<std::uint32_t> LeaderboardPlayerEntryView::TryGetRankMedalId() const {
    if (!_isRanked || !_config) {
        return std::nullopt;
    }
    return _config->RanksData[static_cast<std::size_t>(_index)].MedalId;
}

} // namespace Corvane::Tallyrun::Tournaments::UI
