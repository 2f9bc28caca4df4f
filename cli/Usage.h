// The usage text of qelstat-report.
#pragma once

#include <string_view>

namespace qel {

inline constexpr std::string_view kReportUsage =
    R"(Usage: qelstat-report [--log FILE] [--session LINE] [--today YYYY-MM-DD] [--summary]
         [--range all|specified|this-month|this-week|this-year|last-30-days|last-14-days|last-7-days]
         [--begin YYYY-MM-DD] [--end YYYY-MM-DD] [--format text|csv|json]
         [--chart day-of-week|hour-of-day|month-of-year|day|week|month|weekday-hour
          [--measure time|active-time|sessions|characters|commands|inactive-time]
          [--output FILE [--kind column|area|line] [--flat] [--no-labels] [--size WIDTHxHEIGHT]]]
       qelstat-report --check [--log FILE] [--session LINE]

Prints the session table of the editor's statistics for a report period, or a chart's points;
with --check, the lines of the log that give no session.

  --log FILE        the session log (default: stats.log beside this program; - reads
                    standard input)
  --session LINE    one more session line, counted after the log's lines
  --today DATE      the date taken as today (default: the system's local date)
  --range NAME      the report range (default: all)
  --begin DATE      first day of the specified range (default: the day of the earliest session)
  --end DATE        the day after the specified range (default: tomorrow)
  --format NAME     text (default), csv or json
  --summary         only the summary rows: totals, averages, maxima, number of sessions
  --chart GROUPING  print the chart's points for this grouping instead of the table; as text,
                    each value with a bar; weekday-hour is a heat map of days by hours
  --measure NAME    what the chart counts (default: time, in hours); weekday-hour takes all
                    but inactive-time
  --output FILE     draw the chart into FILE (.svg, .png or .pdf) instead of printing it
  --kind NAME       column (default), area or line; the heat map ignores it and --flat
  --flat            no 3D view
  --no-labels       no value labels
  --size WxH        image size in pixels (default: 800x500)
  --check           list each line that is neither a session, a comment nor blank, as
                    LINE: REASON: TEXT, then the number of sessions and of lines skipped
  --help            show this text

Dates and times follow the regional settings (LANG, LC_TIME). The log is only read.
Exit status: 0 on success, 1 when the log cannot be read or holds no session, 2 on a usage
error, 3 when --check found lines that give no session.
)";

} // namespace qel
