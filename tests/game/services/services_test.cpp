/*
 * Switches the outside services on in the start scene and records what they report, so that tests
 * can search it by service and event name. The constructor hooks the recorder in before anything
 * starts, and start then wakes the SDK object and its analytics child in turn. The lookups all
 * read the one events list, which restart empties between two runs.
 */
#include "services_test.h"

#include <algorithm>

#include "game/data/DataManager.h"
#include "game/data/table/TableManager.h"
#include "game/ui/text/LanguagesManager.h"

using namespace platform::services;

ServicesTest::ServicesTest() {
    stand_ins::watch_events([this](const Event& event) { events.push_back(event); });
}

ServicesTest::~ServicesTest() {
    // The watcher holds a pointer to this fixture, so it is taken off before the events list is
    // destroyed.
    stand_ins::watch_events(nullptr);
}

void ServicesTest::start() {
    if (!game::DataManager::mAccount) {
        game::LanguagesManager::Instance().InitLanguage();
        game::ITableManager::LoadAll();
        game::DataManager::InitAllData();
    }
    const auto sdk = make(R"(for _, entry in ipairs(import "scenes/Start") do
                                 if entry.name == "SDK" then return entry end
                             end)");
    sdk->set_active(true);
    step();
    sdk->at("SDKManager/EventAnalytics")->set_active(true);
    wait(1.5f);
}

void ServicesTest::restart() {
    quit_and_reopen();
    events.clear();
    start();
}

ServicesTest::Names ServicesTest::names(std::string_view service) const {
    Names result;
    for (const Event& event : events) {
        if (event.service == service) result.push_back(event.name);
    }
    return result;
}

Properties ServicesTest::last(std::string_view service, std::string_view name) const {
    // Searches from the newest event back, so of several with the same name the latest one
    // answers.
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->service == service && event->name == name) return event->properties;
    }
    throw std::runtime_error(std::string(service) + " got no " + std::string(name));
}

long ServicesTest::count(std::string_view service, std::string_view name) const {
    return std::ranges::count(names(service), name);
}
