// The retry row over a scripted catalog and network: its state, the
// requests it starts and when its tab rebuilds.
#include "awards/ui/rows/RetryRowLogic.h"

#include <gtest/gtest.h>
#include <string>

namespace Corvane::Awards::UI::Testing {
namespace {

// A catalog that starts updating when asked and logs every call:
// u (update), f (force last attempt), s (challenges retry shown), c (click),
// r (retry action).
class ScriptedCatalog final : public IRetryRowServices {
public:
    bool Reachable = true;
    bool Updating = false;
    bool Downloaded = false;
    std::string Log;

    bool IsNetworkReachable() const override { return Reachable; }
    bool IsCatalogUpdating() const override { return Updating; }
    bool IsCatalogDownloaded() const override { return Downloaded; }
    void UpdateAwardsCatalog() override {
        Log += "u";
        Updating = Reachable;
    }
    void ForceLastAttemptUpdateAwardsCatalog() override { Log += "f"; }
    void ShowChallengesAwardsRetry() override { Log += "s"; }
    void PlayClick() override { Log += "c"; }
    void SendRetryAction() override { Log += "r"; }
    std::string Take() { return std::exchange(Log, ""); }
};

// A tab that holds one retry row and sets it up again on each rebuild.
class RetryTab : public ::testing::Test {
protected:
    void Show() {
        Row.SetupView([this] {
            ++Rebuilds;
            if (!Catalog.Downloaded) {
                Show();
            }
        });
    }

    ScriptedCatalog Catalog;
    RetryRowLogic Row{Catalog};
    int Rebuilds = 0;
};

TEST_F(RetryTab, OfflineItShowsTheOfflineTextsAndATapRetriesAndRebuilds) {
    Catalog.Reachable = false;
    Show();
    EXPECT_EQ(Row.State(), RetryRowState::Offline);
    EXPECT_TRUE(Row.ShowsOfflineTexts());
    EXPECT_TRUE(Row.ContentVisible());
    EXPECT_EQ(Catalog.Take(), "f") << "no request offline";
    Row.OnRetryButtonClick();
    EXPECT_EQ(Catalog.Take(), "ufsrc"
                              "f")
        << "a request, the retry action, the click, then the rebuilt row";
    EXPECT_EQ(Rebuilds, 1);
    EXPECT_EQ(Row.State(), RetryRowState::Offline);
    EXPECT_TRUE(Row.ShowsOfflineTexts());
}

TEST_F(RetryTab, OnlineItStartsARequestAtOnceAndKeepsTheErrorTextsUntilItEnds) {
    Show();
    EXPECT_EQ(Catalog.Take(), "fufs");
    EXPECT_EQ(Row.State(), RetryRowState::Error);
    EXPECT_FALSE(Row.ShowsOfflineTexts());
    EXPECT_FALSE(Row.LoaderVisible());
    // A tap while it runs does nothing, not even the click.
    Row.OnRetryButtonClick();
    EXPECT_EQ(Catalog.Take(), "");
    EXPECT_EQ(Rebuilds, 0);
    // It fails: Error again, or Offline once the network went.
    Catalog.Updating = false;
    Row.OnCatalogUpdated(false);
    EXPECT_EQ(Row.State(), RetryRowState::Error);
    Catalog.Reachable = false;
    Row.OnCatalogUpdated(false);
    EXPECT_EQ(Row.State(), RetryRowState::Offline);
    EXPECT_EQ(Rebuilds, 0);
}

TEST_F(RetryTab, ARetryOnlineRebuildsIntoTheLoaderAndASuccessRebuildsTheTab) {
    Show();
    Catalog.Updating = false;
    Row.OnCatalogUpdated(false);
    Catalog.Take();
    Row.OnRetryButtonClick();
    EXPECT_EQ(Catalog.Take(), "ufsrc"
                              "f")
        << "the rebuilt row finds the request running and starts none";
    EXPECT_EQ(Row.State(), RetryRowState::Loading);
    EXPECT_TRUE(Row.LoaderVisible());
    EXPECT_FALSE(Row.ContentVisible());
    Catalog.Updating = false;
    Catalog.Downloaded = true;
    Row.OnCatalogUpdated(true);
    EXPECT_EQ(Rebuilds, 2) << "the tab now shows its awards or the empty row";
}

TEST_F(RetryTab, WithACatalogATapOnlyClicksAndRebuilds) {
    Catalog.Downloaded = true;
    Catalog.Updating = true;
    Show();
    EXPECT_EQ(Row.State(), RetryRowState::Error) << "Loading only while no catalog is there";
    Catalog.Updating = false;
    Catalog.Take();
    Row.OnRetryButtonClick();
    EXPECT_EQ(Catalog.Take(), "c");
    EXPECT_EQ(Rebuilds, 1);
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
