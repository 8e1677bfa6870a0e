#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Corvane::Platform {

// The desktop host's DATA/native/host.json: which of the device's services
// it stands in for. Read once when the host starts; a missing file is a
// device without these services. Unknown keys are ignored.
struct HostSettings {
    static constexpr const char* FileName = "host.json";

    // "crash_reports": true: every call of the crash-report class is a line
    // of services.log.
    bool CrashReports = false;
    // "metrics": true: every call of the metrics plugin is a line there.
    bool Metrics = false;
    // "support_desk": {"unread": N}: "CheckTickets" is answered with N (0
    // when "unread" is left out) and every call of the support-desk class
    // is a line there. None: calls are dropped and nothing is answered.
    std::optional<std::int32_t> SupportDeskUnread;
    // "network_reachable": false: the device has no network for the run (the
    // game's reachability reads NotReachable). Absent: it has one.
    bool NetworkReachable = true;
    // "debug_build": true: the build's DEBUG flag reads true.
    bool DebugBuild = false;
    // "notifications": true: the notification permission is granted and
    // the device's local notifications are kept in notifications.json.
    // Absent: the permission is refused (a player who said no) and nothing
    // is written.
    bool Notifications = false;
    // "launch_notification": "TEXT": the app was opened from a notification
    // whose intent is TEXT. Absent: it was not.
    std::optional<std::string> LaunchNotification;
    // "store_review": true: the store review helper's calls (the review
    // dialog, the store page) are lines of services.log. Absent: they are
    // dropped, as on a device without a store.
    bool StoreReview = false;
    // "last_crash_seconds", "last_anr_seconds": how long ago the app last
    // crashed or hung; -1 (never) when absent.
    std::int64_t LastCrashSeconds = -1;
    std::int64_t LastAnrSeconds = -1;
    // "mini_game": {"seconds": S, "points": P}: the mini-games plugin.
    // After "MiniGameShow" it reports the mini game started, and S seconds
    // later completed and closed with P points; its calls are lines of
    // services.log. Absent: its calls are dropped and nothing is reported.
    struct MiniGame {
        std::int32_t Seconds = 0;
        std::int32_t Points = 0;
    };
    std::optional<MiniGame> MiniGames;

    // How a rewarded advert ends when it plays out.
    enum class RewardedFill { Complete, Fail };
    // "interstitial": true: interstitials are ready and a show plays the
    // placeholder. Absent: none is ever ready and a show is refused.
    bool Interstitial = false;
    // "rewarded": "complete" (after the placeholder's time "completed",
    // then "closed") or "fail" ("closed" alone). Absent: no rewarded fill.
    std::optional<RewardedFill> Rewarded;
    // "banner": true: a strip at the window's bottom, of the pixel height
    // the game asked for ("GetBannerHeight"), else 50 dp.
    bool Banner = false;
    // "cross_promo": true: a cross-promotion show plays the placeholder.
    bool CrossPromo = false;
    // "advert_seconds": how long a placeholder plays, in seconds; anything
    // but a positive number is one warning line and keeps 3.
    float AdvertSeconds = 3;
    // "available_disk_bytes": N (a whole number, at least 0): the free
    // space the device answers instead of the data folder's own, so the
    // no-space flows can be walked. Absent: the folder's real free space.
    std::optional<std::int64_t> AvailableDiskBytes;

    // Whether any advert key gives a fill; the adverts' calls are then lines
    // of services.log.
    bool AnyAdverts() const { return Interstitial || Rewarded || Banner || CrossPromo; }

    // A file that is not a JSON object is one warning line and counts as
    // absent; a key of the wrong kind is one warning line and keeps its
    // default.
    static HostSettings Read(const std::filesystem::path& file);
};

} // namespace Corvane::Platform
