#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Avatars {

class AvatarsController;

// The avatar state as one record for a cloud save (the sync container):
// export merges the saved models into the kept sync entries; import grants
// what the record holds and the device lacks. No caller exists yet. The
// root must outlive the controller. Main thread only.
class AvatarsSyncController {
public:
    explicit AvatarsSyncController(AvatarsController& avatarsController);

    // The record's bytes; none when the module data is missing or cannot
    // be written ("GetSyncData", "parse_error").
    std::optional<std::vector<std::uint8_t>> GetSyncData();
    // False for empty bytes (silently) and for bytes that are no sync
    // record ("SetSyncData", "parse_error"); nothing saved changes then.
    bool SetSyncData(std::span<const std::uint8_t> syncData);

private:
    AvatarsController& _avatarsController;
};

} // namespace Corvane::Avatars
