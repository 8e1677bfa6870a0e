/*
 * Picks the retry row's state from the network and the catalog, and starts catalog requests from
 * set-up or from a click. Both the click and a successful request end in Rebuild, which leads back
 * into SetupView.
 */
#include "awards/ui/rows/RetryRowLogic.h"

namespace Corvane::Awards::UI {

void RetryRowLogic::SetupView(std::function<void()> rebuild) {
    _rebuild = std::move(rebuild);
    const bool offline = !_services.IsNetworkReachable();
    const bool updating = _services.IsCatalogUpdating();
    RetryRowState state = RetryRowState::Error;
    if (offline) {
        state = RetryRowState::Offline;
    } else if (updating && !_services.IsCatalogDownloaded()) {
        state = RetryRowState::Loading;
    }
    _services.ForceLastAttemptUpdateAwardsCatalog();
    _offlineTexts = offline;
    SetViewState(state);
    // `updating` was read before anything was started, so a request already running isn't doubled.
    if (!offline && !updating) {
        RequestCatalog();
    }
}

void RetryRowLogic::RequestCatalog() {
    _services.UpdateAwardsCatalog();
    _services.ForceLastAttemptUpdateAwardsCatalog();
    _services.ShowChallengesAwardsRetry();
}

void RetryRowLogic::Rebuild() {
    // The rebuild sets this row up again, which replaces `_rebuild` while
    // it runs: call a copy.
    if (const std::function<void()> rebuild = _rebuild) {
        rebuild();
    }
}

void RetryRowLogic::SetViewState(RetryRowState state) {
    _state = state;
}

void RetryRowLogic::OnCatalogUpdated(bool success) {
    if (success) {
        Rebuild();
        return;
    }
    SetViewState(_services.IsNetworkReachable() ? RetryRowState::Error : RetryRowState::Offline);
}

void RetryRowLogic::OnRetryButtonClick() {
    if (_services.IsCatalogUpdating()) {
        return;
    }
    if (!_services.IsCatalogDownloaded()) {
        RequestCatalog();
        _services.SendRetryAction();
    }
    _services.PlayClick();
    // Comes after the request, so the SetupView that the rebuild leads to asks the services once
    // it has been made and can choose Loading.
    Rebuild();
}

} // namespace Corvane::Awards::UI
