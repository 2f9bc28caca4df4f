// libFuzzer target: a session record from arbitrary bytes, read as a session line.
#include "log/LogTexts.h"
#include "log/SessionLine.h"
#include "log/StatSession.h"
#include "time/LocalTimeConverter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameValues(const qel::TSessionLineValues& a, const qel::TSessionLineValues& b) {
    return a.Begin == b.Begin && a.End == b.End && a.TypedCharacters == b.TypedCharacters &&
           a.ExecutedCommands == b.ExecutedCommands && a.ActiveSeconds == b.ActiveSeconds &&
           a.Fits == b.Fits;
}

// Whether a value is kept whole by the writer: UTF-8 without NUL, short enough for any line.
bool KeptWhole(std::string_view value) {
    if (value.size() > 20 || value.find('\0') != std::string_view::npos)
        return false;
    return qel::DecodeLabelValue(qel::EncodeLabelValue(value)).Value == value;
}

// A line written from values and labels taken from the bytes reads back, by the writer's check
// and by the log's reader, as what the writer kept; short clean values are kept whole.
void CheckWrittenLine(std::string_view bytes) {
    if (bytes.size() < 4)
        return;
    qel::TSessionLineValues values;
    values.Begin = 1'000'000'000 + static_cast<unsigned char>(bytes[0]) * 4096;
    values.End = values.Begin + static_cast<unsigned char>(bytes[1]);
    values.TypedCharacters = static_cast<unsigned char>(bytes[2]);
    values.ExecutedCommands = static_cast<unsigned char>(bytes[3]);
    qel::TSessionLabels labels;
    std::string_view rest = bytes.substr(4);
    for (const qel::TLabelKey key : qel::kLabelKeys) {
        const std::size_t end = std::min(rest.find('\xff'), rest.size());
        labels[key] = std::string(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const std::string line = qel::WriteSessionLine(values, labels);
    Check(line.size() <= qel::kCommandLineLength);
    const std::optional<qel::TLineToWrite> read = qel::ReadLineToWrite(line);
    Check(read.has_value());
    Check(SameValues(read->Values, values));
    Check(qel::ReadLabelTokens(qel::SessionLineLabelText(line), false) == read->Labels);
    for (const qel::TLabelKey key : qel::kLabelKeys)
        if (KeptWhole(labels[key]))
            Check(read->Labels[key] == labels[key]);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A zone with half-hour daylight-saving changes puts the converter's fallback to work.
    ::setenv("TZ", "Australia/Lord_Howe", 1);
    ::tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const qel::TStatSessionDesc session(bytes);
    CheckWrittenLine(bytes);

    // The labels after the numbers are read as the writer's check reads them, and a line
    // whose labels the reader counts gives a token of each key at most once.
    const qel::TSessionLabels read = qel::ReadLabelTokens(qel::SessionLineLabelText(bytes), false);
    for (const qel::TLabelKey key : qel::kLabelKeys)
        Check(read[key].find('\0') == std::string::npos);

    // The fast reading of plain lines gives what the token rules give, wherever it applies.
    const qel::TSessionLineValues tokens = qel::ReadSessionLineTokens(bytes);
    if (const std::optional<qel::TSessionLineValues> plain = qel::ReadPlainSessionLine(bytes))
        Check(SameValues(*plain, tokens));
    Check(SameValues(qel::ReadSessionLine(bytes), tokens));

    // A usual line read from the start of a text that runs on: its length ends at its first
    // line feed, and its values are the token rules' for the line.
    if (const std::optional<qel::TUsualLine> usual = qel::ReadUsualLine(bytes)) {
        Check(usual->Length <= bytes.size() && bytes.find('\n') == usual->Length - 1);
        const std::string_view line = bytes.substr(0, usual->Length - 1);
        Check(SameValues(usual->Values, qel::ReadSessionLineTokens(line)));
        Check(line.size() <= qel::kMaxUsualLineLength);
        Check(bytes.substr(usual->LabelsStart, usual->LabelsLength) ==
              qel::SessionLineLabelText(line));
    }

    // The C-string constructor reads the same up to the first NUL.
    const std::string text(bytes);
    const qel::TStatSessionDesc fromCString(text.c_str());
    Check(SameBits(session.Begin, fromCString.Begin) && SameBits(session.End, fromCString.End));
    Check(session.ElapsedSeconds == fromCString.ElapsedSeconds);
    Check(session.TypedCharacters == fromCString.TypedCharacters);
    Check(session.ExecutedCommands == fromCString.ExecutedCommands);
    Check(session.ActiveSeconds == fromCString.ActiveSeconds);

    // The loader's cached conversion gives what plain localtime gives.
    qel::TLocalTimeConverter converter;
    const qel::TStatSessionDesc cached =
        qel::MakeSession(qel::ReadSessionLine(bytes),
                         [&converter](qel::CalendarSeconds t) { return converter.Convert(t); });
    Check(SameBits(session.Begin, cached.Begin) && SameBits(session.End, cached.End));
    Check(session.ElapsedSeconds == cached.ElapsedSeconds);

    if (session.IsValid()) {
        Check(session.Begin > 0.0 && session.End > 0.0);
        Check(qel::SessionSeconds(session) >= 0);
        Check(qel::DecodeDate(session.Begin).Year <= 9999);
        Check(qel::DecodeDate(session.End).Year <= 9999);
        // A wall clock differs from elapsed time by daylight saving only: at most a day.
        const double wallSeconds = (session.End - session.Begin) * 86400.0;
        const double elapsed = static_cast<double>(session.ElapsedSeconds);
        Check(wallSeconds - elapsed < 86400.0 && elapsed - wallSeconds < 86400.0);
    } else if (session.Begin != 0.0 && session.End != 0.0) {
        Check(session.ElapsedSeconds < 0);
    }
    return 0;
}
