// One catalogue completion of the content manager: the reply is stored,
// each month's cached pack is decided on (kept here: the reply lists the
// same packs), unneeded packs are looked for, and the cache tables are
// saved in one write before ContentUpdated. The reply comes from a
// transport that answers at once, so the figure is the module's own work
// plus its file writes. Sizes: 24 and 120 months, each with its cached pack
// of 16 KiB or 256 KiB. Cost should grow with the months; the "writes"
// counter is the crash-safe writes per completion (the reply, the progress
// and one of the cache tables).
//
// Each content update then pushes every cached month to the awards module
// (BM_FullCupPush): the month's cup claimed again and its day counts set,
// for 24 and 120 months, with an offline awards module whose saves go
// nowhere. Cost should grow linearly with the months.

#include "BenchModule.h"
#include "TempFolder.h"
#include "core/data/CrcCalculator.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/backend/DailyChallengeBackendApi.h"
#include "daily_challenge/backend/DailyChallengeResourceManager.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "daily_challenge/core/root/DailyChallengeAwardsManager.h"
#include "engine/Gamehost.h"
#include "net/CNetwork.h"
#include "net/IWebRequest.h"
#include "net/cgas/IRequestsHeadersProvider.h"
#include "platform/api/NoAbTests.h"
#include "platform/api/NoVaneApp.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun::DailyChallenge;
using Core::DateTime;
using Bytes = std::vector<std::uint8_t>;

// Answers 200 with `body` as soon as it is sent.
class InstantTransport final : public Net::IWebRequest {
public:
    // Keeps only a pointer to the body, so the caller's buffer must outlive every transport made
    // from it. The benchmark below declares the buffer before the network that holds the factory.
    InstantTransport(std::string url, const Bytes& body) : _url(std::move(url)), _body(&body) {}
    bool isDone() const override { return _done; }
    bool isHttpError() const override { return false; }
    bool isNetworkError() const override { return false; }
    std::int64_t responseCode() const override { return 200; }
    void SetDisposeDownloadHandlerOnDispose(bool) override {}
    void SetTimeout(int) override {}
    const std::optional<Bytes>& uploadHandler() const override { return _upload; }
    void SetUploadHandler(std::optional<Bytes> bytes) override { _upload = std::move(bytes); }
    std::shared_ptr<Engine::DownloadHandler> downloadHandler() const override { return _handler; }
    // Has to be called before SendWebRequest. With no handler set, the send still ends as done
    // with status 200, but the body is delivered to no one.
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> handler) override {
        _handler = std::move(handler);
    }
    void SetRequestHeader(const std::string&, const std::string&) override {}
    std::string GetRequestHeader(const std::string&) const override { return {}; }
    // Delivers the whole body in one call and completes the handler before raising the done flag,
    // so whoever sees isDone() return true finds the download already finished. All of it happens
    // inside this call, with no frame in between.
    void SendWebRequest() override {
        if (_handler) {
            _handler->ReceiveData(*_body);
            _handler->Complete(true);
        }
        _done = true;
    }
    Net::ResponseHeaders GetResponseHeaders() const override { return {{"x-vane-etag", "bench"}}; }
    void Abort() override {}
    void Dispose() override {}
    std::string error() const override { return {}; }
    std::uint64_t downloadedBytes() const override { return _body->size(); }
    std::string url() const override { return _url; }

private:
    std::string _url;
    const Bytes* _body;
    std::optional<Bytes> _upload;
    std::shared_ptr<Engine::DownloadHandler> _handler;
    bool _done = false;
};

using DailyChallengeBench::NoDevice;

