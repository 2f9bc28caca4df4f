#include "cli/ToolMessages.h"

#include "cli/LogReading.h"
#include "cli/TextLanguage.h"

namespace qel {

namespace {

constexpr std::string_view kProgramPrefix = "qelstat-report: ";

} // namespace

std::string TToolMessages::InLanguage(const TToolText& text) const {
    return qel::InLanguage(m_translations, text.Context, text.Text);
}

std::string TToolMessages::Line(const TToolText& text, std::string_view detail) const {
    std::string line(kProgramPrefix);
    std::string translated = InLanguage(text);
    if (const std::size_t at = translated.find("%1"); at != std::string::npos)
        translated.replace(at, 2, detail);
    line += translated;
    return line;
}

std::string TToolMessages::LogLine(std::string_view logPath, const TToolText& text) const {
    std::string line(kProgramPrefix);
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

void TToolMessages::SayAsIs(std::string_view text) const {
    std::string line(kProgramPrefix);
    line += text;
    Write(line);
}

void TToolMessages::Write(const std::string& line) const {
    std::fprintf(m_err, "%s\n", line.c_str());
}

} // namespace qel
