// One editing session as a line of the session log gives it.
#pragma once

#include "log/LabelIds.h"
#include "time/DateTime.h"

#include <cstdint>
#include <string_view>

namespace qel {

struct TStatSessionDesc {
    DateTime Begin = 0.0; // local time the session began; 0.0 when not given
    DateTime End = 0.0;   // local time the session ended; 0.0 when not given
    // End minus Begin in calendar seconds, from the log's own time stamps: the real elapsed
    // time, also across daylight-saving changes. Meaningful only when both times are set.
    std::int64_t ElapsedSeconds = 0;
    std::int32_t ActiveSeconds = 0;
    std::int32_t TypedCharacters = 0;
    std::int32_t ExecutedCommands = 0;
    // The session's labels: its combination's id in the label table of the log or reading that
    // holds it (TStatLog::Labels()); kNoLabels for a line without labels. In the padding the
    // record had anyway, so a record stays 40 bytes.
    TLabelComboId LabelCombo = kNoLabels;

    TStatSessionDesc() = default;
    // Reads a session line: up to five comma-separated tokens split as strtok does (empty
    // fields are skipped) and read as atol does ("12abc" is 12). A token whose value does not
    // fit its field leaves the record invalid. A null text gives an all-zero record.
    explicit TStatSessionDesc(const char* line);
    // The same for a text that need not be NUL-terminated; reading stops at a NUL.
    explicit TStatSessionDesc(std::string_view line);

    // Both times set and End not before Begin (in calendar seconds).
    bool IsValid() const { return Begin != 0.0 && End != 0.0 && ElapsedSeconds >= 0; }
};

static_assert(sizeof(TStatSessionDesc) == 40, "the store's memory per session counts on it");

// The length of a session in whole seconds.
inline std::int64_t SessionSeconds(const TStatSessionDesc& session) {
    return session.ElapsedSeconds;
}

} // namespace qel
