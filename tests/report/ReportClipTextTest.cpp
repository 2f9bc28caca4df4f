// The table's rows as the clipboard takes them: the header first, the ranges in the order
// given and kept inside the table, and cells that could break the text or the HTML escaped.
#include "report/ReportClipText.h"

#include "ReportTestSupport.h"
#include "log/StatLog.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace qel {
namespace {

using test::SessionLine;

// A regional format whose date holds what tabs, line breaks and HTML must not pass through.
class TAwkwardLocale final : public TLocaleFormat {
public:
    std::string DateToStr(DateTime) const override { return "a\tb\n<c> & \"d\""; }
    std::string TimeToStr(DateTime) const override { return "t"; }
    std::string ShortDayName(int) const override { return {}; }
    std::string ShortMonthName(int) const override { return {}; }
};

class ReportClipTextTest : public testing::Test {
protected:
    test::TimeZoneScope m_zone{"UTC0"};
    const TStatLog m_log = TStatLog::FromText(SessionLine(946893600, 946897200, 100, 10, 1800) +
                                                  SessionLine(946994400, 946998000, 200, 20, 3000),
                                              "");
    const TReportTable m_table{m_log, {test::At(1999, 1, 1), test::At(2001, 1, 1)}};
};

TEST_F(ReportClipTextTest, HeaderThenTheRangesInTheirOrder) {
    const TReportClipText text =
        ReportRowsForClipboard(m_table, test::TFixedLocale(), {{7, 8}, {1, 1}});
    EXPECT_EQ(text.Tsv, "Date\tBegin\tEnd\tSession Time\tActive Time\tCharacters\tCommands\n"
                        "\t\t\t\t\t\t\n"
                        "Sessions:\t2\t\t\t\t\t\n"
                        "3.1.2000\t10:00:00\t11:00:00\t01:00:00\t00:30:00\t100\t10\n");
    EXPECT_EQ(text.Html,
              "<table>\n"
              "<tr><th>Date</th><th>Begin</th><th>End</th><th>Session Time</th>"
              "<th>Active Time</th><th>Characters</th><th>Commands</th></tr>\n"
              "<tr><td></td><td></td><td></td><td></td><td></td><td></td><td></td></tr>\n"
              "<tr><td>Sessions:</td><td>2</td><td></td><td></td><td></td><td></td><td></td></tr>\n"
              "<tr><td>3.1.2000</td><td>10:00:00</td><td>11:00:00</td><td>01:00:00</td>"
              "<td>00:30:00</td><td>100</td><td>10</td></tr>\n"
              "</table>\n");
}

// The header is never repeated, and rows past the table's end are not invented.
TEST_F(ReportClipTextTest, RangesStayInsideTheTable) {
    const TReportClipText text = ReportRowsForClipboard(m_table, test::TFixedLocale(), {{0, 99}});
    EXPECT_EQ(std::count(text.Tsv.begin(), text.Tsv.end(), '\n'), m_table.RowCount());
    EXPECT_EQ(text.Tsv.find("Date\t", 1), std::string::npos);
}

TEST_F(ReportClipTextTest, CellsCannotBreakTheRowsOrTheTable) {
    const TReportClipText text = ReportRowsForClipboard(m_table, TAwkwardLocale(), {{1, 1}});
    EXPECT_NE(text.Tsv.find("\na b <c> & \"d\"\tt\tt\t"), std::string::npos) << text.Tsv;
    EXPECT_NE(text.Html.find("<tr><td>a\tb\n&lt;c&gt; &amp; &quot;d&quot;</td><td>t</td>"),
              std::string::npos)
        << text.Html;
}

} // namespace
} // namespace qel
