#pragma once

#include "events/postcard/module/PostcardLazyDataWrapper.h"
#include "events/postcard/records/PostcardCommonData.h"
#include "events/postcard/records/PostcardEventData.h"

#include <cstdint>
#include <memory>
#include <string>

// The module's saved files, one provider each: "common_data" and
// "finish_data" of the module folder and "progresses/<event id>". Records
// are read at their first use; after a read or a creation the lists and the
// progress record are never missing. Main thread.
namespace Corvane::Tallyrun::Events::Postcard {

class PostcardCommonDataProvider final : public PostcardLazyDataWrapper<PostcardCommonData> {
public:
    // The record was created here (no file, or no copy read); false until
    // the record is first used.
    bool IsNew() const { return _isNew; }
    void SetIsNew(bool value) { _isNew = value; }

    // The stored version; "0.0.0", written at once, when none is stored.
    const std::string& Version();
    // Writes at once when the value differs from the stored one.
    void SetVersion(const std::string& version);

protected:
    std::shared_ptr<PostcardCommonData> Create() override;
    void ValidateData(PostcardCommonData& record) override;
    const Serialization::SerializationFacade& Facade() const override;

private:
    bool _isNew = false;
};

class PostcardFinishDataProvider final : public PostcardLazyDataWrapper<PostcardFinishData> {
protected:
    std::shared_ptr<PostcardFinishData> Create() override;
    void ValidateData(PostcardFinishData& record) override;
    const Serialization::SerializationFacade& Facade() const override;
};

class PostcardEventDataProvider final : public PostcardLazyDataWrapper<PostcardEventData> {
public:
    // The onboarding tracker's callback: stores the step and writes in the
    // background.
    void SetOnboarding(std::uint32_t value);

protected:
    std::shared_ptr<PostcardEventData> Create() override;
    void ValidateData(PostcardEventData& record) override;
    const Serialization::SerializationFacade& Facade() const override;
};

namespace PostcardGeneralStateExt {
inline bool IsActive(PostcardGeneralState state) {
    return state == PostcardGeneralState::Active;
}
inline bool IsFinished(PostcardGeneralState state) {
    return state == PostcardGeneralState::Finished;
}
} // namespace PostcardGeneralStateExt

} // namespace Corvane::Tallyrun::Events::Postcard
