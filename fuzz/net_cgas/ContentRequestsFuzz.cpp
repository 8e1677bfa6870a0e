// The content client's requests against arbitrary server replies: the
// coordinator's host list, the content reply listing the resources and the
// resources' bytes, each reply with any status or a connection error, fed
// in the order the client asks. Whatever the replies, nothing may crash or
// escape as an exception, a success names only resources that were asked
// for, and every callback stops with the client.
//
// Input: a byte of options, then replies separated by FE FF FE FF; each
// reply's first byte chooses its status (0 200, 1 304, 2 404, 3 500, 4 a
// connection error, 5 no answer; others 200), the rest is its body.

#include "../ReplyTransport.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "net/CNetwork.h"
#include "net/cgas/CGASServerLink.h"
#include "net/cgas/IRequestsHeadersProvider.h"
#include "net/cgas/ResourcesProvider.h"
#include "session/api/platform/NoRemoteConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Corvane;
using Fuzz::Reply;

struct FixedHeaders final : CGAS::IRequestsHeadersProvider {
    std::string CAID() const override { return "A1"; }
    std::string CUID() const override { return ""; }
    std::int32_t RAM() const override { return 0; }
    std::string Platform() const override { return "android"; }
    std::string AppVersion() const override { return "1.2"; }
    std::string ScreenResolution() const override { return "1080x1920"; }
    std::string Locale() const override { return "en"; }
    std::string Status() const override { return "published"; }
};

const fs::path& Scratch() {
    static const fs::path path =
        fs::temp_directory_path() / ("tallyrun-fuzz-content-" + std::to_string(::getpid()));
    return path;
}

std::deque<Reply> ReadReplies(std::string_view input) {
    static constexpr std::string_view Separator("\xfe\xff\xfe\xff", 4);
    std::deque<Reply> replies;
    while (replies.size() < 8) {
        const std::size_t end = input.find(Separator);
        const std::string_view part = input.substr(0, end);
        Reply reply;
        if (!part.empty()) {
            switch (static_cast<std::uint8_t>(part[0])) {
            case 1:
                reply.status = 304;
                break;
            case 2:
                reply.status = 404;
                break;
            case 3:
                reply.status = 500;
                break;
            case 4:
                reply.networkError = true;
                break;
            case 5:
                reply.hangs = true;
                break;
            default:
                break;
            }
            reply.body.assign(part.begin() + 1, part.end());
        }
        replies.push_back(std::move(reply));
        if (end == std::string_view::npos) {
            break;
        }
        input.remove_prefix(end + Separator.size());
    }
    return replies;
}

bool Asked(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Core::InstalledRuntime runtime;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static Engine::Gamehost host;
    static Platform::NoRemoteConfig config;
    const std::uint8_t options = data[0];
    std::deque<Reply> replies = ReadReplies({reinterpret_cast<const char*>(data + 1), size - 1});
    std::error_code ignored;
    fs::remove_all(Scratch(), ignored);
    fs::create_directories(Scratch());

    Net::CNetworkOptions networkOptions;
    networkOptions.TransportFactory =
        [&replies](Net::CNetworkRequestType, const std::string& url) -> std::unique_ptr<Net::IWebRequest> {
        return std::make_unique<Fuzz::ReplyTransport>(url, Fuzz::Next(replies));
    };
    networkOptions.HasInternet = [] { return true; };
    networkOptions.RetryBackoffSeconds = {0, 1};
    networkOptions.CreateDriver = false;
    networkOptions.DeadlineSeconds = 20;
    auto network = std::make_shared<Net::CNetwork>(7, networkOptions);
    auto link = std::make_shared<CGAS::CGASServerLink>();
    link->SetLink("https://content.test/");
    link->SetTimeout(5);
    CGAS::ResourcesProvider::Environment environment;
    environment.PersistentFolder = Scratch();
    // Jobs at once, so that one input always runs the same way.
    environment.WorkRunner = [](std::function<void()> job) { job(); };
    environment.HasInternet = [] { return true; };
    auto provider = std::make_unique<CGAS::ResourcesProvider>(
        config, link, std::make_shared<Json::LibraryJsonProvider>(), std::make_shared<FixedHeaders>(),
        network, options & 3, std::move(environment));

    const std::vector<std::string> ids =
        (options & 4) ? std::vector<std::string>{"res", "other"} : std::vector<std::string>{"res"};
    bool stopped = false;
    provider->GetResourcesAsBytesArrays(
        ids,
        [&](const CGAS::BytesById& found) {
            for (const auto& [id, bytes] : found) {
                if (stopped || !Asked(ids, id)) {
                    std::abort();
                }
            }
        },
        [&](const std::vector<std::string>& failed) {
            for (const std::string& id : failed) {
                if (stopped || !Asked(ids, id)) {
                    std::abort();
                }
            }
        },
        [&](const CGAS::BytesById&) {
            if (stopped) {
                std::abort();
            }
        },
        0);
    if (options & 8) {
        provider->GetResourcePathAsync(
            "res",
            [&](const std::string&) {
                if (stopped)
                    std::abort();
            },
            [&] {
                if (stopped)
                    std::abort();
            },
            [&](const std::string&) {
                if (stopped)
                    std::abort();
            },
            1);
    }
    // 30 s of frames: past every time-out and retry delay of the link.
    for (int frame = 0; frame < 120; ++frame) {
        host.Step(0.25f);
        network->Tick(0.25f);
    }
    if (options & 16) {
        provider->InvalidateResource("res");
        (void)provider->IsResourceCached("res");
    }
    provider.reset();
    stopped = true;
    for (int frame = 0; frame < 4; ++frame) {
        host.Step(0.25f);
        network->Tick(0.25f);
    }
    return 0;
}
