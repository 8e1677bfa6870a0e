/*
 * Times one tick of the network queue under load, and gzip in both directions on generated text.
 * The queue is filled before timing starts and gets a stub transport that never finishes, so the
 * ticks meet a steady load. The gzip input comes from a generator with a fixed seed, so each run
 * works on the same bytes and results can be compared.
 */
#include "core/data/GZipUtils.h"
#include "net/CNetwork.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Corvane;

// A transfer that never ends: the tick watches it, as it does a slow download.
class PendingWebRequest final : public Net::IWebRequest {
public:
    bool isDone() const override { return false; }
    bool isHttpError() const override { return false; }
    bool isNetworkError() const override { return false; }
    std::int64_t responseCode() const override { return 0; }
    void SetDisposeDownloadHandlerOnDispose(bool) override {}
    // The time limit is dropped, so the transport itself never ends a transfer early.
    void SetTimeout(int) override {}
    // The two handlers are the only state kept: what the network sets, it can read back.
    const std::optional<std::vector<std::uint8_t>>& uploadHandler() const override { return _upload; }
    void SetUploadHandler(std::optional<std::vector<std::uint8_t>> bytes) override {
        _upload = std::move(bytes);
    }
    std::shared_ptr<Engine::DownloadHandler> downloadHandler() const override { return _handler; }
    void SetDownloadHandler(std::shared_ptr<Engine::DownloadHandler> handler) override {
        _handler = std::move(handler);
    }
    void SetRequestHeader(const std::string&, const std::string&) override {}
    std::string GetRequestHeader(const std::string&) const override { return {}; }
    void SendWebRequest() override {}
    Net::ResponseHeaders GetResponseHeaders() const override { return {}; }
    void Abort() override {}
    void Dispose() override {}
    std::string error() const override { return {}; }
    std::uint64_t downloadedBytes() const override { return 0; }
    std::string url() const override { return {}; }

private:
    std::optional<std::vector<std::uint8_t>> _upload;
    std::shared_ptr<Engine::DownloadHandler> _handler;
};

// One frame of the queue with 7 transfers running and N requests waiting
// (never started: the tick still scans them for retries that spend budget).
void QueueTick(benchmark::State& state) {
    Net::CNetworkOptions options;
    // Each call makes a fresh transport owned by the caller; request type and address make no
    // difference.
    options.TransportFactory = [](Net::CNetworkRequestType, const std::string&) {
        return std::make_unique<PendingWebRequest>();
    };
    options.HasInternet = [] { return true; };
    // With no driver, the loop's own Tick calls advance the queue, one per iteration.
    options.CreateDriver = false;
    // No deadline: the running transfers must stay running however many frames the benchmark takes.
    options.DeadlineSeconds = 0;
    // This 7 and the one in the loop bound below belong together. With Arg(50), 57 requests go in:
    // 7 run and 50 wait.
    Net::CNetwork network(7, options);
    const auto waiting = static_cast<int>(state.range(0));
    for (int i = 0; i < 7 + waiting; ++i) {
        network.Get(std::make_shared<Net::CNetworkRequestModel>(
            "https://services.test/" + std::to_string(i),
            Net::CNetworkDownloadHandlerProviders::BufferHandlerProvider(), i % 3, std::nullopt, std::nullopt,
            i % 2 ? 1e9f : 0.0f));
    }
    for (auto _ : state) {
        // A fixed step of a sixtieth of a second, whatever time the tick really took.
        network.Tick(1.0f / 60.0f);
    }
    // Read after the last tick: values other than the argument and 7 would mean that the ticks had
    // changed the load.
    state.counters["waiting"] = static_cast<double>(network.WaitingCount());
    state.counters["running"] = network.RequestsInProcessNow();
}
BENCHMARK(QueueTick)->Arg(50)->Arg(500)->Arg(5000);

std::vector<std::uint8_t> JsonLike(std::size_t bytes) {
    std::vector<std::uint8_t> data;
    data.reserve(bytes);
    std::uint32_t seed = 12345;
    while (data.size() < bytes) {
        // Unsigned arithmetic wraps modulo 2^32, which is well defined and gives the same sequence
        // everywhere. The first step turns 12345 into 3554416254, so the first item has id 16254
        // and the name event_52.
        seed = seed * 1103515245u + 12345u;
        const std::string item = "{\"id\":" + std::to_string(seed % 100000) + ",\"name\":\"event_" +
                                 std::to_string(seed % 97) + "\"},";
        data.insert(data.end(), item.begin(), item.end());
    }
    // The last item usually runs past the requested size and is cut here, so the length is exact
    // but the text may end inside an item. That is no matter to gzip, which does not parse it.
    data.resize(bytes);
    return data;
}

void GzipCompress(benchmark::State& state) {
    const auto data = JsonLike(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // The result is otherwise unused; this keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(GZipUtils::Compress(data));
    }
    // Counts the bytes before compression, so the rate does not depend on how well the data packs.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(GzipCompress)->Arg(16 << 10)->Arg(1 << 20)->Arg(8 << 20);

void GzipDecompress(benchmark::State& state) {
    // Packed once, before the loop, so compression is not part of the time.
    const auto packed = GZipUtils::Compress(JsonLike(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(GZipUtils::DecompressWeb(packed));
    }
    // Decoded bytes per second, the figure a reply's size is measured in.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(GzipDecompress)->Arg(16 << 10)->Arg(1 << 20)->Arg(8 << 20);

} // namespace
