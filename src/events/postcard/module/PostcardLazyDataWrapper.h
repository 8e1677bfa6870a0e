#pragma once

#include "events/shared/SessionSavingWrapper.h"
#include "storage/serialization/SerializationFacade.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// The base of the module's three saved-file providers: written through the
// module's facade (a record it refuses gives empty bytes, which the store
// refuses as DataIsEmpty and the wrapper reports), and a file none of whose
// copies decodes is kept aside as "<path>.corrupt" before the module goes on
// with a fresh record.
template <typename T> class PostcardLazyDataWrapper : public Shared::SessionSavingWrapper<T> {
protected:
    virtual const Serialization::SerializationFacade& Facade() const = 0;

    std::vector<std::uint8_t> Serialize(const T& data) override {
        auto bytes = Facade().TrySerialize(data);
        return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
    }

    std::shared_ptr<T> OnReadFailed(const LocalDataStorage::DeserializationResult<T>& failed) override {
        if (failed.FailureReason() == LocalDataStorage::ReadFailureReason::None) {
            KeepAside();
        }
        return Shared::SessionSavingWrapper<T>::OnReadFailed(failed);
    }

private:
    // The newest of the file's copies, so a player's damaged file can be
    // looked at later; the next save writes fresh copies beside it.
    void KeepAside() const {
        namespace fs = std::filesystem;
        const fs::path path(this->FullPath());
        const std::string prefix = path.filename().string() + "_back";
        std::error_code error;
        fs::path newest;
        fs::file_time_type newestTime{};
        for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(prefix) || !entry.is_regular_file(error)) {
                continue;
            }
            const auto time = entry.last_write_time(error);
            if (newest.empty() || time > newestTime) {
                newest = entry.path();
                newestTime = time;
            }
        }
        if (!newest.empty()) {
            fs::copy_file(newest, fs::path(path.string() + ".corrupt"), fs::copy_options::overwrite_existing,
                          error);
        }
    }
};

} // namespace Corvane::Tallyrun::Events::Postcard
