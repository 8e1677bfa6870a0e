/*
 * Fills three prize places from the first rows of a board and animates the change from one set of
 * rows to the next. Setup stores the places and the layout, and Init the avatar source and texts,
 * which SetLeaderboard then uses to write each place through FillPlace. Every refill ends by
 * giving the names a common font size, and Update repeats that step when a name's rect changes.
 * CreatePrizesAnimation calls SetLeaderboard from inside its sequence, so the new rows appear
 * while the places are faded out.
 */
#include "tournaments/ui/leaderboard/TournamentsLeaderboardsPrizesContainer.h"

#include "avatars/ui/AvatarsContent.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tweens.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/ui/leaderboard/LeaderboardPrizesElement.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayoutConfigurator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Tournaments::UI {

void TournamentsLeaderboardsPrizesContainer::DescribeCopy(
    Engine::CopyDescription<TournamentsLeaderboardsPrizesContainer>& d) {
    using C = TournamentsLeaderboardsPrizesContainer;
    d.Base<Engine::Behaviour>()
        .Reference(&C::_layout)
        .Mapped(&C::_places, [](decltype(C::_places)& places, const Engine::CloneMap& map) {
            // Each handle is replaced by its counterpart under the clone, so that a copied strip
            // does not drive the original's places. _avatars and _texts are not listed here; Init
            // sets them.
            for (auto& place : places) {
                place = map.Map(place.Get());
            }
        });
}

void TournamentsLeaderboardsPrizesContainer::Setup(
    std::array<LeaderboardPrizesElement*, Count> goldSilverBronze,
    LeaderboardsPrizesLayoutConfigurator* layout) {
    for (int i = 0; i < Count; ++i) {
        _places[static_cast<std::size_t>(i)] = goldSilverBronze[static_cast<std::size_t>(i)];
    }
    _layout = layout;
}

void TournamentsLeaderboardsPrizesContainer::Init(TournamentsAvatarController* avatars, Texts texts,
                                                  bool useSpecialIcon) {
    _avatars = avatars;
    _texts = std::move(texts);
    const auto placeholder =
        avatars ? Corvane::Avatars::EngineSprite(avatars->GetDefaultAvatarSprite()) : nullptr;
    for (int i = 0; i < Count; ++i) {
        if (auto* place = Place(i)) {
            place->Init(useSpecialIcon, placeholder);
        }
    }
}

bool TournamentsLeaderboardsPrizesContainer::AreAvatarsEnabled() const {
    // Asked afresh on each call, so a changed setting takes effect at the next ConfigureView for
    // the layout and at the next SetLeaderboard for the pictures.
    return _avatars && _avatars->HasAvatars();
}

void TournamentsLeaderboardsPrizesContainer::OnShow() {
    for (int i = 0; i < Count; ++i) {
        if (auto* place = Place(i)) {
            place->OnShow();
        }
    }
}

void TournamentsLeaderboardsPrizesContainer::OnHide() {
    for (int i = 0; i < Count; ++i) {
        if (auto* place = Place(i)) {
            place->OnHide();
        }
    }
}

void TournamentsLeaderboardsPrizesContainer::ConfigureView() {
    const bool avatars = AreAvatarsEnabled();
    if (auto* layout = _layout.Get()) {
        layout->ConfigureView(avatars);
    }
    for (int i = 0; i < Count; ++i) {
        if (auto* place = Place(i)) {
            place->ConfigureView(avatars, i == 0);
        }
    }
}

LeaderboardPrizesElement* TournamentsLeaderboardsPrizesContainer::Place(int index) const {
    // Null both for an index outside 0 to 2 and for a place that no longer exists, which is why
    // the callers test the result.
    return index >= 0 && index < Count ? _places[static_cast<std::size_t>(index)].Get() : nullptr;
}

void TournamentsLeaderboardsPrizesContainer::SetLeaderboard(
    const std::vector<Events::LeaderboardUserData>& data, const PlayerScoreText& playerScore) {
    for (int i = 0; i < Count && i < static_cast<int>(data.size()); ++i) {
        auto* place = Place(i);
        if (!place) {
            continue;
        }
        FillPlace(*place, data[static_cast<std::size_t>(i)], playerScore);
    }
    ShareNameSize();
}

