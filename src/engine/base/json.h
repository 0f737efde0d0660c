/// Plain records to and from JSON. This header is heavy: include it from .cpp files only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/amount.h"
#include "engine/base/math.h"
#include "platform/json.h"

namespace engine {

using platform::Json;

/// Compact text; bytes that are not UTF-8 are replaced.
std::string json_text(const Json& json);

template <class T>
std::string to_json_text(const T& record) {
    return json_text(Json(record));
}

/// Throws on malformed text or a value of the wrong kind. Missing and null keys keep the record's defaults.
template <class T>
T from_json_text(std::string_view text) {
    return platform::parse_json(text).get<T>();
}

template <class T>
std::optional<T> try_from_json_text(std::string_view text) {
    try {
        return from_json_text<T>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A float is written by its shortest text: 0.1, not 0.10000000149.
Json json_value(float value);
template <class T>
Json json_value(const T& value) {
    return value;
}

/// The value under `key`, or null when it is missing or null. Throws unless `object` is an object.
const Json* find_json_field(const Json& object, const char* key);

/// Whole numbers out of range are refused, not wrapped round.
void read_json_value(const Json& json, int& value);
template <class T>
void read_json_value(const Json& json, T& value) {
    json.get_to(value);
}

/// Leaves `value` as it is when the key is missing or null.
template <class T>
void read_json_field(const Json& object, const char* key, T& value) {
    if (const Json* field = find_json_field(object, key)) read_json_value(*field, value);
}

void to_json(Json& json, Amount amount);
void from_json(const Json& json, Amount& amount);

}  // namespace engine

#define JSON_WRITE_FIELD(field) json[#field] = ::engine::json_value(record.field);
#define JSON_READ_FIELD(field) ::engine::read_json_field(json, #field, record.field);

/// Maps public fields to keys of the same names. Write it in the record's own namespace: `JSON_RECORD(Tile, id, pos)`.
#define JSON_RECORD(Type, ...)                                                   \
    inline void to_json(::engine::Json& json, const Type& record) {              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                            \
    inline void from_json(const ::engine::Json& json, Type& record) {            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_READ_FIELD, __VA_ARGS__))  \
    }

namespace glm {
JSON_RECORD(vec2, x, y)
JSON_RECORD(vec3, x, y, z)
JSON_RECORD(ivec2, x, y)
JSON_RECORD(ivec3, x, y, z)
JSON_RECORD(quat, x, y, z, w)
}  // namespace glm
