#include "platform/services/json_files.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/disk.h"
#include "platform/files.h"
#include "platform/log.h"

namespace platform::services::detail {
namespace {

constexpr std::uintmax_t journal_limit_bytes = 256 << 10;

std::string text_of(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// The text of the file, or nothing when it is missing or refused. A refusal is told once: the next write replaces it.
std::string read_text(std::string_view name) try {
    return files::read(files::data_folder() / name, files::most_text_bytes).value_or("");
} catch (const files::Refused& refusal) {
    static std::set<std::string, std::less<>> told;
    if (told.emplace(name).second) log::warning("{}; it counts as empty", refusal.what());
    return "";
}

std::uintmax_t status_size(const files::Path& file) {
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file, unknown);
    return unknown ? 0 : size;
}

/// Tells how a write of the file `name` went, `failure` or not: a failure once a file and a run, in the system's words,
/// and so the write that goes through after it.
void tell(std::string_view name, const std::exception* failure) {
    static std::set<std::string, std::less<>> failing;
    if (failure) {
        const auto* plain = dynamic_cast<const disk::FileFailure*>(failure);
        const std::string reason = plain && plain->reason != 0 ? std::strerror(plain->reason) : failure->what();
        if (failing.emplace(name).second) log::warning("Cannot write {}: {}", name, reason);
    } else if (const auto found = failing.find(name); found != failing.end()) {
        failing.erase(found);
        log::warning("Writing {} works again", name);
    }
}

/// Runs `write`, the write of the file `name`, which returns false when the write waits for the disk: that is no
/// failure, and it tells when it is written later.
void written(std::string_view name, const std::function<bool()>& write) {
    try {
        if (!write()) return;
    } catch (const std::exception& failure) {
        return tell(name, &failure);
    }
    tell(name, nullptr);
}

}  // namespace

Json to_json(const Properties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties)
        object[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return object;
}

Json read_object(std::string_view name) {
    Json json = try_parse_json(read_text(name));
    return json.is_object() ? json : Json::object();
}

void write_object(std::string_view name, const Json& object) {
    written(name, [&] {
        return files::write_in_turn(files::data_folder() / name, text_of(object, 2),
                                    [name = std::string(name)](const std::exception* failure) { tell(name, failure); });
    });
}

void append_line(std::string_view name, const Json& line) {
    written(name, [&] {
        const files::Path file = files::data_folder() / name;
        // Appending to a FIFO would wait for a reader, and to a link would write where it points, so what is no
        // regular file of its own is set aside like a full one. What cannot be looked at fails to be appended to.
        std::error_code unknown;
        const auto status = std::filesystem::symlink_status(file, unknown);
        if (exists(status) && (!is_regular_file(status) || status_size(file) >= journal_limit_bytes) &&
            ::rename(file.c_str(), (files::Path(file) += ".old").c_str()) != 0)
            files::fail_to_write(file);
        files::append(file, text_of(line, -1));
        return true;
    });
}

}  // namespace platform::services::detail
