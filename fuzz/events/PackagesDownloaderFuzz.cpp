// The event packages downloader against hostile input: the package's
// record as a master config may give it (type, id, version, size, CRC,
// URL), the live-ops host list and the package bodies, each reply with any
// status or a connection error, fed in the order the downloader asks. No
// input may crash or escape as an exception, a success leaves a file of
// the record's size in the update folder, a URL never leaves its host, and
// no callback comes after an abort.

#include "../ReplyTransport.h"
#include "core/data/CrcCalculator.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Gamehost.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/controller/SubControllerNetwork.h"
#include "events/framework/packages/PackagesDownloader.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/records/CdnResponse.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "events/framework/settings/EventCoreSettingsNetworkScriptable.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeVaneUtils.h"
#include "net/CNetwork.h"
#include "platform/api/NoAbTests.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Corvane;
using namespace Corvane::Tallyrun::Events::Core;
using Fuzz::Reply;

// Turns one fuzz input into a package record, a queue of canned replies and a few switches, then
// runs a single download through the real network and links objects. The queue starts with the
// host list and goes on with package bodies; the transport hands them out in request order,
// whatever URL is asked. Time moves only by stepping the host and ticking the network by hand, a
// quarter second a frame. The download callback and the URL check call std::abort when a rule is
// broken, which the fuzzer reports as a crash.
constexpr const char* Host = "https://cdn.test/";

// Fixed addresses for the two service requests. They need not resolve, since the transport factory
// answers from the queue.
class Links final : public Settings::EventCoreSettingsNetworkScriptable {
public:
    std::string ConfigUrl() const override { return "https://live.test/api/v2/event_core"; }
    std::string CdnUrl() const override { return "https://live.test/api/v2/coord"; }
};

class NoBanner final : public IEventsAdapterBannerType {
public:
    std::string GetBannerType() override { return "none"; }
};

// The process id keeps fuzzers running side by side apart, as the entry point deletes the
// persistent folder below this path on every input.
const fs::path& Scratch() {
    static const fs::path path =
        fs::temp_directory_path() / ("tallyrun-fuzz-packages-" + std::to_string(::getpid()));
    return path;
}

// Three of the eight draws give a failure (404, 500, connection error); the other five leave the
// reply's default status. The body is read in every case, so a failed reply can carry bytes too.
Reply ReadReply(FuzzedDataProvider& input, std::size_t maxBody) {
    Reply reply;
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        reply.status = 404;
        break;
    case 1:
        reply.status = 500;
        break;
    case 2:
        reply.networkError = true;
        break;
    default:
        break;
    }
    const std::string body = input.ConsumeRandomLengthString(maxBody);
    reply.body.assign(body.begin(), body.end());
    return reply;
}

// The host list: a well-formed one of fuzzed hosts, or raw bytes.
Reply HostList(FuzzedDataProvider& input) {
    // Once the input has run out this draws false, so an exhausted input takes the well-formed
    // branch, with Success false and no hosts.
    if (input.ConsumeBool()) {
        return ReadReply(input, 256);
    }
    Records::CdnResponse response;
    // True for about nine draws in ten, so most well-formed lists get past the success flag.
    response.Success = input.ConsumeProbability<float>() > 0.1f;
    response.Content = std::make_shared<Records::CdnContent>();
    for (int i = input.ConsumeIntegralInRange(0, 3); i > 0; --i) {
        // About half the entries are the good host, so good and malformed hosts mix in one list.
        response.Content->Api.push_back(input.ConsumeBool() ? std::string(Host)
                                                            : input.ConsumeRandomLengthString(48));
    }
    Reply reply;
    // A record that does not serialize leaves the body empty, and the empty reply is still queued.
    if (auto bytes = Records::EventsCoreSerializer().TrySerialize(response)) {
        reply.body = std::move(*bytes);
    }
    return reply;
}

