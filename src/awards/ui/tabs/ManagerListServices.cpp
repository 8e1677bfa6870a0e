/*
 * Answers what the awards lists ask for by forwarding to the awards manager, its meta manager and
 * settings, or to the hooks supplied by the game. Nothing fetched from the manager is cached here,
 * so each call asks it again. The few decisions made here are the fallbacks for unset hooks, the
 * retry texts for a game without a server, and the choice between challenge and event awards.
 * Analytics calls go straight to the Analytics functions and not through the manager.
 */
#include "awards/ui/tabs/ManagerListServices.h"

#include "awards/manager/AwardsManager.h"

namespace Corvane::Awards::UI {

namespace {
// These keys replace the manager's retry texts when the device is offline and no server is set.
constexpr const char* UnavailableTitleKey = "server_content_unavailable_title";
constexpr const char* UnavailableTextKey = "server_content_unavailable_text";
} // namespace

// The hooks are taken by value and moved in, so they belong to this object, while the manager is
// only referenced.
ManagerListServices::ManagerListServices(AwardsManager& manager, AwardsListHooks hooks)
    : _manager(manager), _hooks(std::move(hooks)) {
    // Done here so that Palette() can be read as soon as the object exists.
    _palette.Configure();
}

void ManagerListServices::GetThumbnail(const Award& award,
                                       std::function<void(const Award&, const Picture&)> callback) {
    // The callback is handed over to the manager and no copy is kept here.
    _manager.GetAwardSpriteAsync(award, AwardResourceType::Thumbnail, std::move(callback));
}

void ManagerListServices::ReleaseSprite(const Picture& picture) {
    // Goes to the manager's image store, the counterpart of the request in GetThumbnail. The
    // caller passes back the picture it was given.
    _manager.Images().ReleaseSprite(picture);
}

std::string ManagerListServices::DcCompletedText() const {
    return _manager.GetDcCompleted();
}

std::string ManagerListServices::ProgressText(const DataModels::AwardChallengeModel& cup) const {
    return _manager.GetProgressTextLocalized(cup);
}

std::string ManagerListServices::MonthTitle(std::int32_t month) const {
    return _manager.GetMonthLocalized(month, true, true);
}

std::string ManagerListServices::AwardTitle(const Award& award) const {
    return _manager.GetAwardLocalized(award);
}

std::string ManagerListServices::CollectedDateText(std::uint64_t receivedTimestamp) const {
    return _manager.GetCollectedDateTextLocalized(receivedTimestamp);
}

std::int32_t ManagerListServices::MonthParam(std::uint32_t awardId) const {
    return _manager.GetMonthParam(awardId);
}
std::int32_t ManagerListServices::YearParam(std::uint32_t awardId) const {
    return _manager.GetYearParam(awardId);
}
bool ManagerListServices::ShowProgressOnZero() const {
    return _manager.Settings().ShowProgressOnZero;
}

std::optional<CrownSettings> ManagerListServices::Crown(std::uint32_t medalType) const {
    // An empty result means the settings have no crown for this medal type, so callers must check
    // before using it.
    return _manager.Settings().CrownAwards.TryGetSettingsByMedalType(medalType);
}

std::shared_ptr<Engine::Sprite> ManagerListServices::NamedSprite(const std::string& name,
                                                                 Engine::Vector4 border) const {
    // Calling an empty std::function throws, so an unset hook is tested first and gives a null
    // sprite, which callers must expect.
    return _hooks.LoadSprite ? _hooks.LoadSprite(name, border) : nullptr;
}

bool ManagerListServices::OpenCalendar(std::int32_t year, std::int32_t month) {
    // The short circuit makes an unset hook return false, the same answer as a calendar that did
    // not open.
    return _hooks.OpenCalendar && _hooks.OpenCalendar(year, month);
}

void ManagerListServices::PlayClick() {
    if (_hooks.PlayClick) {
        _hooks.PlayClick();
    }
}

void ManagerListServices::SendAction(Analytics::AwardsActions action) {
    Analytics::Action(action);
}

bool ManagerListServices::IsNetworkReachable() const {
    // Reads as reachable unless a hook is set and says otherwise. With no hook the left side is
    // already true and nothing is called.
    return !_hooks.IsNetworkReachable || _hooks.IsNetworkReachable();
}

bool ManagerListServices::IsCatalogUpdating() const {
    return _manager.MetaManager().IsUpdating();
}
bool ManagerListServices::IsCatalogDownloaded() const {
    return _manager.IsCatalogDownloaded();
}
void ManagerListServices::UpdateAwardsCatalog() {
    _manager.UpdateAwardsCatalog();
}
void ManagerListServices::ForceLastAttemptUpdateAwardsCatalog() {
    _manager.MetaManager().ForceLastAttemptUpdateAwardsCatalog();
}
void ManagerListServices::ShowChallengesAwardsRetry() {
    _manager.ShowChallengesAwardsRetry();
}

std::string ManagerListServices::RetryTitle(bool offline) const {
    // Both conditions are needed. Offline with a server, or online without one, still takes the
    // manager's own text; only offline without a server reads the fixed key.
    return offline && !_hooks.HasServer ? _manager.GetLocalization(UnavailableTitleKey)
                                        : _manager.GetLocalizedRetryTitle(offline);
}
std::string ManagerListServices::RetryDescription(bool offline) const {
    // Uses the same test as RetryTitle, so that title and description always come from the same
    // source. Change the two together.
    return offline && !_hooks.HasServer ? _manager.GetLocalization(UnavailableTextKey)
                                        : _manager.GetLocalizedRetryDescription(offline);
}
std::string ManagerListServices::Text(const char* key) const {
    return _manager.GetLocalization(key);
}
Base::Event<bool>& ManagerListServices::CatalogUpdated() {
    // Returns the meta manager's own event by reference, so subscribers attach directly to it and
    // this class relays nothing.
    return _manager.MetaManager().OnUpdated();
}

std::vector<IAwardPictures::Award> ManagerListServices::ChallengesAwards() const {
    return _manager.GetChallengesAwards();
}

std::vector<std::pair<std::int32_t, std::vector<IAwardPictures::Award>>>
ManagerListServices::TrophiesByYear() const {
    std::vector<std::pair<std::int32_t, std::vector<Award>>> years;
    // The years keep the order in which the manager gives them. The Events tab adds its sections
    // in that order without sorting, so the order on screen is decided there.
    for (auto& [year, trophies] : _manager.GetCollectedEventAwardsByYears()) {
        years.emplace_back(year, std::move(trophies));
    }
    return years;
}

const std::string* ManagerListServices::UiParamText(std::uint32_t awardId, const char* key) const {
    // Null covers both an award without meta and meta without the key, which is how
    // ChallengeSections learns to leave a cup out. The text is returned by pointer and not handed
    // over to the caller.
    const auto* meta = _manager.MetaManager().ProvideMeta(awardId);
    return meta ? meta->uiParams.Find(key) : nullptr;
}

bool ManagerListServices::HasCollected(bool challenges) const {
    // True asks about daily challenge awards, false about event awards. BuildTabItems passes true
    // just for the Challenges tab.
    return challenges ? _manager.HasCollectedDailyChallengesAwards() : _manager.HasCollectedEventAwards();
}

std::string ManagerListServices::YearText(std::int32_t year) const {
    // The manager takes the year as text, so 2024 is passed as "2024".
    return _manager.GetYearLocalized(std::to_string(year));
}

Base::Event<AwardType, std::uint32_t>& ManagerListServices::AwardLoadFail() {
    return _manager.AwardLoadFail();
}

IAwardsListServices::ToastTexts ManagerListServices::ConfigureToastTexts() const {
    // The manager and the interface each have their own ToastTexts type, so the fields are carried
    // over one by one.
    const AwardsManager::ToastTexts texts = _manager.ConfigureToastTexts();
    return {texts.Title, texts.Description, texts.Type};
}

void ManagerListServices::SendToastShow(Analytics::ToastType type) {
    Analytics::ToastShow(type);
}

} // namespace Corvane::Awards::UI
