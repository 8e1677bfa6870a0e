/*
 * Sends requests to one endpoint of the tournament server and turns the time headers of replies
 * into events. A request first needs a link; its headers are then built from the caller's info and
 * the app values, and the transport calls back with the reply. For a POST the events fire before
 * the caller's handler runs, so listeners already know the new times by then. The callbacks hold a
 * bare pointer to this controller, which must therefore outlive its pending requests.
 */
#include "tournaments/backend/BackendControllerBase.h"

#include "base/Exceptions.h"
#include "core/log/Logging.h"
#include "net/IWebRequestProvider.h"
#include "tournaments/backend/AppInfoProvider.h"
#include "tournaments/backend/Optimize.h"
#include "tournaments/backend/RequestHeadersBuilder.h"
#include "tournaments/backend/TournamentsServerLink.h"
#include "tournaments/core/Constants.h"
#include "tournaments/data/TournamentsSerializerFacade.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tournaments {

namespace {
const std::vector<std::uint8_t> NoBody;
const Net::ResponseHeaders NoHeaders;
} // namespace

BackendControllerBase::BackendControllerBase(std::string endpoint, const AppInfoProvider& appInfoProvider,
                                             Net::IWebRequestProvider& requests,
                                             std::shared_ptr<TournamentsServerLink> link)
    : _endpoint(std::move(endpoint)), _appInfoProvider(&appInfoProvider), _requests(&requests),
      _link(std::move(link)) {
    if (_endpoint.empty()) {
        throw Base::ArgumentException("[tournaments] [Backend] Invalid endpoint: " + _endpoint);
    }
}

bool BackendControllerBase::HasServerLink() const {
    return _link && _link->HasLink();
}

// Unlike HasServerLink, this may write a log line, and FirstMissingNotice decides whether it does.
// A null link object counts as no link but logs nothing.
bool BackendControllerBase::HasLink() {
    if (_link && _link->HasLink()) {
        return true;
    }
    if (_link && _link->FirstMissingNotice()) {
        Log::Write(Log::LogType::Log, "[tournaments] no link for \"Tournaments\": its requests are not sent");
    }
    return false;
}

std::int64_t BackendControllerBase::RequestGet(const HeadersInfo& info) {
    if (!HasLink()) {
        return 0;
    }
    auto handle = _requests->Get(_link->GetLink() + _endpoint, _link->GetTimeout(),
                                 RequestHeadersBuilder(info, *_appInfoProvider).BuildHeaders(),
                                 [this](const Net::WebRequestResponse& reply) {
                                     TryUpdateTimestamp(reply.Headers ? *reply.Headers : NoHeaders);
                                 });
    return handle ? handle->Id() : 0;
}

std::int64_t BackendControllerBase::Request(const HeadersInfo& info, const TournamentsRequestData& body,
                                            ReplyHandler handler) {
    // The body is serialized before the link is checked, so a body that cannot be written returns
    // 0 without a call to the handler, link or not.
    auto bytes = TournamentsSerializerFacade::TrySerialize(body);
    if (!bytes) {
        return 0;
    }
    if (!HasLink()) {
        // The handler runs here before Request returns, so the caller has no request id yet when
        // it hears of this failure.
        handler(false, NoBody, NoHeaders);
        return 0;
    }
    auto handle =
        _requests->Post(_link->GetLink() + _endpoint, _link->GetTimeout(),
                        RequestHeadersBuilder(info, *_appInfoProvider).BuildHeaders(), std::move(bytes),
                        [this, handler = std::move(handler)](const Net::WebRequestResponse& reply) {
                            const auto& headers = reply.Headers ? *reply.Headers : NoHeaders;
                            // Both time updates run whether or not the reply succeeded, since
                            // error replies can carry these headers too.
                            TryUpdateTimestamp(headers);
                            TryUpdateNextTimeUpdate(headers);
                            handler(reply.Success, reply.Bytes ? *reply.Bytes : NoBody, headers);
                        });
    return handle ? handle->Id() : 0;
}

void BackendControllerBase::Abort(std::int64_t requestId) {
    _requests->Abort(requestId);
}

void BackendControllerBase::TryUpdateTimestamp(const Net::ResponseHeaders& headers) {
    auto time = RequestHeadersBuilder::RetrieveLongHeader(headers, Constants::TimeHeader);
    // The second header is tried when the first is missing and also when it does not hold a valid
    // number.
    if (!time) {
        time = RequestHeadersBuilder::RetrieveLongHeader(headers, Constants::TimestampTimeHeader);
    }
    if (time) {
        _onTimeStampReceived.Invoke(*time);
    }
}

void BackendControllerBase::TryUpdateNextTimeUpdate(const Net::ResponseHeaders& headers) {
    auto next = RequestHeadersBuilder::RetrieveLongHeader(headers, Constants::NextUpdateTimeHeader);
    // A negative configured value is held to 0, which makes the default time now. The hours are
    // widened to 64 bits before the multiplication below, so a large setting cannot overflow it.
    const std::int64_t hours = std::max(0, _appInfoProvider->NextUpdateDefaultValueInHours());
    // The event fires even without the header: with the default of 6 hours it then carries the
    // device's time plus 21600 seconds.
    _onNextUpdateTimeStampReceived.Invoke(next.value_or(Optimize::UtcNowUnixSeconds() + hours * 3600));
}

} // namespace Corvane::Tallyrun::Tournaments
