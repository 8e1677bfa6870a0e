#pragma once

#include <functional>

namespace Corvane::Awards::UI {

enum class RetryRowState { None = 0, Loading = 1, Error = 2, Offline = 3 };

// What the retry row asks of the awards module, the device and the game.
class IRetryRowServices {
public:
    virtual ~IRetryRowServices() = default;
    virtual bool IsNetworkReachable() const = 0;
    virtual bool IsCatalogUpdating() const = 0;
    virtual bool IsCatalogDownloaded() const = 0;
    virtual void UpdateAwardsCatalog() = 0;
    virtual void ForceLastAttemptUpdateAwardsCatalog() = 0;
    virtual void ShowChallengesAwardsRetry() = 0;
    virtual void PlayClick() = 0;
    // "g_awards_action" with "action" "retry".
    virtual void SendRetryAction() = 0;
};

// The retry row's behaviour, apart from its texts and sizes: which state it
// shows, when it asks for the catalog and when its tab rebuilds. Set up
// online with no request running it starts one at once and keeps showing
// the Error texts until it ends. `services` must outlive it.
class RetryRowLogic {
public:
    explicit RetryRowLogic(IRetryRowServices& services) : _services(services) {}

    // `rebuild` rebuilds the row's tab (UpdateScrollAction).
    void SetupView(std::function<void()> rebuild);
    // The end of a catalog request: a success rebuilds the tab.
    void OnCatalogUpdated(bool success);
    // Nothing while a request runs, not even the click.
    void OnRetryButtonClick();

    RetryRowState State() const { return _state; }
    // The texts to show: the no-network ones, else the bad-network ones.
    bool ShowsOfflineTexts() const { return _offlineTexts; }
    // Title, description and button; the loader shows instead in Loading.
    bool ContentVisible() const { return _state != RetryRowState::Loading; }
    bool LoaderVisible() const { return _state == RetryRowState::Loading; }

private:
    void SetViewState(RetryRowState state);
    void RequestCatalog();
    void Rebuild();

    IRetryRowServices& _services;
    std::function<void()> _rebuild;
    RetryRowState _state = RetryRowState::None;
    bool _offlineTexts = false;
};

} // namespace Corvane::Awards::UI
