#include "core/runtime/FallbackData.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/json/LimitedJson.h"

namespace Corvane::Core {
namespace {

using Corvane::Json::Quoted;

std::string MessageOf(const std::exception_ptr& exception) {
    return Base::ExceptionMessage(exception, "");
}

} // namespace

std::string StorageFallbackData::ToString() const {
    return Base::Format("{{\"Code\": {0},\"Available\":{1},\"Required\":{2}}}", Code(), AvailableSpace,
                        RequiredStorageSpace);
}

std::string NetworkFallbackData::ToString() const {
    return Base::Format("{{\"Code\": {0}}}", Code());
}

std::string ExceptionFallbackData::ToString() const {
    return Base::Format("{{\"Code\": {0},\"Message\":{1}}}", Code(), Quoted(MessageOf(Exception)));
}

std::string MessageFallbackData::ToString() const {
    return Base::Format("{{\"Code\": {0},\"Message\":{1}}}", Code(), Quoted(Message));
}

std::string ServerFallbackData::ToString() const {
    return Base::Format("{{\"Code\": {0},\"Message\":{1},\"ServerCode\":{2},\"Url\":{3}}}", Code(),
                        Quoted(Message), ServerCode, Quoted(Url));
}

} // namespace Corvane::Core
