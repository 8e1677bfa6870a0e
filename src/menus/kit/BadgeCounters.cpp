/*
 * Turns counts from bound sources into one of two badges, or none. Bind stores the sources and
 * goes through Rebind, while OnEnable calls Subscribe directly; Subscribe hooks the events of the
 * sources it has and then shows the current value at once. Later events come back through Apply,
 * which chooses the badge. OnDisable drops the subscriptions, whose handlers capture the raw this,
 * but keeps the sources for the next enable.
 */
#include "menus/kit/BadgeCounters.h"

#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "platform/api/IVaneZendesk.h"

#include <string>

namespace Corvane::Tallyrun::UI {

void BadgeCounter::DescribeCopy(Engine::CopyDescription<BadgeCounter>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&BadgeCounter::_counter)
        .Reference(&BadgeCounter::_counterFull)
        .Reference(&BadgeCounter::_text);
}

void BadgeCounter::OnEnable() {
    Subscribe();
}
void BadgeCounter::OnDisable() {
    Unsubscribe();
}

void BadgeCounter::Rebind() {
    // Dropping the old subscriptions comes first, so a replaced source no longer reaches Apply. A
    // disabled badge stops here and picks up the new source in OnEnable.
    Unsubscribe();
    if (isActiveAndEnabled())
        Subscribe();
}

void BadgeCounter::Apply(std::int32_t value) {
    Engine::GameObject* counter = _counter.Get();
    Engine::GameObject* full = _counterFull.Get();
    Engine::TextComponent* text = _text.Get();
    if (!counter || !full || !text)
        return;
    // The repeat test follows the check for the template objects, so a count that could not be
    // shown is not recorded as shown. _lastCount starts at -1, so a first count of 0 still gets
    // through and hides both badges.
    if (_skipsUnchanged) {
        if (value == _lastCount)
            return;
        _lastCount = value;
    }
    if (value < 1) {
        counter->SetActive(false);
        full->SetActive(false);
    } else if (value <= MaxVisibleValue) {
        counter->SetActive(true);
        text->SetText(std::to_string(value));
        full->SetActive(false);
    } else {
        counter->SetActive(false);
        full->SetActive(true);
    }
}

void AwardsCounter::DescribeCopy(Engine::CopyDescription<AwardsCounter>& d) {
    d.Base<BadgeCounter>();
}

void AwardsCounter::Bind(std::shared_ptr<IBadgeCountSource> awards) {
    _awards = std::move(awards);
    Rebind();
}

void AwardsCounter::Subscribe() {
    if (!_awards)
        return;
    _changed = _awards->CountChanged().Subscribe([this] { Apply(_awards->Count()); });
    Apply(_awards->Count());
}

void ZendeskCounter::DescribeCopy(Engine::CopyDescription<ZendeskCounter>& d) {
    d.Base<BadgeCounter>();
}

void ZendeskCounter::Bind(std::shared_ptr<Platform::IVaneZendesk> supportDesk) {
    _supportDesk = std::move(supportDesk);
    Rebind();
}

void ZendeskCounter::Subscribe() {
    if (!_supportDesk)
        return;
    // The handler is in place before the request, so an event raised during the request is not
    // missed.
    _updated = _supportDesk->UpdateMessagesCount().Subscribe([this](std::int32_t count) { Apply(count); });
    _supportDesk->RequestUnreadMessagesCount();
    Apply(_supportDesk->MessagesCount());
}

void AwardsAndZendeskCounter::DescribeCopy(Engine::CopyDescription<AwardsAndZendeskCounter>& d) {
    d.Base<BadgeCounter>();
}

void AwardsAndZendeskCounter::Bind(std::shared_ptr<IBadgeCountSource> awards,
                                   std::shared_ptr<Platform::IVaneZendesk> supportDesk) {
    _awards = std::move(awards);
    _supportDesk = std::move(supportDesk);
    Rebind();
}

void AwardsAndZendeskCounter::Subscribe() {
    if (_awards)
        _awardsChanged = _awards->CountChanged().Subscribe([this] { Refresh(); });
    if (_supportDesk) {
        _updated = _supportDesk->UpdateMessagesCount().Subscribe([this](std::int32_t) { Refresh(); });
        _supportDesk->RequestUnreadMessagesCount();
    }
    Refresh();
}

void AwardsAndZendeskCounter::Unsubscribe() {
    _awardsChanged.Reset();
    _updated.Reset();
}

// A source that is not bound adds 0. 60 awards and 45 replies give 105, which Apply shows as the
// overflow badge, though each alone would show its number.
void AwardsAndZendeskCounter::Refresh() {
    if (!_awards && !_supportDesk)
        return;
    const std::int32_t awards = _awards ? _awards->Count() : 0;
    const std::int32_t replies = _supportDesk ? _supportDesk->MessagesCount() : 0;
    Apply(awards + replies);
}

} // namespace Corvane::Tallyrun::UI
