#pragma once

#include "base/Result.h"
#include "core/runtime/DeveloperBuild.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <system_error>

namespace Corvane::Utils {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// What the platform does for the application helpers. The engine layer
// fills it in; every entry may be left empty.
struct ApplicationPlatform {
    std::function<NetworkReachability()> Reachability;
    std::function<void()> GoToBackground;
    std::function<void(const std::string& url)> OpenUrl;
    std::function<void()> Quit;
};

// The one place that names the application's folders, and small platform helpers.
namespace ApplicationUtils {

inline constexpr const char* _CorvaneData = "CorvaneData";

// The persistent, app-private data folder: the one given with
// SetPersistentDirectory, else "persistent" in the game's data folder
// ($XDG_DATA_HOME/tallyrun, else ~/.local/share/tallyrun).
std::string PersistentDirectory();
// Set once at start-up (from --data-dir, say), before the folders are
// first used; setting it again starts the cached folders afresh.
void SetPersistentDirectory(std::string directory);
// The parent of the persistent folder, joined with "CorvaneData".
std::string AssetsDirectory();
std::string SaveDirectory();
std::string GameResources();
std::string OpsResources();
std::string OpsSaveDirectory();

void SetPlatform(ApplicationPlatform platform);

// Carrier data or local network; it does not probe a connection.
bool IsInternetConnection();
void GoToBackground();
// Opens the web link; the app link is not used.
void OpenURL(const std::string& appLink, const std::string& webLink);
inline bool IsCanOpenAppUrl(const std::string&) {
    return true;
}
void Quit();
inline bool IsBuildOrSimulator() {
    return true;
}

// +1 when `second` is the later version, -1 when `first` is, 0 when equal.
int CompareVersions(const std::string& first, const std::string& second);
// The sum of the bytes modulo 256.
std::uint8_t CalculateChecksum(std::span<const std::uint8_t> bytes);
// The same over the text's UTF-32 (little-endian) bytes.
std::uint8_t CalculateChecksum(const std::string& text);
// Creates the folder (and its parents) when missing; a failure carries
// the system's error and its text.
Base::Result<void, std::errc> CreateDirectory(const std::string& directory);

#if TALLYRUN_DEVELOPER_BUILD
// Crash-reporting test hooks. TestNonfatal throws Exception("TestNonfatal");
// TestAnr blocks the calling thread for 7000 ms; TestCrash ends the
// process as an uncaught crash with "This is a test crash, ignore.".
void TestNonfatal();
void TestAnr();
[[noreturn]] void TestCrash();
#endif
} // namespace ApplicationUtils

} // namespace Corvane::Utils
