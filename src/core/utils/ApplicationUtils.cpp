#include "core/utils/ApplicationUtils.h"

#include "base/Exceptions.h"
#include "core/runtime/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace Corvane::Utils {
namespace {

struct Folders {
    std::mutex Mutex;
    std::optional<std::string> Persistent;
    std::optional<std::string> Save;
    std::optional<std::string> Game;
    std::optional<std::string> Ops;
    std::optional<std::string> OpsSave;
    ApplicationPlatform Platform;
};

Folders& State() {
    return Core::Runtime::Current().GetOrCreate<Folders>();
}

// "persistent" inside the game's data folder, so that the modules' data and
// the device's files sit beside it in the same folder.
std::string DefaultPersistentDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return (std::filesystem::path(xdg) / "tallyrun" / "persistent").string();
    }
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home != nullptr && *home != '\0' ? home : ".";
    return (base / ".local" / "share" / "tallyrun" / "persistent").string();
}

std::string Join(const std::string& a, const std::string& b) {
    return (std::filesystem::path(a) / b).string();
}

std::string Cached(std::optional<std::string>& slot, const std::function<std::string()>& make) {
    if (!slot) {
        slot = make();
    }
    return *slot;
}

std::optional<long long> ReadPart(const std::string& part) {
    // An integer in the platform's sense: optional blanks and sign, digits.
    std::size_t i = 0;
    while (i < part.size() && (part[i] == ' ' || part[i] == '\t')) {
        ++i;
    }
    std::size_t end = part.size();
    while (end > i && (part[end - 1] == ' ' || part[end - 1] == '\t')) {
        --end;
    }
    std::string core = part.substr(i, end - i);
    if (core.empty()) {
        return std::nullopt;
    }
    std::size_t digits = (core[0] == '-' || core[0] == '+') ? 1 : 0;
    if (digits == core.size()) {
        return std::nullopt;
    }
    for (std::size_t k = digits; k < core.size(); ++k) {
        if (core[k] < '0' || core[k] > '9') {
            return std::nullopt;
        }
    }
    // Parts are 32-bit integers; a longer number is no integer at all.
    if (core.size() > 12) {
        return std::nullopt;
    }
    const long long value = std::stoll(core);
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return value;
}

std::vector<std::string> SplitAtDots(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

// Code points of UTF-8 text; a malformed sequence reads as U+FFFD.
std::vector<char32_t> DecodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t cp = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c >> 6) == 0x2;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t Minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && cp >= Minimum[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(ok ? cp : U'\uFFFD');
        i += ok ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

} // namespace

std::string ApplicationUtils::PersistentDirectory() {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    return Cached(s.Persistent, DefaultPersistentDirectory);
}

void ApplicationUtils::SetPersistentDirectory(std::string directory) {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    s.Persistent = std::move(directory);
    s.Save.reset();
    s.Game.reset();
    s.Ops.reset();
    s.OpsSave.reset();
}

std::string ApplicationUtils::AssetsDirectory() {
    const auto parent = std::filesystem::absolute(std::filesystem::path(PersistentDirectory())).parent_path();
    return (parent / _CorvaneData).string();
}

std::string ApplicationUtils::SaveDirectory() {
    const std::string persistent = PersistentDirectory();
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    return Cached(s.Save, [&] { return Join(persistent, "save"); });
}

std::string ApplicationUtils::GameResources() {
    const std::string assets = AssetsDirectory();
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    return Cached(s.Game, [&] { return Join(assets, "resources/game"); });
}

std::string ApplicationUtils::OpsResources() {
    const std::string assets = AssetsDirectory();
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    return Cached(s.Ops, [&] { return Join(assets, "resources/ops"); });
}

std::string ApplicationUtils::OpsSaveDirectory() {
    const std::string persistent = PersistentDirectory();
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    return Cached(s.OpsSave, [&] { return Join(persistent, "save/ops"); });
}

void ApplicationUtils::SetPlatform(ApplicationPlatform platform) {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    s.Platform = std::move(platform);
}

namespace {
ApplicationPlatform Platform() {
    auto& s = State();
    std::lock_guard lock(s.Mutex);
    return s.Platform;
}
} // namespace

bool ApplicationUtils::IsInternetConnection() {
    const auto platform = Platform();
    // A desktop without a platform hook reports its local network, as the
    // engine does there.
    const NetworkReachability reachability =
        platform.Reachability ? platform.Reachability() : NetworkReachability::ReachableViaLocalAreaNetwork;
    return reachability != NetworkReachability::NotReachable;
}

void ApplicationUtils::GoToBackground() {
    if (const auto platform = Platform(); platform.GoToBackground) {
        platform.GoToBackground();
    }
}

void ApplicationUtils::OpenURL(const std::string&, const std::string& webLink) {
    if (const auto platform = Platform(); platform.OpenUrl) {
        platform.OpenUrl(webLink);
    }
}

void ApplicationUtils::Quit() {
    if (const auto platform = Platform(); platform.Quit) {
        platform.Quit();
    }
}

int ApplicationUtils::CompareVersions(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) {
        return first.empty() == second.empty() ? 0 : (first.empty() ? 1 : -1);
    }
    const auto a = SplitAtDots(first);
    const auto b = SplitAtDots(second);
    const std::size_t count = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto left = ReadPart(i < a.size() ? a[i] : "0");
        const auto right = ReadPart(i < b.size() ? b[i] : "0");
        if (!left || !right) {
            if (left) {
                return -1;
            }
            if (right) {
                return 1;
            }
            return 0;
        }
        if (*left != *right) {
            return *left < *right ? 1 : -1;
        }
    }
    return 0;
}

std::uint8_t ApplicationUtils::CalculateChecksum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (std::uint8_t b : bytes) {
        sum += b;
    }
    return static_cast<std::uint8_t>(sum & 0xFF);
}

std::uint8_t ApplicationUtils::CalculateChecksum(const std::string& text) {
    unsigned sum = 0;
    for (char32_t cp : DecodeUtf8(text)) {
        const auto value = static_cast<std::uint32_t>(cp);
        sum += (value & 0xFF) + ((value >> 8) & 0xFF) + ((value >> 16) & 0xFF) + ((value >> 24) & 0xFF);
    }
    return static_cast<std::uint8_t>(sum & 0xFF);
}

Base::Result<void, std::errc> ApplicationUtils::CreateDirectory(const std::string& directory) {
    std::error_code ec;
    if (std::filesystem::is_directory(directory, ec)) {
        return {};
    }
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        return Base::Fail(static_cast<std::errc>(ec.value()), ec.message());
    }
    return {};
}

#if TALLYRUN_DEVELOPER_BUILD
void ApplicationUtils::TestNonfatal() {
    throw Base::Exception("TestNonfatal");
}

void ApplicationUtils::TestAnr() {
    std::this_thread::sleep_for(std::chrono::milliseconds(7000));
}

void ApplicationUtils::TestCrash() {
    std::fputs("This is a test crash, ignore.\n", stderr);
    std::abort();
}
#endif

} // namespace Corvane::Utils
