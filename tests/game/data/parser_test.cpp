/*
 * Feeds short tab-separated texts to the table parser and to table managers, and checks the
 * resulting fields, the errors thrown and the lines logged. Each text has a title line, then a
 * line of column names, then rows. Parser tests read the rows directly, while manager tests
 * replace an asset first and then load it by table name.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "game/data/ChannelDataManager.h"
#include "game/data/table/TableManager.h"
#include "support/game_test.h"

using namespace game;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The defaults are distinct so that a test can tell a field left alone from one that was filled.
struct Sample {
    int id = 0;
    float rate = 0.5f;
    Amount price;
    std::string label = "none";
    TABLE_COLUMNS(id, rate, price, label)

    int Key() const { return id; }
};

class SampleManager : public TableManager<Sample, SampleManager> {
public:
    static constexpr char table[] = "sample";
};

std::vector<Sample> Rows(const std::string& lines) {
    return TableParser::ParseValue<Sample>("Samples\nid\trate\tprice\tlabel\n" + lines).value();
}

using Tables = GameTest;

}  // namespace

TEST_F(Tables, CellsGoToTheFieldsOfTheirColumns) {
    // With the empty name dropped, the columns are label, note, price, id and Rate. The fourth
    // cell, 1e3, therefore reaches id, the 9 falls under the unmatched Rate, and surplus has no
    // column. Blank lines make no row, but a line of empty cells does.
    const auto rows = TableParser::ParseValue<Sample>(
                          "Samples\r\n\r\nlabel\tnote\tprice\t\tid\tRate\r\n"
                          "a\tx\t5000000000\t1e3\t9\tsurplus\r\n\n"
                          "\t\t\t-2.0\n"
                          "\t\t\n")
                          .value();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "a");
    EXPECT_EQ(rows[0].price, 5'000'000'000);
    EXPECT_EQ(rows[0].id, 1000) << "an empty name is not counted as a column";
    EXPECT_EQ(rows[0].rate, 0.5f) << "names match in their exact case";
    EXPECT_EQ(rows[1].id, -2);
    EXPECT_EQ(rows[2].label, "none");
}

TEST_F(Tables, TextCellsLoseTheirQuoting) {
    // The results fit folding doubled quotes first and then removing one outer pair. Two quotes
    // alone fold into one, which has no partner and stays, as does the unclosed quote.
    const std::pair<const char*, const char*> cases[] = {
        {R"("abc")", "abc"}, {R"(""abc"")", "abc"}, {R"(a""b)", R"(a"b)"}, {R"("")", R"(")"}, {R"("ab)", R"("ab)"}};
    for (const auto& [cell, text] : cases) EXPECT_EQ(Rows(std::string("1\t\t\t") + cell)[0].label, text);
}

TEST_F(Tables, EachBadCellIsNamed) {
    // Whole numbers in decimal or exponent form suit an Int32, as 1e3 and -2.0 do above, but a
    // fraction or an overflow does not. Int64 refuses even 3.0.
    const std::pair<const char*, const char*> cases[] = {
        {"7.5", "Column=1 Name=id Want=Int32 Get=7.5"},
        {"2147483648", "Column=1 Name=id Want=Int32 Get=2147483648"},
        {"-2147483649", "Column=1 Name=id Want=Int32 Get=-2147483649"},
        {"1e10", "Column=1 Name=id Want=Int32 Get=1e10"},
        {"1\t1,5", "Column=2 Name=rate Want=Single Get=1,5"},
        {"1\t\t3.0", "Column=3 Name=price Want=Int64 Get=3.0"},
        {"1\t\t9223372036854775808", "Column=3 Name=price Want=Int64 Get=9223372036854775808"},
    };
    for (const auto& [line, report] : cases) {
        EXPECT_THROW(Rows(std::string("1\n\n") + line), TextError) << line;
        // The blank line is not counted: title, names and the good row are 1 to 3, so the bad one
        // is 4.
        EXPECT_THAT(logged.take_errors(), Contains(HasSubstr(std::string("ParseError: Row=4 ") + report)));
    }
}

TEST_F(Tables, TheLastRowOfAKeyWinsAndKeyZeroIsNotFound) {
    assets::replace_text("Tables/sample", "Samples\nid\tlabel\n1\ta\n2\tb\n2\tc\n0\td");
    SampleManager samples;
    // The count is of rows, so the repeated key 2 and the row with key 0 are both included.
    EXPECT_EQ(samples.GetAllCount(), 4);
    EXPECT_EQ(samples.GetItem(0), nullptr);
    const Sample* held = samples.GetItem(2);
    samples.Reload();
    // The pointer was taken before Reload, so a reload has to leave rows that callers hold
    // readable.
    EXPECT_EQ(held->label, "c");
}

TEST_F(Tables, TheFirstParseNamesATableWithoutRows) {
    assets::replace_text("Tables/Tower", "Towers\nid\thp\n");
    EXPECT_THAT(ITableManager::LoadAll, ThrowsMessage<TableError>(HasSubstr("\"Tower\"")));
    EXPECT_THAT(logged.take_errors(), Contains(HasSubstr("Table paser err: Tower is null.")));
}

TEST_F(Tables, TheFirstParseNamesTheVariantThatRepeatsAKey) {
    ChannelDataManager::Instance().GetChannel();
    ChannelDataManager::SetChannel("2.0.6noadi");
    assets::replace_text("Tables/Global_channel", "Values\nid\tname\n1\ta\n2\ta");
    // The ids differ but the name a occurs twice, so the name is the key here. The error gives the
    // variant the cohort redirects to, not the plain table name.
    EXPECT_THAT(ITableManager::LoadAll, ThrowsMessage<TableError>(HasSubstr("\"Global_channel\"")));
}
