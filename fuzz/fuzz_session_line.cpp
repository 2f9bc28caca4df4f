// libFuzzer target: a session record from arbitrary bytes, read as a session line.
#include "time/LocalTimeConverter.h"
#include "log/SessionLine.h"
#include "log/StatSession.h"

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
