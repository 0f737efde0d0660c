/*
 * Checks at start-up that the services' dependencies are usable, asks for a repair if they are
 * not, and settles servicesStatus as READY or FAILED. Either way EndLoad is called on RemoteData
 * when there is one, so its loaded flag says that start-up has ended, not that it succeeded.
 */
#include "game/services/cloud/CloudServicesSdk.h"

#include "game/services/Owned.h"
#include "game/services/cloud/RemoteData.h"
#include "platform/services/analytics.h"
#include "platform/services/mediation.h"

namespace game {

using namespace platform::services;

REGISTER_COMPONENT(CloudServicesSdk);

void CloudServicesSdk::on_create() {
    Instance = this;
}

void CloudServicesSdk::on_start() {
    log::info("Starting the cloud services.");
    CheckDependencies(true);
}

void CloudServicesSdk::CheckDependencies(bool may_fix) {
    const auto on_checked = [this, may_fix](int status) {
        if (status == cloud::available) {
            InitializeServices();
            InitInstanceIdForSdk();
        } else if (may_fix) {
            // The second check passes false, so another bad status goes to Fail. The longest path
            // is check, fix, check, never a loop.
            cloud::fix_dependencies(Owned(this, [this] { CheckDependencies(false); }));
        } else {
            Fail(fmt::format("their dependencies have status {}", status));
        }
    };
    cloud::check_dependencies(Owned(this, on_checked));
}

void CloudServicesSdk::InitializeServices() {
    if (!RemoteData::Instance) return Fail("there is no remote configuration");
    // Set before EndLoad, so whoever sees the loaded flag raised by it also finds IsReady settled.
    servicesStatus = ServicesStatus::READY;
    log::info("The cloud services are ready.");
    RemoteData::Instance->EndLoad();
}

void CloudServicesSdk::Fail(std::string_view reason) {
    servicesStatus = ServicesStatus::FAILED;
    log::warning("The cloud services cannot start: {}.", reason);
    if (RemoteData::Instance) RemoteData::Instance->EndLoad();
}

void CloudServicesSdk::InitInstanceIdForSdk() {
    cloud::fetch_instance_id([](const std::optional<std::string>& id) {
        if (!id) return;
        log::info("App instance id: {}", *id);
        mediation::set_user_id(*id);
    });
}

}  // namespace game