// Builds a cache and a reply that agree on every month, then times StartUpdate plus the frames
// stepped until ContentUpdated arrives. The manager, cache and network live through all
// iterations, so each pass after the first repeats the update on state left by the one before.
void BM_CatalogueCompletion(benchmark::State& state) {
    const int months = static_cast<int>(state.range(0));
    // The argument is in KiB: 16 becomes 16,384 bytes and 256 becomes 262,144.
    const std::size_t packBytes = static_cast<std::size_t>(state.range(1)) << 10;
    const TempFolder folder{"tallyrun-dc-bench"};
    Utils::ApplicationUtils::SetPersistentDirectory((folder.Path() / "persistent").string());
    // A zero offset and a set clock keep the month arithmetic the same on any machine and on any
    // day.
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan());
    const DateTime today(2026, 3, 5, 12, 0, 0);
    Core::CTime::SetUtcNow(today);

    Engine::Gamehost host;
    const DailyChallengeSettings settings;
    DailyChallengeDataProvider provider;
    DailyChallengeDataController data(settings, provider);
    data.Initialize();
    // The range ends with March 2026, the month of the set clock, and includes it, hence 1 -
    // months. For 24 months the shift is -23, which gives April 2024; for 120 it is -119, which
    // gives April 2016.
    const DateTime first = DateTime(2026, 3, 1).AddMonths(1 - months);
    data.Data().FirstMonthDate = DateTimeExtensions::ToUnixTimestamp(first);
    DailyChallengeCacheManager cache(data);
    DailyChallengeBackendResponseModel reply;
    reply.Cdn.push_back("http://127.0.0.1:1");
    DateTime month = first;
    // The id links a month's content record to its file record and starts at 1. The month moves on
    // in the loop header, so both advance together and the last pass lands on March 2026.
    for (std::uint32_t id = 1; id <= static_cast<std::uint32_t>(months); ++id, month = month.AddMonths(1)) {
        // Each pack is filled with its own id as a byte, so no two packs hold the same bytes while
        // there are at most 255 months.
        Bytes pack(packBytes, static_cast<std::uint8_t>(id));
        const DailyChallengeBackendFileModel file{id, "/packs/" + std::to_string(id),
                                                  DataManagement::CrcCalculator::GetCrc(pack), 10};
        const DailyChallengeBackendContentModel content{DateTimeExtensions::ToUnixTimestamp(month), id, 1,
                                                        10};
        // The records given to the cache are the very ones put in the reply. If id, CRC or month
        // differed between the two, the run would no longer measure packs that are kept.
        cache.SaveFile(pack, file);
        cache.AddContentToCached(content);
        reply.Content.push_back(content);
        reply.Files.push_back(file);
    }
    // Saved before the write counter is installed below, so the set-up's writes stay out of the
    // "writes" figure.
    data.SaveCacheManagerData();
    const auto serialized = DailyChallengeSerializer().TrySerialize(reply);
    // Encoded once, outside the timing. Every completion receives these same bytes, and the
    // transports point into this vector, so it must not change or go away while the network is in
    // use.
    const Bytes body(serialized->begin(), serialized->end());

    Net::CNetworkOptions options;
    options.HasInternet = [] { return true; };
    // The lambda holds the body by reference and gives every request the same answer, whatever its
    // type or URL; the URL is only handed back by url().
    options.TransportFactory = [&body](Net::CNetworkRequestType, const std::string& url) {
        return std::make_unique<InstantTransport>(url, body);
    };
    Net::CNetwork network(7, options);
    Platform::NoVaneApp app;
    Platform::NoAbTests ab;
    const NoDevice device;
    DailyChallengeBackendApi api({settings, network, app, ab, device});
    DailyChallengeResourceManager manager({settings, data, cache, api, std::string("http://127.0.0.1:1/"),
                                           "2.4.0", std::nullopt, folder.Path() / "assets",
                                           [] { return true; }, nullptr});
    int updated = 0;
    const Base::Subscription onUpdated = manager.ContentUpdated().Subscribe([&] { ++updated; });
    int writes = 0;
    // Only a call numbered 0 adds to the count, so a write that reports several numbered steps
    // counts once. The hook returns 0 every time.
    provider.SetWriteFault([&writes](int call) {
        writes += call == 0 ? 1 : 0;
        return 0;
    });
    int completions = 0;
    for (auto _ : state) {
        // Completion is seen as a change of this counter, not as a fixed value, because the
        // subscription goes on counting through all iterations.
        const int before = updated;
        manager.StartUpdate();
        // Steps frames until the event arrives, at most 100 of them, or one second of game time at
        // 0.01 s each. If StartUpdate raises the event itself, no frame is stepped. The frames are
        // part of the measured time.
        for (int frame = 0; updated == before && frame < 100; ++frame) {
            host.Step(0.01f);
        }
        // Without this exit an update that never completes would be timed as 100 idle frames. The
        // break is needed because SkipWithError does not leave the loop by itself.
        if (updated == before) {
            state.SkipWithError("the catalogue did not complete");
            break;
        }
        ++completions;
    }
    // An average per finished completion: 30 writes over 10 completions give 3. The test avoids
    // dividing by zero when the first update fails.
    state.counters["writes"] = completions > 0 ? static_cast<double>(writes) / completions : 0;
    // Grows with the months but not with the pack size, since the reply carries only each pack's
    // records and not its bytes.
    state.counters["reply_bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_CatalogueCompletion)
    ->ArgNames({"months", "pack_KiB"})
    ->Args({24, 16})
    ->Args({120, 16})
    ->Args({24, 256})
    ->Args({120, 256})
    ->Unit(benchmark::kMillisecond);

// Fills the month records and the cached-content table directly, without saving any pack file,
// then times repeated pushes of that unchanged table.
void BM_FullCupPush(benchmark::State& state) {
    const int months = static_cast<int>(state.range(0));
    const TempFolder folder{"tallyrun-dc-bench"};
    Utils::ApplicationUtils::SetPersistentDirectory((folder.Path() / "persistent").string());
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan());
    Core::CTime::SetUtcNow(DateTime(2026, 3, 5, 12, 0, 0));

    Engine::Gamehost host;
    Net::CNetworkOptions options;
    options.CreateDriver = false;
    Net::CNetwork network(7, options);
    DailyChallengeBench::OfflineAwards offline(network);
    Awards::AwardsManager& awards = *offline.Manager;
    Platform::NoAbTests ab;

    const DailyChallengeSettings settings;
    DailyChallengeDataProvider provider;
    DailyChallengeDataController data(settings, provider);
    data.Initialize();
    DailyChallengeCacheManager cache(data);
    Platform::NoVaneApp app;
    const NoDevice device;
    DailyChallengeBackendApi api({settings, network, app, ab, device});
    DailyChallengeResourceManager resources({settings, data, cache, api, std::nullopt, "2.4.0", std::nullopt,
                                             folder.Path() / "assets", [] { return false; }, nullptr});
    // Every month played half, a third of them complete, each with its cup.
    DateTime month = DateTime(2026, 3, 1).AddMonths(1 - months);
    // Both tables use the month's timestamp as key, so a cached month and its played days can be
    // matched. With id % 3, 8 of 24 months are complete, or 40 of 120.
    for (std::uint32_t id = 1; id <= static_cast<std::uint32_t>(months); ++id, month = month.AddMonths(1)) {
        const std::uint32_t key = DateTimeExtensions::ToUnixTimestamp(month);
        data.Data().Months.Add(key,
                               {key, false, id % 3 == 0,
                                Serialization::Array<float>(
                                    static_cast<std::size_t>(DateTimeExtensions::DaysInMonth(month)), 0.5f)});
        // The third value differs for each month, running from 1001 to 1024 for 24 months, so the
        // months do not share one cup.
        data.CacheManagerData().CachedContent[key] =
            DailyChallengeBackendContentModel{key, id, 1000 + id, 10};
    }
    DailyChallengeAwardsManager cups(awards, data, resources);
    // An untimed first push, so the loop measures only pushes onto cups that already exist.
    cups.AddAwardsToAwardModule(&data.CacheManagerData().CachedContent);
    for (auto _ : state) {
        cups.AddAwardsToAwardModule(&data.CacheManagerData().CachedContent);
    }
    // Read after the loop as a check on the result: if repeated pushes added entries, this number
    // would rise with the iterations instead of following the months.
    state.counters["cups"] = static_cast<double>(awards.DataManager().Data().ChallengeModels.size());
    state.SetComplexityN(months);
}
BENCHMARK(BM_FullCupPush)->ArgName("months")->Arg(24)->Arg(120)->Unit(benchmark::kMicrosecond);

} // namespace
