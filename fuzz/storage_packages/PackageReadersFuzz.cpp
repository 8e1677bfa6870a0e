// Random bytes as a resource package through every reader. Besides memory
// errors, the target stops on readers that disagree about the same bytes and
// on a listed path that resolves outside its destination.
//
// The first byte picks the input's form: the bytes as they are, or (so that
// deep paths are reached at once) a valid raw or gzip package made from the
// rest, cut short and with one byte altered where the input says.

#include "core/runtime/Runtime.h"
#include "storage/packages/CVRPackageParser.h"
#include "storage/packages/CategoriesOnlyCvrPackageParser.h"
#include "storage/packages/CategorizedQuickCvrPackageParser.h"
#include "storage/packages/CategorizedSimpleCvrPackageParser.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/MemoryReadStream.h"
#include "storage/packages/OptimizedSingleResourceCvrPackageParser.h"
#include "storage/packages/PackageFiles.h"
#include "storage/packages/PackageLog.h"
#include "storage/packages/QuickCvrPackageParser.h"
#include "storage/packages/SimpleCvrPackageParser.h"
#include "storage/packages/SingleResourceCvrPackageParser.h"

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

using namespace Corvane::CVR;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A trap doesn't depend on the build type as an assert does, so a broken rule stops the run in an
// optimised build too.
void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Only the first 64 bytes become the path. The expected prefix ends in a slash, so a sibling such
// as /fuzz/destroy fails the check although it starts with the same letters.
void CheckResolvedPaths(std::span<const std::uint8_t> data) {
    const std::string text(data.begin(), data.begin() + std::min<std::size_t>(data.size(), 64));
    const auto resolved = Detail::ResolveInside("/fuzz/dest", text);
    if (resolved) {
        Check(resolved->string().rfind("/fuzz/dest/", 0) == 0);
    }
}

// Resources are the input's pieces between newlines; the listing names them.
Bytes MadePackage(std::span<const std::uint8_t> input, bool compress) {
    CvrPackageWriter writer(compress);
    std::string listing = R"({"package_name":"fuzz","resources":[)";
    std::size_t start = 0;
    int index = 0;
    // The loop runs one step past the last byte to close the final piece, and tests for the end
    // first so that input[i] is never read there. "a\n\nb" gives r0 "a", r1 empty and r2 "b"; an
    // empty input still gives one empty r0.
    for (std::size_t i = 0; i <= input.size(); ++i) {
        if (i == input.size() || input[i] == '\n') {
            const std::string name = "r" + std::to_string(index++);
            writer.AddResource(HashValue::Hash(name), input.subspan(start, i - start));
            // index has already been raised for this piece, so the comma goes before each entry
            // but the first.
            listing +=
                std::string(index > 1 ? "," : "") + R"({"name":")" + name + R"(","path":"/)" + name + "\"}";
            start = i + 1;
        }
    }
    listing += "]}";
    writer.AddResource(HashValue::Hash("cvr_content"),
                       std::span(reinterpret_cast<const std::uint8_t*>(listing.data()), listing.size()));
    // index counts the pieces alone; the listing's own resource, added just above, isn't in the
    // number.
    writer.AddCategory(HashValue::Hash(""), static_cast<std::uint16_t>(index));
    Bytes package = writer.Build();
    // Drops 0 to 7 bytes from the end: a first byte of 65 cuts one, a multiple of 8 cuts none. The
    // minimum keeps the new size from wrapping below zero.
    if (!input.empty()) {
        package.resize(package.size() - std::min<std::size_t>(package.size(), input[0] % 8));
    }
    // With 10 input bytes, the second of them 2, and a package of 100, the offset is (262 + 10) %
    // 100 = 72. A last input byte of zero changes nothing, so intact packages are tried as well.
    if (input.size() > 1 && !package.empty()) {
        package[(input[1] * 131u + input.size()) % package.size()] ^= input.back();
    }
    return package;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One runtime for the whole run, as a program's main makes.
    static const Corvane::Core::InstalledRuntime runtime;
    static const bool quiet = (SetPackageLogSink([](const std::exception&) {}), true);
    (void)quiet;
    // Both data[0] and size - 1 below need at least one byte.
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    // Declared outside the switch because package is only a view and must not outlive the bytes it
    // points to.
    Bytes made;
    std::span<const std::uint8_t> package = input;
    switch (data[0] % 4) {
    case 1:
        made = MadePackage(input, false);
        package = made;
        break;
    case 2:
        made = MadePackage(input, true);
        package = made;
        break;
    case 3:
        CheckResolvedPaths(input);
        return 0;
    default:
        break;
    }

    CVRPackageParser parser;
    const bool parsed = parser.Initialize(package);
    SimpleCvrPackageParser simple;
    QuickCvrPackageParser quick;
    CategorizedSimpleCvrPackageParser categorizedSimple;
    CategorizedQuickCvrPackageParser categorizedQuick;
    CategoriesOnlyCvrPackageParser categoriesOnly;
    const bool simpleOk = simple.Initialize(package);
    // These readers must accept or refuse exactly what the simple one does. The result of parser
    // is kept apart and isn't held to that.
    Check(quick.Initialize(package) == simpleOk);
    Check(categorizedSimple.Initialize(package) == simpleOk);
    Check(categorizedQuick.Initialize(package) == simpleOk);
    categoriesOnly.Initialize(package);

    // Two fixed hashes make the lookups below run even when no header was read; the set drops
    // repeated names.
    std::set<std::uint32_t> hashes{HashValue::Hash("cvr_content"), 0u};
    for (const auto& header : parser.ResourceHeaders()) {
        hashes.insert(header.hash_name);
    }
    // The two counts must match only if the simple readers accepted the package.
    for (const auto& header : parser.CategoryHeaders()) {
        Check(categorizedSimple.CategoryCount(header.hash_name) ==
                  categorizedQuick.CategoryCount(header.hash_name) ||
              !simpleOk);
        Check(parser.CategoryCount(header.hash_name) >= 0);
    }
    for (const std::uint32_t hash : hashes) {
        const auto fromParser = parser.ResourceBytes(hash);
        const auto fromSimple = simple.ResourceBytes(hash);
        Check(fromSimple == quick.ResourceBytes(hash));
        Check(fromSimple == categorizedSimple.ResourceBytes(hash));
        Check(fromSimple == categorizedQuick.ResourceBytes(hash));
        Check(!categoriesOnly.ResourceBytes(hash));
        if (parsed && simpleOk) {
            Check(fromParser == fromSimple);
        }

        // A one-sided find is allowed here: bytes are compared only when both readers return them,
        // but a miss must carry a reason.
        const auto optimized = OptimizedSingleResourceCvrPackageParser::TryGetBytes(package, hash);
        if (optimized) {
            if (fromParser) {
                Check(*optimized == *fromParser);
            }
        } else {
            Check(optimized.Error().reason != CvrFailReason::None);
            (void)GetAsStringMessage(optimized.Error());
        }

        // A new stream for each hash carries no position over from the last lookup. It's declared
        // before the reader that is given its address, so it's destroyed after it.
        MemoryReadStream stream(package);
        SingleResourceCvrPackageParser single;
        single.Initialize(&stream, hash);
        if (single.TryGetResourceBytes() && fromParser) {
            Check(*single.TryGetResourceBytes() == *fromParser);
        }
    }
    if (parsed) {
        (void)parser.FindContent();
    }
    return 0;
}
