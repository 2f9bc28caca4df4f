#include "platform/CoreCatalog.h"

#include "platform/Translations.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <climits>

namespace qel {

namespace {

// The plural form of a count beyond int is the one of a large int.
int Chooser(std::optional<std::int64_t> count) {
    return count ? static_cast<int>(std::clamp<std::int64_t>(*count, 0, INT_MAX)) : -1;
}

// A text that came back as its source has no translation: the core's English stands, with its
// own plural forms.
std::optional<std::string> Translated(const QString& text, const char* source) {
    if (text == QString::fromUtf8(source))
        return std::nullopt;
    return text.toStdString();
}

} // namespace

std::optional<std::string>
TTranslationsCatalog::Translate(const char* context, const char* source,
                                std::optional<std::int64_t> count) const {
    if (m_translations.Language().empty())
        return std::nullopt;
    return Translated(m_translations.Translate(context, source, nullptr, Chooser(count)), source);
}

std::optional<std::string> TApplicationCatalog::Translate(const char* context, const char* source,
                                                          std::optional<std::int64_t> count) const {
    return Translated(QCoreApplication::translate(context, source, nullptr, Chooser(count)),
                      source);
}

} // namespace qel
