#pragma once

#include "base/Event.h"
#include "events/framework/controller/SubControllerNetwork.h"
#include "events/framework/records/CdnResponse.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// The content hosts that package downloads try, in order, as the live-ops
// service hands them out. Once a good list has arrived it stays for the rest
// of the run and nothing asks again; an unusable answer is reported once and
// raises CdnFailed, and the next trigger asks again. At most one request is
// unanswered at a time. Nothing is saved. Main thread.
class CdnController {
public:
    // Until Initialize, asks send nothing.
    void Initialize(SubControllerNetwork& network) { _network = &network; }

    // Asks unless a good list is held or an answer is still awaited. Without
    // a live-ops link it fails at once, unreported.
    void RequestCdn();
    // A session started: asks again unless a good list is held or an
    // answer is still awaited.
    void OnSessionChanged();
    // The base URLs; null until a good list has arrived.
    const Records::Array<std::string>* GetApi() const { return _isCdnCorrect ? &_content.Api : nullptr; }

    Base::Event<>& CdnReceived() { return _cdnReceived; }
    Base::Event<>& CdnFailed() { return _cdnFailed; }

    bool IsCdnRequested() const { return _isCdnRequested; }
    bool IsCdnReceived() const { return _isCdnReceived; }
    bool IsCdnCorrect() const { return _isCdnCorrect; }

    void OnCdnReceived(const LiveOpsAnswer& answer);

private:
    bool IsAskPending() const { return _isCdnCorrect || (_isCdnRequested && !_isCdnReceived); }
    // The host list of a usable answer, or the report it got.
    std::optional<Records::CdnContent> Accept(const LiveOpsAnswer& answer) const;
    void Fail();

    SubControllerNetwork* _network = nullptr;
    Records::CdnContent _content;
    bool _isCdnRequested = false;
    bool _isCdnReceived = false;
    bool _isCdnCorrect = false;
    Base::Event<> _cdnReceived;
    Base::Event<> _cdnFailed;
    // Answers hold it weakly, so one arriving after this object is gone is dropped.
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

} // namespace Corvane::Tallyrun::Events::Core
