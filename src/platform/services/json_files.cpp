#include "platform/services/json_files.h"

#include <filesystem>
#include <set>
#include <string>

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

void write_object(std::string_view name, const Json& object) try {
    files::write(files::data_folder() / name, text_of(object, 2));
} catch (const std::exception& error) {
    log::warning("Cannot write {}: {}", name, error.what());
}

void append_line(std::string_view name, const Json& line) try {
    const files::Path file = files::data_folder() / name;
    // Appending to a FIFO would wait for a reader, and to a link would write where it points, so what is no regular
    // file of its own is set aside like a full one.
    const auto status = std::filesystem::symlink_status(file);
    if (exists(status) && (!is_regular_file(status) || file_size(file) >= journal_limit_bytes))
        rename(file, files::Path(file) += ".old");
    files::append(file, text_of(line, -1));
} catch (const std::exception& error) {
    log::warning("Cannot write {}: {}", name, error.what());
}

}  // namespace platform::services::detail
