/*
 * Reads table text into rows without knowing their type. `ReadRows` asks its callback for a new
 * row, receives pointers to that row's fields, and writes the cells of one line through them. The
 * second header line decides which column feeds which field; this is worked out once and reused
 * for the whole table. Bad cells surface as `TextError`, a missing table as `TableError`, and a
 * table without data as a plain false.
 */
#include "game/data/table/TableParser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/text.h"
#include "game/core/logging/GameLog.h"
#include "game/core/resources/TextAssetManager.h"

namespace game {
namespace {

constexpr size_t header_lines = 2;

/// A column of the text that some field takes.
struct Binding {
    // `column` counts cells in a line, `field` counts entries in `TableColumns::fields`. As
    // indices rather than pointers, they hold for every row of the table.
    size_t column, field;
    std::string name;
};

/// Spreadsheets also write whole numbers as "3.0" or "1e3".
int ParseWhole(const std::string& cell) {
    // The exact parse comes first; only text that it refuses goes through double, so "12" never
    // does and "1e3" becomes 1000.
    if (const auto exact = try_parse_int(cell)) return *exact;
    const double value = parse_double(cell);
    const double whole = std::trunc(value);
    // Checked before the conversion, since a double beyond the int range has no valid int value.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) {
        throw TextError(fmt::format("\"{}\" is out of range", cell));
    }
    constexpr double tolerance = 1e-6;
    // The tolerance scales with the value: 3.0000001 is off by 0.0000001 and passes as 3, while
    // 3.5 is off by 0.5 against about 0.0000035 and throws.
    if (std::abs(value - whole) > tolerance * std::abs(value))
        throw TextError(fmt::format("\"{}\" is not whole", cell));
    return to_int(whole);
}

// `std::visit` picks the overload by the pointer type that the field holds. A new alternative in
// `TableColumns::Field` needs an overload here and a name in `TypeName`.
struct CellWriter {
    const std::string& cell;

    void operator()(int* field) const { *field = ParseWhole(cell); }
    void operator()(float* field) const { *field = parse_float(cell); }
    void operator()(Amount* field) const { *field = parse_amount(cell); }
    void operator()(std::string* field) const { *field = TableParser::Unquote(cell); }
};

const char* TypeName(const TableColumns::Field& field) {
    // Indexed by the variant's position, so the order must follow the alternatives of `Field`:
    // int, float, Amount, string.
    constexpr const char* names[] = {"Int32", "Single", "Int64", "String"};
    return names[field.index()];
}

std::vector<Binding> BindColumns(std::string_view member_line, std::string_view field_list) {
    // The macro turns its arguments into text with their spaces, as in "id, worldId"; without
    // removing these, " worldId" would match no column.
    const std::vector<std::string> fields = split(replace_all(field_list, " ", ""), ',');
    const std::vector<std::string> columns = TableParser::ParseLine(member_line);
    std::vector<Binding> bindings;
    for (size_t column = 0; column < columns.size(); ++column) {
        const auto field = std::ranges::find(fields, columns[column]);
        // A column that no field asks for is passed over, so a table may carry extra ones. A field
        // without a column gets no binding and keeps its default.
        if (field != fields.end()) bindings.push_back({column, static_cast<size_t>(field - fields.begin()), *field});
    }
    return bindings;
}

void ReadRow(std::string_view line, size_t line_number, const std::vector<Binding>& bindings, const TableColumns& row) {
    const std::vector<std::string> cells = split(line, '\t');
    for (const auto& [column, field, name] : bindings) {
        // Lines may end early and cells may be blank; either way the field keeps the initializer
        // from its row class.
        if (column >= cells.size() || cells[column].empty()) continue;
        try {
            std::visit(CellWriter{cells[column]}, row.fields[field]);
        } catch (const TextError& failure) {
            GameLog::Exception(failure);
            GameLog::Error("ParseError: Row={} Column={} Name={} Want={} Get={}", line_number, column + 1, name,
                           TypeName(row.fields[field]), cells[column]);
            throw;
        }
    }
}

}  // namespace

// A "\r\n" turns into two breaks, and the empty line between them is dropped. Blank lines vanish
// too, so later line numbers count only lines with content.
std::vector<std::string> TableParser::Lines(std::string_view text) {
    return split_nonempty(replace_all(text, "\r", "\n"), '\n');
}

std::vector<std::string> TableParser::ParseLine(std::string_view line) {
    return split_nonempty(line, '\t');
}

std::string TableParser::Unquote(std::string_view cell) {
    // Doubled quotes are halved before the outer pair is cut off: "say ""hi""" first becomes "say
    // "hi"" and then say "hi".
    const std::string text = replace_all(cell, "\"\"", "\"");
    const bool quoted = text.size() >= 3 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

std::string TableParser::LoadText(const std::string& name) {
    const auto text = TextAssetManager::Instance().Load(name);
    GameLog::Debug("{} Text Asset ", name);
    if (!text) throw TableError(fmt::format("there is no table \"{}\"", name));
    return *text;
}

bool TableParser::HasText(std::string_view value) {
    if (value.empty()) GameLog::Error("数据为空");
    return !value.empty();
}

bool TableParser::ReadRows(std::string_view text, std::string_view name, const std::function<TableColumns()>& add_row) {
    const std::vector<std::string> lines = Lines(text);
    // Two lines are headers alone. The false travels up as an empty optional, which `Reload` turns
    // into a `TableError`.
    if (lines.size() <= header_lines) {
        GameLog::Error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：{}", name);
        return false;
    }
    try {
        std::vector<Binding> bindings;
        for (size_t line = header_lines; line < lines.size(); ++line) {
            // The pointers in `row` lead into the newest element of the caller's vector. The next
            // `add_row` may reallocate that vector, so this row must be filled before then.
            const TableColumns row = add_row();
            // The field names only arrive with a row, so the binding waits for the first one.
            if (line == header_lines) bindings = BindColumns(lines[header_lines - 1], row.names);
            // Reported line numbers start at 1, which makes the first data line number 3.
            ReadRow(lines[line], line + 1, bindings, row);
        }
    } catch (const TextError&) {
        // `ReadRow` has logged the cell but does not know the table, so its name is added here
        // before the error goes on.
        GameLog::Error("表格文件行数错误：{}", name);
        throw;
    }
    return true;
}

std::vector<int> TableUtil::IntArray(std::string_view val) {
    std::vector<int> numbers;
    // Positions are kept: "1|x|3" gives 1, 0, 3.
    for (const std::string& piece : StringArray(val)) numbers.push_back(try_parse_int(piece).value_or(0));
    return numbers;
}

std::vector<std::string> TableUtil::StringArray(std::string_view val) {
    return split(val, '|');
}

std::vector<int> TableUtil::Ints(std::string_view cell, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : split(cell, separator)) numbers.push_back(parse_int(piece));
    return numbers;
}

}  // namespace game
