#pragma once

#include "base/Event.h"
#include "net/HttpHeaders.h"
#include "tournaments/backend/HeadersInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Net {
class IWebRequestProvider;
}

namespace Corvane::Tallyrun::Tournaments {

class AppInfoProvider;
class TournamentsServerLink;
struct TournamentsRequestData;

// One endpoint of the tournament server ("/2.0" or "/timestamp"). Every
// reply's time headers are read before the caller hears of it. Without a
// link nothing is sent: each request fails at once, without a code.
class BackendControllerBase {
public:
    // The transport's success flag, the body and the reply headers.
    using ReplyHandler = std::function<void(bool success, const std::vector<std::uint8_t>& body,
                                            const Net::ResponseHeaders& headers)>;

    // Throws ArgumentException for an empty endpoint. The provider, the link
    // and the app values outlive this.
    BackendControllerBase(std::string endpoint, const AppInfoProvider& appInfoProvider,
                          Net::IWebRequestProvider& requests, std::shared_ptr<TournamentsServerLink> link);

    // A GET; only the server time of its reply is read. The request id, 0
    // when the transport returned none.
    std::int64_t RequestGet(const HeadersInfo& info);
    // A POST of the body. 0 and no call back when the body cannot be written.
    std::int64_t Request(const HeadersInfo& info, const TournamentsRequestData& body, ReplyHandler handler);
    void Abort(std::int64_t requestId);

    // A server time read from a reply.
    Base::Event<std::int64_t>& OnTimeStampReceived() { return _onTimeStampReceived; }
    // The time of the next poll, read from a POST's reply or defaulted.
    Base::Event<std::int64_t>& OnNextUpdateTimeStampReceived() { return _onNextUpdateTimeStampReceived; }

    const std::string& Endpoint() const { return _endpoint; }
    // A server is set: requests go out (logs nothing).
    bool HasServerLink() const;

private:
    bool HasLink();
    void TryUpdateTimestamp(const Net::ResponseHeaders& headers);
    void TryUpdateNextTimeUpdate(const Net::ResponseHeaders& headers);

    std::string _endpoint;
    const AppInfoProvider* _appInfoProvider;
    Net::IWebRequestProvider* _requests;
    std::shared_ptr<TournamentsServerLink> _link;
    Base::Event<std::int64_t> _onTimeStampReceived;
    Base::Event<std::int64_t> _onNextUpdateTimeStampReceived;
};

} // namespace Corvane::Tallyrun::Tournaments
