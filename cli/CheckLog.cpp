#include "cli/CheckLog.h"

#include "cli/LogReading.h"
#include "cli/TextEscape.h"
#include "cli/TextLanguage.h"
#include "cli/ToolMessages.h"
#include "platform/CoreTexts.h"
#include "report/StoreCountText.h"
#include "time/TextMarker.h"

#include <optional>

namespace qel {

namespace {

// What a warning line says before its reason: a label that was ignored leaves its session valid.
constexpr std::string_view kWarning = QEL_TRANSLATE_NOOP("SkipReason", "warning");

// Counts the sessions streamed; the check keeps none of them.
class TCountingSink final : public TSessionSink {
public:
    std::int64_t Count() const { return m_count; }

    void Consume(std::size_t, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        m_count += static_cast<std::int64_t>(sessions.size());
    }

private:
    std::int64_t m_count = 0;
};

} // namespace

TExitCode RunCheck(const std::string& logPath, const std::string& sessionLine, TOutput& out,
                   std::FILE* err, const TTranslations* translations) {
    std::int64_t skipped = 0;
    const auto writeLine = [&](std::uint64_t number, std::string_view reason, std::string_view text,
                               bool warning) {
        std::string& buffer = out.Buffer();
        buffer += number == 0 ? std::string("--session") : std::to_string(number);
        buffer += ": ";
        if (warning) {
            buffer += InLanguage(translations, "SkipReason", kWarning);
            buffer += ": ";
        }
        buffer += InLanguage(translations, "SkipReason", reason);
        buffer += ": ";
        AppendEscapedLine(buffer, text, kCheckTextLength);
        buffer += '\n';
        out.Flush();
    };
    const TSkippedLineSink onSkipped = [&](const TSkippedLine& line) {
        ++skipped;
        writeLine(line.Number, line.Reason, line.Text, false);
    };
    const TIgnoredLabelSink onIgnoredLabel = [&](const TIgnoredLabelLine& line) {
        writeLine(line.Number, LabelFaultText(line.Label.Fault), line.Label.Token, true);
    };
    // The labels are read, so that the ones ignored are told; the table itself is not kept.
    TLabelTable labels;
    TCountingSink sessions;
    const TLoadStatus status =
        StreamLog(logPath, sessionLine, sessions, {},
                  {.Labels = &labels, .OnSkipped = &onSkipped, .OnIgnoredLabel = &onIgnoredLabel});
    const TToolMessages messages(err, translations);
    // A log that was read says what it holds, even when that is no session.
    if (status == TLoadStatus::Loaded) {
        if (translations == nullptr)
            out << StoreCountText(sessions.Count(), skipped, true) << '\n';
        else
            out << TranslatedStoreCountText(TranslatorOf(*translations), sessions.Count(), skipped,
                                            true)
                       .toStdString()
                << '\n';
        if (!out.Finish()) {
            messages.Say(kCannotWriteOutput);
            return TExitCode::Failure;
        }
    }
    if (const std::optional<TExitCode> failure =
            FailedReading(status, sessions.Count(), logPath, messages))
        return *failure;
    return skipped == 0 ? TExitCode::Success : TExitCode::SkippedLines;
}

} // namespace qel
