/*
 * Holds the parts of the JSON layer that need no templates: writing text, finding fields, and
 * converting floats, ints and amounts without silent wrapping.
 */
#include "engine/base/json.h"

#include "engine/base/text.h"

namespace engine {

std::string json_text(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json json_value(float value) {
    // Goes through text because widening 0.1f directly would keep its float error. Text that
    // doesn't parse becomes 0.
    return try_parse_double(float_text(value)).value_or(0.0);
}

const Json* find_json_field(const Json& object, const char* key) {
    if (!object.is_object()) throw TextError(fmt::format("expected a JSON object with \"{}\"", key));
    const auto field = object.find(key);
    return field == object.end() || field->is_null() ? nullptr : &*field;
}

void read_json_value(const Json& json, int& value) {
    const Amount wide = json.get<Amount>();
    // 3000000000 is held at 2147483647 by to_int(), so the two differ and it is refused. A
    // fraction is cut before this test: 2.7 reads as 2.
    if (wide != wide.to_int()) throw TextError(fmt::format("{} is out of range", wide));
    value = wide.to_int();
}

void to_json(Json& json, Amount amount) {
    json = amount.value();
}

void from_json(const Json& json, Amount& amount) {
    if (json.is_number_float()) {
        amount = Amount::from_float(json.get<double>());
    } else if (json.is_number_unsigned()) {
        // Read as unsigned so that values above the signed limit reach Amount whole and stop at
        // its maximum.
        amount = json.get<std::uint64_t>();
    } else {
        amount = json.get<std::int64_t>();
    }
}

}  // namespace engine
