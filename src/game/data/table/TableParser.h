/// Turns the tab-separated text of a table into rows: a line of display names, a line of field names, then the data.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/amount.h"
#include "game/core/prelude.h"

namespace game {

/// A table is missing or malformed.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The columns of one row: their names, and the fields that take their cells.
struct TableColumns {
    using Field = std::variant<int*, float*, Amount*, std::string*>;

    template <class... Types>
    explicit TableColumns(std::string_view name_list, Types&... values) : names(name_list), fields{&values...} {}

    std::string_view names;  ///< Joined by commas.
    std::vector<Field> fields;
};

/// Inside a row class, names the fields that are filled from the columns of the same names.
#define TABLE_COLUMNS(...)                                      \
    ::game::TableColumns Columns() {                            \
        return ::game::TableColumns(#__VA_ARGS__, __VA_ARGS__); \
    }

class TableParser {
public:
    /// The rows of the named table, or nothing when it has no data line. A bad cell is logged and thrown.
    template <class T>
    static std::optional<std::vector<T>> Parse(const std::string& name) {
        return ParseRows<T>(LoadText(name), name);
    }

    /// The same for a text that is already at hand.
    template <class T>
    static std::optional<std::vector<T>> ParseValue(std::string_view value) {
        return HasText(value) ? ParseRows<T>(value, "") : std::nullopt;
    }

    /// The localization table as texts by column and row, from its line of headers on. The last column and row are
    /// spare. A table that is missing or too short is logged and gives nothing.
    static std::optional<std::vector<std::vector<std::string>>> ParseTable(const std::string& name);

    /// The lines of a table, without the empty ones.
    static std::vector<std::string> Lines(std::string_view text);
    /// The cells of a line, without the empty ones.
    static std::vector<std::string> ParseLine(std::string_view line);
    /// A text cell without the quoting that a spreadsheet adds.
    static std::string Unquote(std::string_view cell);

private:
    template <class T>
    static std::optional<std::vector<T>> ParseRows(std::string_view text, std::string_view name) {
        std::vector<T> rows;
        if (!ReadRows(text, name, [&rows] { return rows.emplace_back().Columns(); })) return std::nullopt;
        return rows;
    }

    static std::string LoadText(const std::string& name);
    static bool HasText(std::string_view value);
    static bool ReadRows(std::string_view text, std::string_view name, const std::function<TableColumns()>& add_row);
};

/// Lists within one cell.
namespace TableUtil {

/// Splits at '|'; a piece that is not an integer gives 0.
std::vector<int> IntArray(std::string_view val);
std::vector<std::string> StringArray(std::string_view val);
/// Throws unless every piece is an integer.
std::vector<int> Ints(std::string_view cell, char separator = ',');

}  // namespace TableUtil

}  // namespace game