void TournamentsLeaderboardsPrizesContainer::FillPlace(LeaderboardPrizesElement& place,
                                                       const Events::LeaderboardUserData& row,
                                                       const PlayerScoreText& playerScore) {
    place.SetUserName(row.IsPlayer() ? _texts.PlayerPointerText : row.Name());
    // Empty for other users' rows, when no playerScore was given, or when it has nothing to say;
    // the plain score is then written.
    const std::optional<std::string> waiting =
        row.IsPlayer() && playerScore ? playerScore(row.Score()) : std::nullopt;
    if (waiting) {
        place.SetScoreText(*waiting);
    } else {
        place.SetScoreText(_texts.NumberFormat ? _texts.NumberFormat(row.Score())
                                               : std::to_string(row.Score()));
    }
    place.SetIsPlayer(row.IsPlayer());
    place.SetGiftBoxState(_texts.EarnsPrize && _texts.EarnsPrize(row));
    const bool avatars = AreAvatarsEnabled();
    place.SetAvatarEnabled(avatars);
    // Runs on every refill, even with avatars off, and before the load: called after it, it would
    // fall on the new row's request.
    place.OnHide();
    if (avatars) {
        place.LoadAvatar(_avatars, row.Name(), row.IsPlayer(), row.AvatarId());
    }
}

void TournamentsLeaderboardsPrizesContainer::Update() {
    // The names' rects change with the first layout and with a turn.
    if (NameBoxes() != _namesSizedFor) {
        ShareNameSize();
    }
}

std::array<Engine::Vector2, TournamentsLeaderboardsPrizesContainer::Count>
TournamentsLeaderboardsPrizesContainer::NameBoxes() const {
    std::array<Engine::Vector2, Count> boxes{};
    for (int i = 0; i < Count; ++i) {
        // A missing place leaves its default box, which compares equal from one update to the next
        // and so causes no new fitting.
        if (const auto* place = Place(i)) {
            boxes[static_cast<std::size_t>(i)] = place->NameBox();
        }
    }
    return boxes;
}

void TournamentsLeaderboardsPrizesContainer::ShareNameSize() {
    // Recorded here so that Update measures later changes against the rects this fitting started
    // from.
    _namesSizedFor = NameBoxes();
    for (int i = 0; i < Count; ++i) {
        if (auto* place = Place(i)) {
            place->FitUserName();
        }
    }
    // Three passes are needed, because the smallest size is known only once all names have been
    // fitted. Fitted sizes of 30, 24 and 28 hand 24 to each place. With no places the starting
    // maximum is never used, as the last loop skips them too.
    float smallest = std::numeric_limits<float>::max();
    for (int i = 0; i < Count; ++i) {
        if (auto* place = Place(i)) {
            smallest = std::min(smallest, place->GetFontSize());
        }
    }
    for (int i = 0; i < Count; ++i) {
        if (auto* place = Place(i)) {
            place->SetFontSize(smallest);
        }
    }
}

Engine::Sequence TournamentsLeaderboardsPrizesContainer::CreatePrizesAnimation(
    const std::vector<Events::LeaderboardUserData>& data, bool needFlareAnimation,
    PlayerScoreText playerScore) {
    auto sequence = Engine::Tweens::NewSequence();
    for (int i = 0; i < Count; ++i) {
        if (auto* place = Place(i)) {
            sequence.Join(place->CreateFadeAnimation());
        }
    }
    sequence.AppendCallback([this] {
        for (int i = 0; i < Count; ++i) {
            if (auto* place = Place(i)) {
                // Set while the places are faded out, so the jump to half size is not seen; the
                // step that brings them back starts from it.
                place->SetScale(0.5f);
            }
        }
    });
    // A copy: the caller's rows may change before the callback runs.
    sequence.AppendCallback(
        [this, rows = data, playerScore = std::move(playerScore)] { SetLeaderboard(rows, playerScore); });
    sequence.AppendInterval(0.1f);
    // Gold, silver, bronze, counted from the moment the steps start together. That is 0.4 s into
    // the sequence (0.3 s of fading out and the 0.1 s wait), so gold begins to return at 0.68 s.
    constexpr std::array<float, Count> delays = {0.28f, 0.14f, 0};
    bool appended = false;
    for (int i = Count - 1; i >= 0; --i) {
        auto* place = Place(i);
        if (!place) {
            continue;
        }
        auto step = place->CreateUnFadeAndScaleAnimation(delays[static_cast<std::size_t>(i)]);
        // The first place found must be appended, to start after the wait; the others join it. A
        // flag rather than a test for bronze keeps this right when bronze is missing.
        if (appended) {
            sequence.Join(step);
        } else {
            sequence.Append(step);
            appended = true;
        }
    }
    sequence.AppendInterval(0.3f);
    if (needFlareAnimation) {
        // Looks at the first three rows only: a player in fifth place gets no flare, and the
        // sequence then ends with the 0.3 s wait.
        for (int i = 0; i < Count && i < static_cast<int>(data.size()); ++i) {
            if (data[static_cast<std::size_t>(i)].IsPlayer()) {
                if (auto* place = Place(i)) {
                    sequence.Append(place->CreateFlareAnimation());
                }
                break;
            }
        }
    }
    return sequence;
}

} // namespace Corvane::Tallyrun::Tournaments::UI
