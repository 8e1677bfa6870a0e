/*
 * Holds the doubles and helpers the avatar tests share. Code under test is given a double through
 * the interface it normally calls; the double notes the call, and the test reads the notes from a
 * public field afterwards. The claims double accepts each grant without changing any avatar data,
 * so a grant shows up in its list and nowhere else. The disk double passes each call on to real
 * file operations, so what was saved through it can be read back from the folder. The free
 * functions build a model that waits for the profile sync, test for that wait and pick out the
 * module's reports.
 */
#pragma once

#include "avatars/protocol/AvatarsDataModel.h"
#include "avatars/protocol/IAvatarsUserProfileBackend.h"
#include "fakes/RecordingAnalytics.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/IDiskOperations.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Avatars::Testing {

// The module's own handled-exception reports; the record format sends its
// own beside them.
inline std::vector<Fakes::RecordedEvent> ModuleReports(const Fakes::RecordingAnalytics& analytics) {
    std::vector<Fakes::RecordedEvent> reports = analytics.EventsNamed("game_handled_exception");
    // Works on the copied list, so the recorder keeps its events. A report without a matching
    // module value is dropped as well.
    std::erase_if(reports, [](const Fakes::RecordedEvent& e) { return e.Param("module") != "avatars"; });
    return reports;
}

// The module root's grants, each taken.
class RecordingClaims final : public IAvatarsClaims {
public:
    bool ClaimAvatarInternal(AvatarType type, const ClaimAvatarModel& claim) override {
        // Grants are kept in call order together with their type, so tests can check by index. The
        // returned true tells the caller that the grant was accepted.
        Claims.emplace_back(type, claim);
        return true;
    }
    std::vector<std::pair<AvatarType, ClaimAvatarModel>> Claims;
};

inline AvatarBasicModel BasicNeedingSync(std::uint32_t id, std::uint32_t received) {
    AvatarBasicModel model;
    model.Id = id;
    model.Type = AvatarType::Basic;
    model.ReceivedTimestamp = received;
    // Both flags are set on purpose: a test that clears the sync flag can then see that the reward
    // flag stayed.
    model.Flags = AvatarFlags::NeedSyncToUserProfile | AvatarFlags::NeedShowReward;
    return model;
}

inline bool NeedsSync(const AvatarModel& model) {
    // Tests the one bit, so a model that also waits to show its reward still counts.
    return (model.Flags & AvatarFlags::NeedSyncToUserProfile) != 0;
}

// The files, counting the saves that reach them.
class CountingDisk final : public Tallyrun::DataSave::IDiskOperations<std::vector<std::uint8_t>> {
    using Bytes = std::vector<std::uint8_t>;

public:
    explicit CountingDisk(const std::filesystem::path& folder) : _files(folder, nullptr) {}
    void Write(const std::string& path, Bytes data) override {
        // Counted before the call is passed on, so a write that throws is counted too.
        ++Writes;
        _files.Write(path, std::move(data));
    }
    void WriteTogether(std::vector<std::pair<std::string, Bytes>> files) override {
        // A batch counts once per file: three files raise the counter by 3. The size has to be
        // read before the list is moved away on the next line.
        Writes += static_cast<int>(files.size());
        _files.WriteTogether(std::move(files));
    }
    void Move(const std::string& from, const std::string& to) override { _files.Move(from, to); }
    void Delete(const std::string& path) override { _files.Delete(path); }
    void DeleteAll() override { _files.DeleteAll(); }
    void WriteKeepingBackup(const std::string& path, const std::string& backupPath, Bytes data,
                            std::function<bool(const Bytes&)> keepOld) override {
        // Counts as one save, although a backup path is involved.
        ++Writes;
        _files.WriteKeepingBackup(path, backupPath, std::move(data), std::move(keepOld));
    }
    Bytes Read(const std::string& path) override { return _files.Read(path); }
    std::optional<Bytes> TryRead(const std::string& path) override { return _files.TryRead(path); }
    Tallyrun::DataSave::SpaceCheck IsEnoughSpace(const Bytes& data) override {
        return _files.IsEnoughSpace(data);
    }
    bool Exists(const std::string& path) override { return _files.Exists(path); }
    bool Checks(const std::string& path, const Bytes& data) override { return _files.Checks(path, data); }
    void SetAside(const std::string& path) override { _files.SetAside(path); }
    void Flush() override { _files.Flush(); }

    // Runs up over the whole life of the disk and is not reset here, so tests remember a value and
    // compare the difference. Moves, deletes and reads leave it alone.
    int Writes = 0;

private:
    Tallyrun::DataSave::FileDiskOperationsBinary _files;
};

} // namespace Corvane::Avatars::Testing
