/*
 * Fetches a Lua script from the shipped folder, runs it and keeps the functions that it defines as
 * hooks for the app's life cycle. Before the script runs, the interpreter is given a log function
 * and one subscribing function for each relay or pointer event. A script calls these with an
 * object's path and a callback, which then receives plain numbers, texts and flags instead of
 * engine objects. If the script is absent or fails, the hooks are not looked up and OnStart is not
 * called.
 */
#include "game/core/hotfix/RTApp.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/util/Util.h"
#include "game/ui/windows/EventTriggerListener.h"
#include "platform/files.h"
#include "platform/http.h"

namespace game {
namespace {

constexpr char script_name[] = "hotfix.lua";

// Treats a missing argument and one of the wrong type alike. The index counts from 0 but the
// message from 1, so a bad callback at index 1 reads "argument 2 must be a function". The
// reference points into the arguments and is valid only as long as they are.
template <class T>
const T& Argument(const Script::Values& arguments, std::size_t index, std::string_view expected) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    if (!value) throw std::invalid_argument(fmt::format("argument {} must be {}", index + 1, expected));
    return *value;
}

/// Offers `name(path of a scene object, callback)`, which calls `subscribe` with both.
void DefineEvent(Script& script, std::string_view name, std::function<void(Object&, Script::Function)> subscribe) {
    script.define(name, [subscribe](const Script::Values& arguments) {
        const auto& path = Argument<std::string>(arguments, 0, "an object's path");
        const Ref<Object> target = find_object(path);
        if (!target) throw std::invalid_argument("there is no object " + path);
        // Both arguments are checked before subscribe runs, so a bad call leaves no subscription
        // behind.
        subscribe(*target, Argument<Script::Function>(arguments, 1, "a function"));
        return Script::Value();
    });
}

// Scripts see the position in the enum: Enable is 0, TriggerEnter 9, TriggerExit2D 15. Reordering
// or inserting values in EventType changes what they receive.
double Number(RTEvent::EventType type) {
    return static_cast<int>(type);
}

// Serves both kinds of collider; the overload for Contact goes through the other collider.
// Together they let DefineMeeting treat all four signals alike.
const Object& Met(const Component& other) {
    return other.object();
}

const Object& Met(const Contact& contact) {
    return contact.other->object();
}

/// The callback gets the event's type, and the path and tag of the object that was met.
template <class Event>
void DefineMeeting(Script& script, std::string_view name, Owner host, Event RTEvent::*event) {
    // The relay is added when the script subscribes, so the target needs no RTEvent beforehand.
    // The host owns the connection.
    DefineEvent(script, name, [host, event](Object& target, Script::Function callback) {
        ((*target.get_or_add<RTEvent>()).*event).connect(host, [callback](RTEvent&, auto type, const auto& other) {
            callback({Number(type), Met(other).path(), Met(other).tag()});
        });
    });
}

void DefineRelayEvents(Script& script, Owner host) {
    using Type = RTEvent::EventType;
    DefineEvent(script, "RTEvent.onEvent", [host](Object& target, Script::Function callback) {
        target.get_or_add<RTEvent>()->onEvent.connect(host,
                                                      [callback](RTEvent&, Type type) { callback({Number(type)}); });
    });
    DefineEvent(script, "RTEvent.onEventApplication", [host](Object& target, Script::Function callback) {
        // The flag is the focus or pause state, and false on quitting.
        target.get_or_add<RTEvent>()->onEventApplication.connect(host, [callback](RTEvent&, Type type, bool flag) {
            callback({Number(type), flag});
        });
    });
    DefineMeeting(script, "RTEvent.onEventTrigger", host, &RTEvent::onEventTrigger);
    DefineMeeting(script, "RTEvent.onEventCollision", host, &RTEvent::onEventCollision);
    DefineMeeting(script, "RTEvent.onEventTrigger2D", host, &RTEvent::onEventTrigger2D);
    DefineMeeting(script, "RTEvent.onEventCollision2D", host, &RTEvent::onEventCollision2D);
}

void DefinePointerEvents(Script& script, Owner host) {
    using Listener = UIEventTriggerListener;
    const std::string prefix = "UIEventTriggerListener.";

    // Pairs the name that scripts use with the signal it stands for. A new pointer event with the
    // same signature needs only a line here.
    constexpr std::pair<const char*, Listener::VoidDelegate Listener::*> touches[] = {
        {"onClick", &Listener::onClick},
        {"onPointerDown", &Listener::onPointerDown},
        {"onPointerUp", &Listener::onPointerUp},
        {"onPointerEnter", &Listener::onPointerEnter},
        {"onPointerExit", &Listener::onPointerExit},
        {"onBeginDrag", &Listener::onBeginDrag},
        {"onDrag", &Listener::onDrag},
        {"onEndDrag", &Listener::onEndDrag}};
    for (const auto& [name, event] : touches) {
        DefineEvent(script, prefix + name, [host, event = event](Object& target, Script::Function callback) {
            ((*Listener::Get(target)).*event).connect(host, [callback](Object& sender, const PointerEvent& data) {
                // The callback gets the sender's path, then x and y, converted to the number type
                // that scripts are given elsewhere.
                callback({sender.path(), double(data.position.x), double(data.position.y)});
            });
        });
    }

    // Kept apart from the table above because these signals have another type. Their event data is
    // not passed on.
    constexpr std::pair<const char*, Listener::SelectDelegate Listener::*> selections[] = {
        {"onSelect", &Listener::onSelect}, {"onUpdateSelect", &Listener::onUpdateSelect}};
    for (const auto& [name, event] : selections) {
        DefineEvent(script, prefix + name, [host, event = event](Object& target, Script::Function callback) {
            ((*Listener::Get(target)).*event).connect(host, [callback](Object& sender, const BaseEventData&) {
                callback({sender.path()});
            });
        });
    }
}

}  // namespace