// Compares paths as text, without touching the disk. With a root of /a/down, the file /a/down/../x
// normalizes to /a/x, whose relative form is ../x, and is refused. An empty relative path means
// the two share no base, and is refused as well.
bool UnderUpdateFolder(const fs::path& file) {
    const fs::path root = PathFilesUtils::GetRootDirectoryDownloadable();
    const auto rel = file.lexically_normal().lexically_relative(root);
    return !file.empty() && !rel.empty() && *rel.begin() != "..";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static Corvane::Core::InstalledRuntime runtime;
    // Set before the first input, so the controller and the other statics of the entry point are
    // built with the scratch folder already in place.
    Utils::ApplicationUtils::SetPersistentDirectory((Scratch() / "persistent").string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // These objects live across inputs; what an input changes in them must be set again on each
    // run, as AvailableBytes is.
    static Engine::Gamehost host;
    static EventsController controller;
    static Fakes::FakeVaneAppController app;
    static Platform::NoAbTests ab;
    static NoBanner banner;
    static Fakes::FakeVaneUtils utils;
    FuzzedDataProvider input(data, size);

    // The order of the draws is the input format: moving one changes what every saved input means.
    Records::MasterConfigEventPackage package;
    package.PackageType = input.ConsumeIntegral<std::uint32_t>();
    package.PackageId = input.ConsumeIntegral<std::uint32_t>();
    package.UpdatedAtUnix = input.ConsumeIntegral<std::uint32_t>();
    package.Url = input.ConsumeBool() ? std::string("packages/p.bin") : input.ConsumeRandomLengthString(64);
    const bool abortInCallback = input.ConsumeBool();
    const bool coldUpdate = input.ConsumeBool();
    utils.AvailableBytes =
        input.ConsumeBool() ? std::int64_t{1} << 30 : input.ConsumeIntegral<std::int64_t>();
    // The host list must stay in front, because replies are matched to requests by position alone.
    std::deque<Reply> replies{HostList(input)};
    for (int i = input.ConsumeIntegralInRange(1, 4); i > 0 && input.remaining_bytes() > 0; --i) {
        replies.push_back(ReadReply(input, 1024));
    }
    // The record's size and CRC: of the first body, or as the input says.
    const std::vector<std::uint8_t>& first = replies.size() > 1 ? replies[1].body : replies[0].body;
    // Random numbers would almost never match a body, so half the inputs take the size from the
    // first body, and half of those its CRC too, to reach the success path.
    if (input.ConsumeBool()) {
        package.SizeBytes = static_cast<std::uint32_t>(first.size());
        package.Crc = input.ConsumeBool() ? DataManagement::CrcCalculator::GetCrc(first) : 0;
    } else {
        package.SizeBytes = input.ConsumeIntegral<std::uint32_t>();
        package.Crc = input.ConsumeIntegral<std::uint32_t>();
    }

    std::error_code ignored;
    // Files left by an earlier input would make a run depend on more than its own bytes.
    fs::remove_all(Scratch() / "persistent", ignored);
    {
        const std::string joined = PackageUrlOnHost(Host, package.Url);
        if (!joined.empty() && (!IsRelativePackageUrl(package.Url) || !joined.starts_with(Host))) {
            std::abort();
        }
    }

    Net::CNetworkOptions options;
    // Holds the queue by reference; replies is declared before the network and so outlives it.
    options.TransportFactory = [&replies](Net::CNetworkRequestType,
                                          const std::string& url) -> std::unique_ptr<Net::IWebRequest> {
        return std::make_unique<Fuzz::ReplyTransport>(url, Fuzz::Next(replies));
    };
    options.HasInternet = [] { return true; };
    options.RetryBackoffSeconds = {0};
    options.CreateDriver = false;
    // Reached at frame 80 of 0.25 s, well within the 120 frames that always run.
    options.DeadlineSeconds = 20;
    Net::CNetwork network(7, options);
    SubControllerNetwork links(controller);
    links.Initialize(network, std::make_shared<Links>(), app, ab, banner);

    int heard = 0;
    bool aborted = false;
    bool succeeded = false;
    {
        PackagesDownloader downloader;
        downloader.Initialize(
            links, utils, [](const auto&, const auto&) { return true; },
            [](const auto&, const auto&) { return true; });
        downloader.Download(package, Analytics::AnalyticsEventMeta("fuzz", 1, "holiday", "1.0.0"),
                            [&](PackageCallbackReason reason) {
                                // The flag is set once AbortDownload has returned, so this catches
                                // calls that come after that point.
                                if (aborted) {
                                    std::abort();
                                }
                                ++heard;
                                if (reason == PackageCallbackReason::Success) {
                                    succeeded = true;
                                    const fs::path file = PackagesUtils::GetPackagePathUpdateFull(
                                        package.PackageType, package.PackageId, package.UpdatedAtUnix);
                                    std::error_code error;
                                    // On failure file_size returns the largest uintmax_t, which no
                                    // 32-bit record size equals, so a missing file aborts too.
                                    if (!UnderUpdateFolder(file) ||
                                        fs::file_size(file, error) != package.SizeBytes || error) {
                                        std::abort();
                                    }
                                }
                                if (abortInCallback) {
                                    downloader.AbortDownload(package);
                                    aborted = true;
                                }
                            },
                            coldUpdate, false, {});
        // Frames until the request ends (the CRC is read on a worker), at
        // most 30 s of frame time and 2 s of wall time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // The first 120 frames run even after a callback, which gives a late one time to show up.
        // Beyond them the loop goes on only while the download is in process, nothing was heard
        // and the wall deadline has not passed.
        for (int frame = 0; frame < 120 || (!downloader.InProcess().empty() && heard == 0 &&
                                            std::chrono::steady_clock::now() < deadline);
             ++frame) {
            host.Step(0.25f);
            network.Tick(0.25f);
            if (frame >= 120) {
                // Gives the worker thread a chance to run instead of spinning through frames.
                std::this_thread::yield();
            }
        }
        (void)succeeded;
    }
    // What the downloader started and did not finish ends with it.
    for (int frame = 0; frame < 4; ++frame) {
        // The downloader is already destroyed here, while the network, the links and the
        // callback's counters still exist.
        host.Step(0.25f);
        network.Tick(0.25f);
    }
    return 0;
}
