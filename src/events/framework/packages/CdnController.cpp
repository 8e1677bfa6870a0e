#include "events/framework/packages/CdnController.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/records/EventsCoreSerializer.h"
#include "net/UrlPolicy.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

using Analytics::ExceptionReason;
namespace Report = Analytics::EventsCoreAnalytics;

constexpr const char* CdnSubject = "cdn";

} // namespace

void CdnController::RequestCdn() {
    if (IsAskPending() || !_network) {
        return;
    }
    _isCdnRequested = true;
    _isCdnReceived = false;
    std::weak_ptr<const int> alive = _alive;
    const bool sent = _network->RequestCdn([this, alive](const LiveOpsAnswer& answer) {
        if (!alive.expired()) {
            OnCdnReceived(answer);
        }
    });
    if (!sent) {
        // Offline by setting: the downloads waiting for hosts hear a failure
        // at once, and nobody is told about a service that was never set.
        _isCdnReceived = true;
        Fail();
    }
}

void CdnController::OnSessionChanged() {
    if (IsAskPending()) {
        return;
    }
    _isCdnRequested = false;
    _isCdnReceived = false;
    RequestCdn();
}

void CdnController::OnCdnReceived(const LiveOpsAnswer& answer) {
    _isCdnReceived = true;
    std::optional<Records::CdnContent> content = Accept(answer);
    if (!content) {
        Fail();
        return;
    }
    _content = std::move(*content);
    _isCdnCorrect = true;
    _cdnReceived.Invoke();
}

std::optional<Records::CdnContent> CdnController::Accept(const LiveOpsAnswer& answer) const {
    if (!answer.Success) {
        Report::DownloadError(CdnSubject, answer.Reason, answer.Error, answer.Url);
        return std::nullopt;
    }
    auto reply = Records::EventsCoreSerializer().TryDeserialize<Records::CdnResponse>(answer.Data);
    if (!reply) {
        Report::GameHandledExceptionInternal(answer.Url, ExceptionReason::parse_error, CdnSubject,
                                             reply.Error().message);
        return std::nullopt;
    }
    if (!reply->Success) {
        Report::DownloadError(CdnSubject, "Backend", BackendErrorsMessage(reply->Errors), answer.Url);
        return std::nullopt;
    }
    if (!reply->Content) {
        Report::GameHandledExceptionInternal(answer.Url, ExceptionReason::no_data, CdnSubject,
                                             "Content is null");
        return std::nullopt;
    }
    // The queue refuses anything but an absolute http or https URL with a
    // host, so a download from another entry could never start.
    Records::CdnContent content;
    for (const std::string& base : reply->Content->Api) {
        if (Net::UrlPolicy::Check(base)) {
            content.Api.push_back(base);
        }
    }
    if (content.Api.empty()) {
        // The record reads a missing array as an empty one.
        Report::GameHandledExceptionInternal(answer.Url, ExceptionReason::no_data, CdnSubject,
                                             "Content.Api is empty");
        return std::nullopt;
    }
    return content;
}

void CdnController::Fail() {
    _isCdnCorrect = false;
    _cdnFailed.Invoke();
}

} // namespace Corvane::Tallyrun::Events::Core
