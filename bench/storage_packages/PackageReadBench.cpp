// Package reads: lookups by name and by hash as the package grows, read
// throughput of raw and gzip resources as they grow, and the key derivation
// every encrypted provider runs once.

#include "core/crypto/AesCryptoProvider.h"
#include "core/crypto/CryptoSettings.h"
#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/OptimizedSingleResourceCvrPackageParser.h"
#include "storage/packages/QuickCvrPackageParser.h"
#include "storage/packages/SimpleCvrPackageParser.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Corvane::CVR;
using Bytes = std::vector<std::uint8_t>;

std::vector<std::string> Names(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back("stages/stage_" + std::to_string(i));
    }
    return names;
}

// Builds an uncompressed package in which every name's hash maps to the same filler content, so
// packages differ only in entry count and resource size.
Bytes PackageOf(const std::vector<std::string>& names, std::size_t resourceSize) {
    CvrPackageWriter writer(false);
    const Bytes content(resourceSize, 7);
    for (const auto& name : names) {
        writer.AddResource(HashValue::Hash(name), content);
    }
    return writer.Build();
}

// Names in a shuffled order so that the scan does not always stop early.
std::vector<std::string> LookupOrder(std::vector<std::string> names) {
    // A fixed seed gives every parser the same lookup order for a given size, which keeps their
    // timings comparable.
    std::mt19937 random(42);
    std::shuffle(names.begin(), names.end(), random);
    return names;
}