REGISTER_COMPONENT(RTApp);

void RTApp::on_create() {
    _inst = this;
    folder = platform::files::shipped_folder();
}

void RTApp::on_start() {
    // A routine, so that loading is spread over frames instead of holding up the start.
    start_routine(LoadHotFix());
}

Routine RTApp::LoadHotFix() {
    // 16 << 20 is 16,777,216 bytes, or 16 MiB.
    constexpr std::uint64_t most_script_bytes = 16 << 20;  // Many times a large script.
    platform::http::Request fetch(platform::http::file_url(folder / script_name),
                                  {.max_body_bytes = most_script_bytes});
    while (!fetch.done()) co_await next_frame();
    if (!fetch.succeeded()) log::write(log::Level::error, fetch.error());

    // Must come before the run, because the script may call these functions while it is being
    // loaded.
    InitializeInterpreter();
    try {
        // Sends a failed fetch down the same path as a script that throws: one log line, then the
        // routine ends.
        if (!fetch.succeeded()) throw std::runtime_error("there is no script");
        appdomain.run(fetch.body(), script_name);
    } catch (const std::exception& error) {
        log::error("加载热更脚本失败，请先生成热更工程：{}", error.what());
        co_return;
    }
    // The hooks have to be found before OnStart.
    OnHotFixLoaded();
    OnStart();
}

void RTApp::InitializeInterpreter() {
    appdomain.define("Log", [](const Script::Values& arguments) {
        // The script's text goes in as an argument and not as the format, so braces in it are
        // printed as they are.
        Util::Log("{}", Argument<std::string>(arguments, 0, "a text"));
        return Script::Value();
    });
    DefineRelayEvents(appdomain, this);
    DefinePointerEvents(appdomain, this);
}

void RTApp::OnHotFixLoaded() {
    // The names are a contract with the scripts: a function under another name is not picked up as
    // a hook.
    start = appdomain.find("Client.App.Start", 0);
    update_ = appdomain.find("Client.App.Update", 0);
    lateUpdate = appdomain.find("Client.App.LateUpdate", 0);
    onApplicationPause = appdomain.find("Client.App.OnApplicationPause", 1);
    onApplicationQuit = appdomain.find("Client.App.OnApplicationQuit", 0);
    onApplicationFocus = appdomain.find("Client.App.OnAppliactionFocus", 1);  // Scripts spell it so.
}

// Runs a hook if there is one. An exception from the script is logged under the label and goes no
// further, so it does not reach the caller.
void RTApp::Invoke(const Method& method, std::string_view label, const Script::Values& arguments) {
    try {
        if (method) (*method)(arguments);
    } catch (const std::exception& error) {
        Util::LogError("RTApp.{} Exception:{}", label, error.what());
    }
}

}  // namespace game
