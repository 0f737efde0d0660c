/// The fixture for tests of the outside services: the start scene's SDK object, and a record of all that is reported.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/services/stand_ins.h"
#include "support/game_test.h"

class ServicesTest : public GameTest {
protected:
    using Names = std::vector<std::string>;

    ServicesTest();
    ~ServicesTest() override;

    /// Switches the services on as the start-up does, and waits until the first ads are loaded.
    void start();
    /// Quits, and starts the services again on the same data folder.
    void restart();

    /// The names of the recorded events of one service, in order.
    Names names(std::string_view service) const;
    /// The properties of the last such event; throws when there is none.
    platform::services::Properties last(std::string_view service, std::string_view name) const;
    long count(std::string_view service, std::string_view name) const;

    static platform::services::stand_ins::Script& script() { return platform::services::stand_ins::script(); }

    std::vector<platform::services::Event> events;
};
