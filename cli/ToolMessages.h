// The messages qelstat-report writes on standard error, in the language of its text output:
// "qelstat-report: TEXT", or "qelstat-report: LOG: TEXT" about the log it tried. (--help and
// the usage errors come from the option table.)
#pragma once

#include "chartview/ImageModuleClient.h"
#include "log/LogTexts.h"
#include "time/TextMarker.h"

#include <cstdio>
#include <initializer_list>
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

// Why a chart image was not written (ImageModuleClient.h). %1: the module's file; %2: the
// loader's reason, the entry it lacks, or the module's interface version; %3: the version
// this program needs.
inline constexpr TToolText kImageCannotLoad{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "cannot load the chart drawing (%1): %2")};
inline constexpr TToolText kImageMissingEntry{
    kToolMessages,
    QEL_TRANSLATE_NOOP("ToolMessages", "cannot load the chart drawing: %1 has no %2")};
inline constexpr TToolText kImageOtherVersion{
    kToolMessages,
    QEL_TRANSLATE_NOOP("ToolMessages", "cannot load the chart drawing: %1 has interface version "
                                       "%2, this program needs %3")};
// %1: the output file.
inline constexpr TToolText kImageUnknownType{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "cannot tell the image type of %1: its name "
                                                      "must end in .svg, .png or .pdf")};
inline constexpr TToolText kImageEmptySize{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "the chart size must be at least 1x1")};
// %1 and %2: the width and the height.
inline constexpr TToolText kImageTooLarge{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "cannot draw a chart of %1x%2 pixels")};
// %1: the output file.
inline constexpr TToolText kImageCannotEncode{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "cannot draw the chart into %1")};
// %1: the output file; %2: the system's reason.
inline constexpr TToolText kImageCannotWrite{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "cannot write %1: %2")};
inline constexpr TToolText kImageNotGui{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "chart images need a GUI application")};
inline constexpr TToolText kImageNoMemory{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "not enough memory to draw the chart")};
// %1: the reason as the library that failed gave it.
inline constexpr TToolText kImageFailed{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "cannot draw the chart: %1")};
// The system's reasons that a file cannot be written, the common ones; the others are told
// as the C library tells them.
inline constexpr TToolText kNoSuchFolder{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "the folder does not exist")};
inline constexpr TToolText kNotAFolder{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "a part of the path is not a folder")};
inline constexpr TToolText kPermissionDenied{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "permission denied")};
inline constexpr TToolText kIsAFolder{kToolMessages,
                                      QEL_TRANSLATE_NOOP("ToolMessages", "it is a folder")};
inline constexpr TToolText kReadOnly{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "the file system is read-only")};
inline constexpr TToolText kNoSpace{
    kToolMessages, QEL_TRANSLATE_NOOP("ToolMessages", "no space left on the device")};

class TToolMessages {
public:
    // translations: the language of the text output; nullptr for English.
    TToolMessages(std::FILE* err, const TTranslations* translations)
        : m_err(err), m_translations(translations) {}

    // "qelstat-report: TEXT" with %1 in the text replaced by detail, without a line feed.
    std::string Line(const TToolText& text, std::string_view detail = {}) const;
    // "qelstat-report: LOG: TEXT", naming the log tried (logPath "-": standard input).
    std::string LogLine(std::string_view logPath, const TToolText& text) const;

    // "qelstat-report: TEXT" telling why a chart image was not written.
    std::string ImageLine(const TImageResult& result) const;
    // The system's reason for an errno, in the language where it is a common one.
    std::string SystemReason(int errorNumber) const;

    // Write the line to err.
    void Say(const TToolText& text, std::string_view detail = {}) const;
    void SayAboutLog(std::string_view logPath, const TToolText& text) const;
    void SayImageFailure(const TImageResult& result) const;

private:
    std::string InLanguage(const TToolText& text) const;
    std::string InLanguage(const TToolText& text,
                           std::initializer_list<std::string_view> args) const;
    void Write(const std::string& line) const;

    std::FILE* m_err;
    const TTranslations* m_translations;
};

} // namespace qel
