/// Starts the cloud services, and tells the others whether they can be used.
#pragma once

#include "game/core/prelude.h"

namespace game {

class CloudServicesSdk : public Component {
public:
    enum class ServicesStatus { INIT, READY, FAILED };

    static inline Ref<CloudServicesSdk> Instance;
    ServicesStatus servicesStatus = ServicesStatus::INIT;

    /// Events for the cloud are dropped, not queued, while this is false.
    static bool IsReady() { return Instance && Instance->servicesStatus == ServicesStatus::READY; }

protected:
    virtual void InitializeServices();

private:
    void on_create() override;
    void on_start() override;
    void CheckDependencies(bool may_fix);
    void Fail(std::string_view reason);
    void InitInstanceIdForSdk();
};

}  // namespace game
