/*
 * Keeps the current bonus balance up to date from a resource package. The constructor registers
 * the resource, follows its updates and starts the first load; each later update of the same
 * resource starts another load that replaces a running one. Update awaits the package and hands
 * its bytes to Apply, which parses them and either swaps in the new balance or reports the
 * failure. A running update reaches the provider only through the shared _self pointer, which
 * Dispose sets to null.
 */
#include "session/bonus/BonusModificatorBalanceProvider.h"

#include "base/Exceptions.h"
#include "core/api/NoGameErrors.h"
#include "core/async/AsyncOperationManager.h"
#include "storage/packages/ContentFileReader.h"
#include "storage/serialization/GeneratedContainer.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

// StartUpdate and Dispose must use the same id, or Dispose would not cancel what StartUpdate
// began. It also names the source in the report of an invalid record.
constexpr const char* OperationId = "BonusModificatorBalanceProvider";

} // namespace

BonusModificatorBalanceProvider::BonusModificatorBalanceProvider(
    std::shared_ptr<Net::IResourceProviderFacade> resourceProvider, std::string configUrl,
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : _resourceProvider(std::move(resourceProvider)), _errors(Platform::NoGameErrors::Or(std::move(errors))),
      _self(std::make_shared<BonusModificatorBalanceProvider*>(this)) {
    if (!_resourceProvider) {
        throw Base::ArgumentNullException("IResourceProviderFacade");
    }
    Net::ResourceDescriptorV2 descriptor;
    descriptor.Id = ResourceId;
    // With configUrl "a1" the remote path is "bonus_balance/a1.cvr"; with an empty one the remote
    // path stays unset and the shipped path is the only one given.
    if (!configUrl.empty()) {
        descriptor.RemotePath = std::string(ResourceId) + "/" + configUrl + ".cvr";
    }
    descriptor.ShippedPath = std::string(ResourceId) + "/bonus_balance.cvr";
    // Registered before the first StartUpdate, because Update asks for the package by ResourceId
    // alone.
    _resourceProvider->RegisterResource(std::move(descriptor));
    // The callback holds a bare this, so the subscription must not outlive the provider; Dispose
    // resets it. Updates of other resources arrive here too and are passed over by the id test.
    _updated = _resourceProvider->SubscribeResourceUpdated([this](const Net::ResourceUpdateArgs& updated) {
        if (updated.Descriptor.Id == ResourceId) {
            StartUpdate();
        }
    });
    StartUpdate();
}

BonusModificatorBalanceProvider::~BonusModificatorBalanceProvider() {
    Dispose();
}

// The subscription goes first, so that no resource update can start a new load while the old one
// is being cancelled. The destructor calls this again after an explicit Dispose; by then *_self is
// null and the cancel is skipped, so an operation started since under the same id is left alone.
void BonusModificatorBalanceProvider::Dispose() {
    _updated.Reset();
    if (_self && *_self) {
        *_self = nullptr;
        Utils::AsyncOperationManager::CancelOperation(OperationId);
    }
}

void BonusModificatorBalanceProvider::StartUpdate() {
    Utils::AsyncOperationManager::ExecuteSingle(
        [self = _self, provider = _resourceProvider](Core::Tasks::CancellationToken token) {
            return Update(self, provider, std::move(token));
        },
        OperationId, Utils::AsyncOperationManager::Mode::CancelPrevious);
}

// A coroutine of its own, so everything it uses lives in its frame rather
// than in the captures of a callable that may go first.
Core::Tasks::Task<>
BonusModificatorBalanceProvider::Update(std::shared_ptr<BonusModificatorBalanceProvider*> self,
                                        std::shared_ptr<Net::IResourceProviderFacade> provider,
                                        Core::Tasks::CancellationToken token) {
    // Lives outside the try block because it is needed after the await. By then the provider may
    // be gone, so *self is tested before it is dereferenced.
    std::optional<Net::LoadResult> loaded;
    try {
        loaded = co_await provider->Load(ResourceId, token);
    } catch (const std::exception&) {
        // A failed or cancelled load keeps the balance; the provider reports
        // its own failures.
        co_return;
    }
    // No copy at all is a failed load, not a package without the balance.
    if (token.IsCancellationRequested() || !*self || !loaded) {
        co_return;
    }
    (*self)->Apply(loaded->Data);
}

Base::Result<BonusBalanceConfig, BalanceParseFailure>
BonusModificatorBalanceProvider::Parse(std::span<const std::uint8_t> package,
                                       Platform::IGameErrorsAndExceptionsAnalyticsSender& errors) {
    // An empty optional stands both for a package that does not open and for one without the named
    // resource, so the two share the NoResource reason.
    const std::optional<std::vector<std::uint8_t>> resource =
        CVR::ContentFileReader::Read(package, ResourceName, errors);
    if (!resource) {
        return Base::Fail(BalanceParseFailure::NoResource, "File does not contain resource");
    }
    auto read = Serialization::GeneratedContainer<BonusBalanceConfig>::DeserializeContainerSafe(*resource);
    if (!read) {
        return Base::Fail(BalanceParseFailure::InvalidRecord, read.Error().message, read.Error().exception);
    }
    return std::move(read).Value();
}

// Puts a new object in _config instead of changing the old one, so a caller that still holds the
// earlier pointer keeps a consistent balance.
void BonusModificatorBalanceProvider::Apply(std::span<const std::uint8_t> package) {
    auto parsed = Parse(package, *_errors);
    if (parsed) {
        _config = std::make_shared<const BonusBalanceConfig>(std::move(parsed).Value());
        return;
    }
    const auto& sender = _errors;
    const auto& error = parsed.Error();
    // The two reasons go out as different events: a missing resource as a game data error, an
    // invalid record as a handled exception. Both carry ResourceId and the parse message.
    if (error.reason == BalanceParseFailure::NoResource) {
        sender->SendGameDataError("game_config", 1, Platform::ExceptionReason::no_data, ResourceId,
                                  error.message);
    } else {
        sender->SendGameHandledException(OperationId, Platform::ExceptionReason::invalid_value, ResourceId,
                                         error.message);
    }
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
