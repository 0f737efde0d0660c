#include "platform/services/json_files.h"

#include "platform/files.h"
#include "platform/log.h"

namespace platform::services::detail {
namespace {

constexpr std::uintmax_t journal_limit_bytes = 256 << 10;

std::string text_of(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

Json to_json(const Properties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties)
        object[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return object;
}

Json read_object(std::string_view name) {
    Json json = try_parse_json(files::read(files::data_folder() / name).value_or(""));
    return json.is_object() ? json : Json::object();
}

void write_object(std::string_view name, const Json& object) try {
    files::write(files::data_folder() / name, text_of(object, 2));
} catch (const std::exception& error) {
    log::warning("Cannot write {}: {}", name, error.what());
}

void append_line(std::string_view name, const Json& line) try {
    const files::Path file = files::data_folder() / name;
    if (exists(file) && file_size(file) >= journal_limit_bytes) rename(file, files::Path(file) += ".old");
    files::append(file, text_of(line, -1));
} catch (const std::exception& error) {
    log::warning("Cannot write {}: {}", name, error.what());
}

}  // namespace platform::services::detail
