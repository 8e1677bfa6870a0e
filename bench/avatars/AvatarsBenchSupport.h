/*
 * Lets avatars code run against its save, backend and claims interfaces without files, network or
 * rewards. Reads find nothing stored, whatever was written before. Backend callbacks are dropped
 * uncalled, so a request neither succeeds nor fails and code waiting on one keeps waiting. None of
 * these classes holds state, so an instance behaves the same in every iteration.
 */
#pragma once

// The avatars benchmarks' stand-ins: a disk that keeps nothing, a backend
// that never answers, claims that grant nothing.

#include "avatars/protocol/IAvatarsBackend.h"
#include "avatars/protocol/IAvatarsUserProfileBackend.h"
#include "records/save/IDiskOperations.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Avatars::Bench {

using Bytes = std::vector<std::uint8_t>;

// Takes every write and keeps nothing, so only the encoding is measured.
class DroppingDisk final : public Corvane::Tallyrun::DataSave::IDiskOperations<Bytes> {
public:
    // Nobody reads the bytes, so DoNotOptimize keeps the compiler from dropping the work that
    // built them.
    void Write(const std::string&, Bytes data) override { benchmark::DoNotOptimize(data); }
    void WriteTogether(std::vector<std::pair<std::string, Bytes>>) override {}
    void Move(const std::string&, const std::string&) override {}
    void Delete(const std::string&) override {}
    void DeleteAll() override {}
    // The check passed in is never called, and no backup is made.
    void WriteKeepingBackup(const std::string&, const std::string&, Bytes data,
                            std::function<bool(const Bytes&)>) override {
        benchmark::DoNotOptimize(data);
    }
    // An absent file comes out as empty bytes here, but as nullopt from TryRead.
    Bytes Read(const std::string&) override { return {}; }
    std::optional<Bytes> TryRead(const std::string&) override { return std::nullopt; }
    Corvane::Tallyrun::DataSave::SpaceCheck IsEnoughSpace(const Bytes&) override { return {}; }
    bool Exists(const std::string&) override { return false; }
    // Answers true even though Exists answers false, so a check made after a write passes.
    bool Checks(const std::string&, const Bytes&) override { return true; }
    void SetAside(const std::string&) override {}
    void Flush() override {}
};

// No service answers: requests are dropped.
class SilentBackend final : public IAvatarsBackend {
public:
    // Both callbacks are destroyed with the call's arguments, along with whatever they captured.
    void GetCatalog(AvatarType, const std::string&, bool, std::function<void(const AvatarsCatalogReply&)>,
                    std::function<void()>) override {}
    void GetAvatarsWithIds(AvatarType, const std::vector<std::uint32_t>&, bool,
                           std::function<void(const AvatarsCatalogReply&)>, std::function<void()>) override {}
    void AbortCatalogUpdating(AvatarType) override {}
    void ForceGetCatalogLastAttempt(AvatarType) override {}
    std::string CatalogUrl(AvatarType) const override { return {}; }
    void GetUserAvatars(std::function<void(const std::vector<UserAvatarsResponseAvatarModel>&)>,
                        std::function<void()>, std::function<void()>) override {}
    void PostUserClaimedAvatars(std::vector<UserClaimedAvatarModel>,
                                std::function<void(const std::vector<UserClaimedAvatarModel>&)>) override {}
};

class NoClaims final : public IAvatarsClaims {
public:
    // False whatever the type or model, so a caller's path for a granted claim is not exercised.
    bool ClaimAvatarInternal(AvatarType, const ClaimAvatarModel&) override { return false; }
};

} // namespace Corvane::Avatars::Bench
