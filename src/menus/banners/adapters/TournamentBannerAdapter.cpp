/*
 * Presents the tournament banner as one slot and leaves the order of its set-up, subscription and
 * showing to a state handler. The strip's calls set a wanted state and then ask the handler to
 * apply it; the handler's shown and hidden events are passed on as the adapter's own. Hash and
 * priorities are worked out lazily, when a priority or Data is read. Before Initialize the calls
 * that need the handler do nothing.
 */
#include "menus/banners/adapters/TournamentBannerAdapter.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "menus/banners/BannerTextHash.h"
#include "session/api/tournaments/ITournamentsWrapper.h"
#include "tournaments/api/ITournamentsBanner.h"

namespace Corvane::Tallyrun::UI::Banners::Tournament {

void TournamentBannerAdapter::Initialize(const BannersDataTimeBased& data,
                                         Tournaments::ITournamentsBanner& banner,
                                         const Tournaments::ITournamentsWrapper& tournaments,
                                         Engine::Behaviour* routineHost) {
    _tournamentsWrapper = &tournaments;
    _data = data;
    if (_rectTransform) {
        banner.AttachTo(*_rectTransform);
    }
    _bannerStateHandler = std::make_unique<TournamentBannerStateHandler>(
        banner, *this, [this](bool value) { SetActive(value); },
        [this, routineHost](Engine::Routine routine) {
            return (routineHost ? routineHost : this)->StartCoroutine(std::move(routine));
        },
        [this, routineHost](const Engine::Coroutine& routine) {
            (routineHost ? routineHost : this)->StopCoroutine(routine);
        });
    _bannerStateHandler->SetWantedInitialized();
    _bannerStateHandler->InitializeBanner();
    // Subscribing after the set-up loses no event: the handler is new and no show has been wanted
    // yet.
    _shown = _bannerStateHandler->BannerShown().Subscribe(
        [this](BannerScrolling::IBannerContainer& c) { _bannerShown(c); });
    _hidden = _bannerStateHandler->BannerHidden().Subscribe(
        [this](BannerScrolling::IBannerContainer& c) { _bannerHidden(c); });
}

// Once the hash is non-zero and equal to the one the priorities were computed for, it is kept,
// even if the current tournament changes.
void TournamentBannerAdapter::SetHash() const {
    if (_data.Hash != 0 && _data.Hash == _currentHash) {
        return;
    }
    if (!_tournamentsWrapper) {
        return;
    }
    if (const auto current = _tournamentsWrapper->CurrentTournament()) {
        _data.Hash = TournamentHash(current->Id, current->StartDate);
    }
}

// The first read with a tournament, say of hash 77, finds 77 against 0, computes the priorities
// and stores 77 as current; later reads skip the work. Hash() returns the field without this
// refresh.
const BannersDataTimeBased& TournamentBannerAdapter::Data() const {
    SetHash();
    const auto current = _tournamentsWrapper ? _tournamentsWrapper->CurrentTournament() : std::nullopt;
    if (current && _data.Hash != _currentHash) {
        // Keeps the low 32 bits of the start date: 4294967301 would become 5.
        const auto t = static_cast<std::uint32_t>(static_cast<std::uint64_t>(current->StartDate));
        _data.OrderPriority = _data.GetOrderPriority(t);
        // Without a focus getter the order priority just computed is used, so it must be set
        // first.
        _data.FocusPriority = _data.FocusPriorityGetter ? _data.FocusPriorityGetter(t) : _data.OrderPriority;
        _currentHash = _data.Hash;
    }
    return _data;
}

std::uint32_t TournamentBannerAdapter::OrderPriority() const {
    return Data().OrderPriority;
}

std::uint32_t TournamentBannerAdapter::FocusPriority() const {
    return Data().FocusPriority;
}

void TournamentBannerAdapter::Subscribe() {
    if (_bannerStateHandler) {
        _bannerStateHandler->SetWantedSubscribed(true);
        _bannerStateHandler->ApplySubscription();
    }
}

void TournamentBannerAdapter::Unsubscribe() {
    if (_bannerStateHandler) {
        _bannerStateHandler->SetWantedSubscribed(false);
        _bannerStateHandler->ApplySubscription();
    }
}

void TournamentBannerAdapter::Show() {
    if (_bannerStateHandler) {
        _bannerStateHandler->SetWantedShown();
        _bannerStateHandler->ApplyShown();
    }
}

void TournamentBannerAdapter::Hide() {
    if (_bannerStateHandler) {
        _bannerStateHandler->Hide();
    }
}

void TournamentBannerAdapter::SetActive(bool value) {
    if (_rectTransform && _rectTransform->gameObject()) {
        _rectTransform->gameObject()->SetActive(value);
    }
}

// The forwarding stops before the base class is torn down, so nothing raised later by the handler
// reaches the adapter's events.
void TournamentBannerAdapter::OnDestroy() {
    _shown.Reset();
    _hidden.Reset();
    BannerAdapterBase::OnDestroy();
}

} // namespace Corvane::Tallyrun::UI::Banners::Tournament
