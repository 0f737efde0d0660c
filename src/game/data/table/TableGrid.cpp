// The part of `TableParser` that reads a table as a plain grid of texts.
#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "game/core/Const.h"
#include "game/data/table/TableParser.h"

namespace game {

// The grid is addressed by column, then row. The file's first line is skipped, so row 0 holds the
// variable names and the values start at row 1.
std::optional<std::vector<std::vector<std::string>>> TableParser::ParseTable(const std::string& name) {
    constexpr std::size_t least_lines = 3;

    const auto text = assets::try_text(fmt::format("{}/{}", Const::ResTables, name));
    if (!text) {
        log::error("无法加载表格文件：{}", name);
        return std::nullopt;
    }
    const std::vector<std::string> lines = Lines(*text);
    if (lines.size() < least_lines) {
        log::error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：{}", name);
        return std::nullopt;
    }

    const std::size_t headers = ParseLine(lines[1]).size();
    // One spare column and one spare row stay empty: 3 headers and 5 lines give 4 columns of 5
    // cells, of which 3 by 4 can be filled.
    std::vector grid(headers + 1, std::vector<std::string>(lines.size()));
    for (std::size_t row = 0; row + 1 < lines.size(); ++row) {
        std::vector<std::string> cells = ParseLine(lines[row + 1]);
        if (cells.size() > headers) {
            log::warning("{}: the row '{}' has more cells than there are columns.", name, cells.front());
            // Extra cells have no column to go to. A row that is too short leaves empty texts
            // instead.
            cells.resize(headers);
        }
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // A doubled quote within a cell stands for a single one.
            grid[column][row] = replace_all(cells[column], "\"\"", "\"");
        }
    }
    return grid;
}

}  // namespace game
