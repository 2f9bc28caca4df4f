/*
 * Turns a seed and a set of options into a made-up session log, line by line. ParseStartDate and
 * CompleteGenLogOptions prepare the options; GenerateLog then relies on Days being at least 1. It
 * spreads the lines over the days, draws sorted times for each day, makes a session for each time
 * and writes it as a record, a comment or a malformed line. TLineWriter gathers the text and hands
 * it on in large pieces. Two separate random streams are in use, one for sessions and one for
 * labels, so the order and number of draws in each decide the output.
 */
#include "tools/LogGenerator.h"

#include "log/SessionLabels.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <span>
#include <vector>

namespace qel {

namespace {

constexpr std::int64_t kDay = 86400;
// The last day start of a default log: leaves room for a day and a three-day session before
// the 32-bit time stamps of the editor run out in 2038.
constexpr std::int64_t kLastDefaultDayStart = std::int64_t{2147483647} - 4 * kDay;
// The last day start of a log with explicit days: its sessions end before the year 10000.
constexpr std::int64_t kLastDayStart = 253'402'300'800 - 5 * kDay;
// Checked only at the end of a line, so a piece can run over this size by part of a line but never
// splits one.
constexpr std::size_t kFlushSize = std::size_t{1} << 20;

// SplitMix64: small, fast and the same everywhere, unlike the standard distributions.
class TRandom {
public:
    explicit TRandom(std::uint64_t seed) : m_state(seed) {}
    // Uniform in [0, 1).
    double operator()() {
        // Each draw moves the state by a fixed step and mixes a copy of it, so adding, removing or
        // reordering a single draw changes everything that follows in that stream.
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        // The top 53 bits fill the precision of a double exactly, so the result can never round up
        // to 1.0.
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    // Truncates, so a whole limit n gives 0 to n - 1: a draw of 0.6 with limit 8 is 4.8 and
    // returns 4.
    std::int64_t Below(double limit) { return static_cast<std::int64_t>((*this)() * limit); }

private:
    std::uint64_t m_state;
};

// Begin and End are Unix seconds, Active is a length in seconds. TLineWriter::Record writes the
// fields in this same order.
struct Session {
    std::int64_t Begin, End, Characters, Commands, Active;
};

// One plausible session starting at dayStart + timeOfDay.
Session MakeSession(TRandom& rnd, std::int64_t dayStart, double timeOfDay) {
    const std::int64_t begin = dayStart + static_cast<std::int64_t>(timeOfDay);
    // This one draw selects the kind of session: 0.2% very long, 0.2% empty, 98.6% ordinary, and
    // the last 1% with more active time than duration.
    const double r = rnd();
    std::int64_t duration = 0;
    std::int64_t active = 0;
    if (r < 0.002) { // the editor left open for days
        duration = kDay + rnd.Below(2.0 * kDay);
        active = rnd.Below(4.0 * 3600);
    } else if (r < 0.004) { // opened and closed at once
    } else {
        // The exponent is uniform, so short sessions are far more common than long ones: a draw of
        // 0.5 gives 5 * 50 = 250 seconds, which makes that the median.
        duration = static_cast<std::int64_t>(5.0 * std::pow(2500.0, rnd())); // 5 s .. 3.5 h
        if (r < 0.99) {
            const double share = 0.15 + 0.8 * rnd();
            active = static_cast<std::int64_t>(static_cast<double>(duration) * share);
        } else {
            active = duration + rnd.Below(60.0); // clocks disagree now and then
        }
    }
    const double a = static_cast<double>(active);
    // The product of two draws leans towards low rates: the mean is 0.75 characters per active
    // second, the ceiling 3. Both counts scale with active time, so an empty session gets zeros.
    const double characterRate = 3.0 * rnd() * rnd();
    const double commandRate = 0.25 * rnd();
    return {begin, begin + duration, static_cast<std::int64_t>(a * characterRate),
            static_cast<std::int64_t>(a * commandRate), active};
}

// The labels of a week as people have them: work projects on a desktop in working hours,
// their own projects on a laptop in the evenings and at weekends.
struct TWeighted {
    std::string_view Name; // empty: no label
    double Weight;
};

struct TProject {
    std::string_view Name; // empty: a file outside any project
    double WorkWeight;
    double OwnWeight;
    std::array<std::string_view, 4> Languages; // drawn evenly; empty ones are not drawn
};

// One name holds a comma and one is not ASCII, so that labels are written with escapes.
constexpr std::array<TProject, 7> kProjects = {{
    {"qelstat", 40, 10, {"C++", "C++", "CMake", "Markdown"}},
    {"client, inc", 20, 0, {"Python", "Python", "YAML", "Shell"}},
    {"thesis", 10, 25, {"TeX", "TeX", "Python", "Text"}},
    {"website", 10, 25, {"HTML", "CSS", "JavaScript", "Markdown"}},
    {"dotfiles", 5, 20, {"Vim Script", "Lua", "Emacs Lisp", "Shell"}},
    {"\u00dcbung", 5, 10, {"C", "Makefile", "C", "C"}},
    {"", 10, 10, {"Text", "Markdown", "Shell", "Text"}},
}};
constexpr std::array<TWeighted, 2> kEditors = {{{"Vim", 60}, {"VS Code", 40}}};

// Draws an item with a chance proportional to its weight, by subtracting weights from a random
// point until it falls below zero. For the editors a draw of 0.7 gives 70, then 10, then -30, so
// the second is picked. An item of weight 0 never takes r below zero and so is not picked by the
// loop.
template <typename T, std::size_t N, typename Weight>
const T& Pick(TRandom& rnd, const std::array<T, N>& table, Weight&& weight) {
    double total = 0.0;
    for (const T& item : table)
        total += weight(item);
    double r = rnd() * total;
    for (const T& item : table) {
        r -= weight(item);
        if (r < 0.0)
            return item;
    }
    // Reached only if rounding leaves r at zero or just above after the last subtraction.
    return table.back();
}

// The label tokens of a session that begins at stamp (",key=value" each), or nothing.
std::string LabelTokens(TRandom& rnd, std::int64_t stamp) {
    if (rnd() < 0.03)
        return {};                                       // a session whose recorder gave no label
    // Day 0 of Unix time was a Thursday, which the + 3 maps to 3.
    const std::int64_t weekday = (stamp / kDay + 3) % 7; // 0 = Monday
    const std::int64_t hour = stamp % kDay / 3600;
    const bool working = weekday < 5 && hour >= 8 && hour < 18;
    const TProject& project = Pick(rnd, kProjects, [working](const TProject& p) {
        return working ? p.WorkWeight : p.OwnWeight;
    });
    std::string_view language;
    // Every row of kProjects needs at least one non-empty language, or this loop would not end. A
    // name listed twice is twice as likely.
    while (language.empty())
        language = project.Languages[static_cast<std::size_t>(rnd.Below(4.0))];
    const std::string_view editor =
        Pick(rnd, kEditors, [](const TWeighted& e) { return e.Weight; }).Name;
    const bool atDesk = rnd() < 0.85;
    // In 85% of cases the machine fits the hour: desktop while working, laptop otherwise. The
    // comparison swaps the two for the rest, so a false working with a false atDesk gives desktop.
    const std::string_view machine = working == atDesk ? "desktop" : "laptop";
    std::string tokens;
    const auto add = [&tokens](TLabelKey key, std::string_view value) {
        // A file outside any project gets no project token at all, rather than one with an empty
        // value.
        if (value.empty())
            return;
        tokens.append(",").append(LabelKeyName(key)).append("=").append(EncodeLabelValue(value));
    };
    add(TLabelKey::Project, project.Name);
    add(TLabelKey::Language, language);
    add(TLabelKey::Editor, editor);
    add(TLabelKey::Machine, machine);
    return tokens;
}

// Buffers the log text and passes it to write in pieces that end at line ends. Callers build a
// line with <<, Record or Repeat and close it with EndLine; the destructor delivers what is left.
// It can't be copied, since a copy would deliver its buffered text a second time.
class TLineWriter {
public:
    TLineWriter(const std::function<void(std::string_view)>& write, bool crlf)
        : m_write(write), m_eol(crlf ? "\r\n" : "\n") {
        // The longest generated lines are about 4,100 characters, so the spare room takes the line
        // that crosses kFlushSize without a reallocation.
        m_text.reserve(kFlushSize + 8192);
    }
    ~TLineWriter() { Flush(); }
    TLineWriter(const TLineWriter&) = delete;
    TLineWriter& operator=(const TLineWriter&) = delete;

