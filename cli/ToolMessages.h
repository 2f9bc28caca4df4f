// The messages qelstat-report writes on standard error, in the language of its text output:
// "qelstat-report: TEXT", or "qelstat-report: LOG: TEXT" about the log it tried. (--help and
// the usage errors come from the option table.)
#pragma once

#include "log/LogTexts.h"
#include "time/TextMarker.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace qel {

class TTranslations;

// A message's text, marked for translation in its context.
struct TToolText {
    const char* Context;
    std::string_view Text;
};

inline constexpr char kToolMessages[] = "ToolMessages";
inline constexpr TToolText kCannotWriteOutput{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "cannot write the output")};
inline constexpr TToolText kOutOfMemory{kToolMessages,
                                        QEL_TRANSLATE_NOOP("ToolMessages", "out of memory")};
inline constexpr TToolText kOutOfMemoryReading{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "out of memory while reading the log")};
inline constexpr TToolText kChartCannotBeDrawn{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "this chart cannot be drawn")};
// %1: the system's reason.
inline constexpr TToolText kCannotKeepRows{
    kToolMessages,
    QEL_TRANSLATE_NOOP("ToolMessages", "cannot keep the table's rows of standard input: %1")};
// The log's name when it is read from standard input.
inline constexpr TToolText kStandardInputName{kToolMessages,
                                              QEL_TRANSLATE_NOOP("ToolMessages", "standard input")};
// The window's message about a log that cannot be read or holds no session.
inline constexpr TToolText kEmptyLog{"LogTexts", kEmptyLogMessage};

class TToolMessages {
public:
    // translations: the language of the text output; nullptr for English.
    TToolMessages(std::FILE* err, const TTranslations* translations)
        : m_err(err), m_translations(translations) {}

    // "qelstat-report: TEXT" with %1 in the text replaced by detail, without a line feed.
    std::string Line(const TToolText& text, std::string_view detail = {}) const;
    // "qelstat-report: LOG: TEXT", naming the log tried (logPath "-": standard input).
    std::string LogLine(std::string_view logPath, const TToolText& text) const;

    // Write the line to err.
    void Say(const TToolText& text, std::string_view detail = {}) const;
    void SayAboutLog(std::string_view logPath, const TToolText& text) const;
    // A text already in the language (a reason given by the image module).
    void SayAsIs(std::string_view text) const;

private:
    std::string InLanguage(const TToolText& text) const;
    void Write(const std::string& line) const;

    std::FILE* m_err;
    const TTranslations* m_translations;
};

} // namespace qel
