/*
 * Builds one-line messages and prints them to the stream given at construction. Each Say method
 * gets its text from the matching Line method and hands it to Write, which adds the line feed; a
 * caller that needs the text itself can take the line without printing it. The words pass through
 * the private InLanguage overloads, which supply m_translations. ImageLine picks its text by the
 * status of an image result and asks SystemReason why a write failed.
 */
#include "cli/ToolMessages.h"

#include "cli/LogReading.h"
#include "cli/TextLanguage.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace qel {

namespace {

constexpr std::string_view kProgramPrefix = "qelstat-report: ";

} // namespace

std::string TToolMessages::InLanguage(const TToolText& text) const {
    // The qualified name is needed: inside the class a plain InLanguage finds only the members,
    // which hide the namespace's functions.
    return qel::InLanguage(m_translations, text.Context, text.Text);
}

std::string TToolMessages::InLanguage(const TToolText& text,
                                      std::initializer_list<std::string_view> args) const {
    return qel::InLanguage(m_translations, text.Context, text.Text, args);
}

std::string TToolMessages::Line(const TToolText& text, std::string_view detail) const {
    std::string line(kProgramPrefix);
    line += InLanguage(text, {detail});
    return line;
}

std::string TToolMessages::LogLine(std::string_view logPath, const TToolText& text) const {
    std::string line(kProgramPrefix);
    // A path is appended as it is and never passes through the placeholder filling, so a "%1" in a
    // file name stays.
    line += logPath == kStandardInput ? InLanguage(kStandardInputName) : std::string(logPath);
    line += ": ";
    line += InLanguage(text);
    return line;
}

void TToolMessages::Say(const TToolText& text, std::string_view detail) const {
    Write(Line(text, detail));
}

void TToolMessages::SayAboutLog(std::string_view logPath, const TToolText& text) const {
    Write(LogLine(logPath, text));
}

std::string TToolMessages::SystemReason(int errorNumber) const {
    switch (errorNumber) {
    case ENOENT:
        return InLanguage(kNoSuchFolder);
    case ENOTDIR:
        return InLanguage(kNotAFolder);
    case EACCES:
    case EPERM:
        return InLanguage(kPermissionDenied);
    case EISDIR:
        return InLanguage(kIsAFolder);
    case EROFS:
        return InLanguage(kReadOnly);
    case ENOSPC:
    case EDQUOT:
        return InLanguage(kNoSpace);
    default:
        // The returned string is a copy, so a later strerror call that reuses the C library's
        // buffer cannot change it.
        return std::strerror(errorNumber);
    }
}

std::string TToolMessages::ImageLine(const TImageResult& result) const {
    const std::string needed = std::to_string(QELSTAT_IMAGE_ABI_VERSION);
    const std::string number = std::to_string(result.Number);
    std::string line(kProgramPrefix);
    switch (result.Status) {
    case TImageStatus::Written:
        // A written image has nothing to tell: the result is empty, without even the prefix.
        return {};
    case TImageStatus::CannotLoad:
        line += InLanguage(kImageCannotLoad, {result.Module, result.Detail});
        break;
    case TImageStatus::MissingEntry:
        line += InLanguage(kImageMissingEntry, {result.Module, result.Detail});
        break;
    case TImageStatus::OtherVersion:
        line += InLanguage(kImageOtherVersion, {result.Module, number, needed});
        break;
    case TImageStatus::UnknownType:
        line += InLanguage(kImageUnknownType, {result.Path});
        break;
    case TImageStatus::EmptySize:
        line += InLanguage(kImageEmptySize);
        break;
    case TImageStatus::TooLarge:
        // The arguments are views into these temporary strings, which live until the end of the
        // statement, after the text is filled and appended.
        line += InLanguage(kImageTooLarge,
                           {std::to_string(result.Width), std::to_string(result.Height)});
        break;
    case TImageStatus::CannotEncode:
        line += InLanguage(kImageCannotEncode, {result.Path});
        break;
    case TImageStatus::CannotWrite:
        line += InLanguage(kImageCannotWrite, {result.Path, SystemReason(result.SystemError)});
        break;
    case TImageStatus::NotGui:
        line += InLanguage(kImageNotGui);
        break;
    case TImageStatus::NoMemory:
        line += InLanguage(kImageNoMemory);
        break;
    case TImageStatus::Failed:
        line += InLanguage(kImageFailed, {result.Detail});
        break;
    case TImageStatus::NoChart:
    case TImageStatus::UnknownStatus:
        line += InLanguage(kChartCannotBeDrawn);
        break;
    }
    return line;
}

void TToolMessages::SayImageFailure(const TImageResult& result) const {
    Write(ImageLine(result));
}

void TToolMessages::Write(const std::string& line) const {
    // The line is an argument and not the format, so a percent sign in a path or a reason is
    // printed as it is.
    std::fprintf(m_err, "%s\n", line.c_str());
}

} // namespace qel