    TLineWriter& operator<<(std::string_view text) {
        m_text.append(text);
        return *this;
    }
    TLineWriter& operator<<(std::int64_t value) {
        // A 64-bit value needs at most 20 characters with its sign, so to_chars can't run out of
        // room here.
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        m_text.append(digits, result.ptr);
        return *this;
    }
    TLineWriter& Repeat(char c, std::int64_t count) {
        m_text.append(static_cast<std::size_t>(count), c);
        return *this;
    }
    void Record(const Session& s) {
        *this << s.Begin << "," << s.End << "," << s.Characters << "," << s.Commands << ","
              << s.Active;
    }
    void EndLine() {
        m_text.append(m_eol);
        if (m_text.size() >= kFlushSize)
            Flush();
    }
    void Flush() {
        // The callback gets a view into the buffer, which is cleared right after, so it must use
        // or copy the text before it returns. An empty buffer makes no call, so a log of no lines
        // never calls write.
        if (!m_text.empty())
            m_write(m_text);
        m_text.clear();
    }

private:
    // A reference, not a copy: the function must outlive the writer, including the flush in the
    // destructor.
    const std::function<void(std::string_view)>& m_write;
    std::string_view m_eol;
    std::string m_text;
};

// Writes one comment or blank line without its line end. One in five is the given session's record
// behind a comment sign; the rest are drawn evenly from kComments.
void WriteComment(TRandom& rnd, const Session& s, TLineWriter& out) {
    static constexpr std::string_view kComments[] = {"; QEL Text Editor session log", ";",
                                                     "   ; indented comment",
                                                     "\t;tab-indented comment", ""};
    if (rnd() < 0.2) {
        out << "  ;"; // a commented-out record
        out.Record(s);
        return;
    }
    out << kComments[static_cast<std::size_t>(rnd.Below(std::size(kComments)))];
}

// Lines that the reader must drop, or that its rules still turn into a record.
void WriteMalformed(TRandom& rnd, const Session& s, TLineWriter& out) {
    const std::int64_t kind = rnd.Below(8.0);
    // Drawn for every kind, though only some use it, to choose between two variants of the same
    // defect.
    const bool half = rnd() < 0.5;
    switch (kind) {
    case 0: // ends before it begins
        // The end lies 1 to 3600 seconds before the begin.
        out << s.Begin << "," << s.Begin - 1 - rnd.Below(3600.0) << "," << s.Characters << ","
            << s.Commands << "," << s.Active;
        break;
    case 1: // a zero time stamp
        if (half)
            out << "0," << s.End;
        else
            out << s.Begin << ",0";
        out << "," << s.Characters << "," << s.Commands << "," << s.Active;
        break;
    case 2: // a negative time stamp
        if (half)
            out << "-" << s.Begin << "," << s.End;
        else
            out << s.Begin << ",-" << s.End;
        out << "," << s.Characters << "," << s.Commands << "," << s.Active;
        break;
    case 3: // garbage
        switch (rnd.Below(4.0)) {
        case 0:
            out << "x";
            out.Record(s);
            break;
        case 1:
            out << s.Begin << ",end," << s.Characters << "," << s.Commands << "," << s.Active;
            break;
        case 2:
            out << "garbage line";
            break;
        default:
            out << s.Begin << ";" << s.End << ";" << s.Characters << ";" << s.Commands << ";"
                << s.Active;
            break;
        }
        break;
    case 4: // empty fields
        if (half)
            out << s.Begin << ",," << s.End << "," << s.Characters << "," << s.Commands;
        else
            out << "," << s.Begin << "," << s.End << ",," << s.Characters << "," << s.Commands
                << "," << s.Active;
        break;
    case 5: // missing fields
        out << s.Begin << "," << s.End;
        if (!half)
            out << "," << s.Characters;
        break;
    case 6: // a record followed by a long tail
        out.Record(s);
        // Adds 550 to 1999 extra fields of two characters each, so the tail alone is 1100 to 3998
        // characters long.
        for (std::int64_t i = 550 + rnd.Below(1450.0); i > 0; --i)
            out << ",0";
        break;
    default: // a long line of no record at all
        out.Repeat('#', 1100 + rnd.Below(2900.0));
        break;
    }
}

} // namespace

// The length and the two dashes are checked first, so the fixed substrings below are in range.
// 2015-01-01 is day 16436, which gives 1420070400.
std::optional<std::int64_t> ParseStartDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int fields[3] = {};
    const std::string_view parts[3] = {text.substr(0, 4), text.substr(5, 2), text.substr(8, 2)};
    for (int i = 0; i < 3; ++i) {
        const char* last = parts[i].data() + parts[i].size();
        const auto result = std::from_chars(parts[i].data(), last, fields[i]);
        // from_chars stops at the first character it can't use, so the end pointer must be
        // compared too, or "1x" would pass as 1.
        if (result.ec != std::errc{} || result.ptr != last)
            return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{fields[0]},
                                           std::chrono::month{static_cast<unsigned>(fields[1])},
                                           std::chrono::day{static_cast<unsigned>(fields[2])}};
    // Catches numbers that parse but form no date, such as month 13 or February 30.
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days{date}.time_since_epoch().count() * kDay;
}

std::string CompleteGenLogOptions(TGenLogOptions& options) {
    if (options.Lines < 0)
        return "N must be >= 0";
    // Written as a negated condition so that a NaN, for which every comparison is false, is
    // rejected as well.
    if (!(options.Comments >= 0 && options.Invalid >= 0 && options.Comments + options.Invalid <= 1))
        return "--comments and --invalid must be fractions summing to <= 1";
    if (options.StartStamp < 0)
        return "--start must not lie before 1970";
    if (options.Days < 0)
        return "--days must be positive";
    const bool byDefault = options.Days == 0;
    const std::int64_t last = byDefault ? kLastDefaultDayStart : kLastDayStart;
    // Whole days that fit before the limit. With the default start and no given days this is 8415.
    const std::int64_t room = (last - options.StartStamp) / kDay;
    if (room < 1)
        return byDefault ? "--start must lie before 2038 (or give --days)"
                         : "--start must lie before 9999";
    // Rounds up to about six lines a day: 7 lines give 2 days, and 0 lines still give 1, which
    // keeps the total weight in GenerateLog above zero.
    if (byDefault)
        options.Days = std::max<std::int64_t>((options.Lines + 5) / 6, 1);
    // Too many days are cut down without an error; the same lines are then packed into fewer days.
    options.Days = std::min(options.Days, room);
    return {};
}

void GenerateLog(const TGenLogOptions& options,
                 const std::function<void(std::string_view)>& write) {
    TRandom rnd(options.Seed);
    // Labels draw from this stream alone, so switching them on leaves the draws for sessions
    // untouched.
    TRandom labelRnd(options.Seed * 7919 + 1);
    TLineWriter out(write, options.Crlf);
    const double commentShare = options.Comments;
    const double badShare = options.Comments + options.Invalid;

    // Lines per day, weekdays weighted 4:1 against weekend days.
    const std::int64_t firstWeekday = options.StartStamp / kDay + 3; // 0 = Monday
    const auto weight = [&](std::int64_t day) { return (firstWeekday + day) % 7 < 5 ? 1.0 : 0.25; };
    double total = 0.0;
    for (std::int64_t day = 0; day < options.Days; ++day)
        total += weight(day);

    double accumulated = 0.0;
    std::int64_t done = 0;
    std::vector<double> timesOfDay;
    for (std::int64_t day = 0; day < options.Days; ++day) {
        accumulated += weight(day);
        // Rounds the running total instead of each day's share, so rounding errors don't add up
        // and the last day arrives at Lines. With 22 lines over a week from Monday, the total
        // weight is 5.5: each weekday gets 4 lines and each weekend day 1.
        const auto upTo = static_cast<std::int64_t>(
            std::nearbyint(static_cast<double>(options.Lines) * accumulated / total));
        const std::int64_t count = upTo - done;
        done = upTo;

        timesOfDay.clear();
        for (std::int64_t i = 0; i < count; ++i) {
            const double r = rnd();
            if (r < 0.80)
                timesOfDay.push_back(28800 + (rnd() + rnd()) * 18000); // 08-18 h, peak 13 h
            else if (r < 0.95)
                timesOfDay.push_back(64800 + rnd() * 21600); // evenings
            else
                timesOfDay.push_back(rnd() * 28800); // nights
        }
        // Together with the rising days this makes sessions begin in time order. They may still
        // overlap, as an end is not held back by the next begin.
        std::sort(timesOfDay.begin(), timesOfDay.end());
        const std::int64_t dayStart = options.StartStamp + day * kDay;
        for (const double timeOfDay : timesOfDay) {
            // Made for every line, since comments and malformed lines are built from a session
            // too.
            const Session s = MakeSession(rnd, dayStart, timeOfDay);
            // One draw splits the lines: with Comments 0.1 and Invalid 0.2, below 0.1 is a
            // comment, below 0.3 is malformed, and the rest are records. With both at 0 nothing is
            // drawn, and 1.0 always selects a record.
            const double r = badShare > 0 ? rnd() : 1.0;
            if (r >= badShare) {
                out.Record(s);
                // Labels follow the record on the same line, so they must come before EndLine.
                // Whether a session has them depends on the day it begins, not on its end.
                if (options.Labels && dayStart >= options.LabelsFrom)
                    out << LabelTokens(labelRnd, s.Begin);
            } else if (r < commentShare)
                WriteComment(rnd, s, out);
            else
                WriteMalformed(rnd, s, out);
            out.EndLine();
        }
    }
}

std::string GenerateLogText(const TGenLogOptions& options) {
    std::string text;
    // Appending copies each piece, as needed because the view is only good during the call. The
    // last piece arrives when the writer inside GenerateLog is destroyed, before the text is
    // returned.
    GenerateLog(options, [&text](std::string_view piece) { text.append(piece); });
    return text;
}

} // namespace qel