// Runs the same lookups on any parser that offers Initialize over a byte span and
// TryGetResourceBytes by hash. Setup, including the parser's own initialisation, stays outside the
// timed loop.
template <typename Parser> void BM_LookupByName(benchmark::State& state) {
    const auto names = Names(static_cast<int>(state.range(0)));
    const Bytes package = PackageOf(names, 16);
    const auto order = LookupOrder(names);
    Parser parser;
    // On failure the function returns before the loop, so the run is reported as an error instead
    // of timing lookups in an unusable parser.
    if (!parser.Initialize(std::span<const std::uint8_t>(package))) {
        state.SkipWithError("package did not initialise");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        // The name is hashed inside the timed loop, so the result covers hashing plus the search.
        benchmark::DoNotOptimize(parser.TryGetResourceBytes(HashValue::Hash(order[next])));
        // Walks the order cyclically: with 100 names, index 99 is followed by 0, so the index
        // stays valid however many iterations run.
        next = next + 1 == order.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// The parser's own index: flat from a thousand to a million entries.
void BM_IndexedLookup(benchmark::State& state, bool byName) {
    const auto names = Names(static_cast<int>(state.range(0)));
    const Bytes package = PackageOf(names, 16);
    const auto order = LookupOrder(names);
    // Hashes are computed up front in lookup order, so the by-hash variant times the lookup alone,
    // while the by-name variant hands the parser the string itself.
    std::vector<std::uint32_t> hashes;
    for (const auto& name : order) {
        hashes.push_back(HashValue::Hash(name));
    }
    CVRPackageParser parser;
    if (!parser.Initialize(std::span<const std::uint8_t>(package))) {
        state.SkipWithError("package did not initialise");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        if (byName) {
            benchmark::DoNotOptimize(parser.ResourceBytes(std::string_view(order[next])));
        } else {
            benchmark::DoNotOptimize(parser.TryGetResourceBytes(hashes[next]));
        }
        next = next + 1 == order.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_IndexedLookupByName(benchmark::State& state) {
    BM_IndexedLookup(state, true);
}

void BM_IndexedLookupByHash(benchmark::State& state) {
    BM_IndexedLookup(state, false);
}

// PBKDF2-HMAC-SHA256 with the settings' iterations, once per provider.
void BM_KeyDerivation(benchmark::State& state) {
    const Corvane::Crypto::CryptoSettings settings;
    for (auto _ : state) {
        // The provider is constructed anew in each iteration because the derivation happens at
        // construction; reusing one would leave nothing to time.
        const Corvane::Crypto::AesCryptoProvider provider("a player's password", settings);
        benchmark::DoNotOptimize(&provider);
    }
    state.counters["iterations"] = settings.Iterations;
}

// Unlike the other lookups, there is no parser object to initialise: each static call receives the
// whole package and the name, so whatever it needs from the package is read within the timed call.
void BM_LookupByNameOptimizedSingle(benchmark::State& state) {
    const auto names = Names(static_cast<int>(state.range(0)));
    const Bytes package = PackageOf(names, 16);
    const auto order = LookupOrder(names);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(OptimizedSingleResourceCvrPackageParser::TryGetBytes(
            std::span<const std::uint8_t>(package), std::string_view(order[next])));
        next = next + 1 == order.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// Stage-like content: digits with some repetition, so gzip has work to do.
Bytes Content(std::size_t size) {
    std::mt19937 random(7);
    Bytes content(size);
    for (auto& byte : content) {
        // The remainder is 0 to 8, so the byte is a character from '1' to '9'; a draw of 13 leaves
        // 4 and gives '5'.
        byte = static_cast<std::uint8_t>('1' + random() % 9);
    }
    return content;
}

// Times repeated reads of the single resource in a package, stored raw or compressed according to
// the flag. Content, package and hash are prepared before the loop.
void BM_ReadResource(benchmark::State& state, bool compress) {
    const auto size = static_cast<std::size_t>(state.range(0));
    CvrPackageWriter writer(compress);
    writer.AddResource(HashValue::Hash("resource"), Content(size));
    const Bytes package = writer.Build();
    QuickCvrPackageParser parser;
    if (!parser.Initialize(std::span<const std::uint8_t>(package))) {
        state.SkipWithError("package did not initialise");
        return;
    }
    const std::uint32_t hash = HashValue::Hash("resource");
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.TryGetResourceBytes(hash));
    }
    // Throughput counts the content's original size, not its stored size, so raw and gzip figures
    // compare directly: 1,000 reads of 1,024 bytes count 1,024,000 bytes either way.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_ReadRawResource(benchmark::State& state) {
    BM_ReadResource(state, false);
}

void BM_ReadGzipResource(benchmark::State& state) {
    BM_ReadResource(state, true);
}

// The range is the name's length in bytes, which shows how hashing cost grows with longer names.
void BM_HashName(benchmark::State& state) {
    const std::string name(static_cast<std::size_t>(state.range(0)), 'n');
    for (auto _ : state) {
        benchmark::DoNotOptimize(HashValue::Hash(name));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * name.size()));
}

} // namespace

// The multiplier of 10 gives packages of 100, 1,000 and 10,000 entries, the same for all three
// parsers.
BENCHMARK_TEMPLATE(BM_LookupByName, SimpleCvrPackageParser)->RangeMultiplier(10)->Range(100, 10000);
BENCHMARK_TEMPLATE(BM_LookupByName, QuickCvrPackageParser)->RangeMultiplier(10)->Range(100, 10000);
BENCHMARK_TEMPLATE(BM_LookupByName, CVRPackageParser)->RangeMultiplier(10)->Range(100, 10000);
BENCHMARK(BM_IndexedLookupByName)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_IndexedLookupByHash)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupByNameOptimizedSingle)->RangeMultiplier(10)->Range(100, 10000);
// The range takes both ends and the powers of 64 between them: 1,024, 4,096, 262,144 and 4,194,304
// bytes. The gzip run uses the same sizes so the two can be set side by side.
BENCHMARK(BM_ReadRawResource)->RangeMultiplier(64)->Range(1024, 4 << 20);
BENCHMARK(BM_ReadGzipResource)->RangeMultiplier(64)->Range(1024, 4 << 20);
BENCHMARK(BM_HashName)->Arg(8)->Arg(32)->Arg(128);
