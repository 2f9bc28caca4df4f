// The translations of the programs' texts for one language: the programs' own catalog, built
// from translations/*.ts and embedded in the programs (":/i18n/qelstat_XX.qm"), and Qt's own
// (qtbase_XX.qm from Qt's translations folder), so that standard dialogs and buttons match.
#pragma once

#include "platform/MessageLanguage.h"

#include <QString>
#include <memory>
#include <string>
#include <string_view>

class QCoreApplication;
class QTranslator;

namespace qel {

// Whether Qt's own catalog is loaded too: a program without dialogs does without it.
enum class TQtCatalog { Load, Skip };

class TTranslations {
public:
    // English: nothing to load, every text is its source text.
    TTranslations();
    // The catalogs of language ("de", "fr"); "" or a language without a catalog is English.
    explicit TTranslations(const std::string& language, TQtCatalog qtCatalog = TQtCatalog::Load);
    TTranslations(TTranslations&&) noexcept;
    TTranslations& operator=(TTranslations&&) noexcept;
    ~TTranslations();

    // The catalogs of the language that the process's locale settings choose.
    static TTranslations ForProcess(TQtCatalog qtCatalog = TQtCatalog::Load);

    // "" for English, even when a catalog was asked for and not found.
    const std::string& Language() const { return m_language; }

    // The translation of source (UTF-8) in context, or source itself when there is none. With
    // n >= 0 the plural form for n is chosen and "%n" replaced by n, as QObject::tr does.
    // Works without an application object, for the report tool.
    QString Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const;
    // The same for a text of the core (marked with QEL_TRANSLATE_NOOP), as UTF-8.
    std::string TranslateUtf8(const char* context, std::string_view source) const;

    // Installs the catalogs in the application, for tr(), the forms' retranslateUi and Qt's
    // own dialogs. They stay installed while this object lives.
    void Install() const;

private:
    std::string m_language;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

// A text of the core (marked with QEL_TRANSLATE_NOOP) translated by the catalogs installed in
// the application, as the window shows it; the text itself without them.
QString TranslateCore(const char* context, std::string_view text);

} // namespace qel
