/*
 * Looks up texts in two Qt catalogs of one language, the programs' own and Qt's. The constructor
 * loads them; without the programs' catalog the object stands for English, with an empty language
 * and both pointers null. Translate and TranslateUtf8 ask the programs' catalog directly, while
 * TranslateCore goes through the application and so depends on what Install has put there.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qel {

namespace {

// Where translations/CMakeLists.txt embeds the programs' catalogs.
constexpr char kProgramCatalogFolder[] = ":/i18n";
constexpr char kProgramCatalogPrefix[] = "qelstat_";

std::unique_ptr<QTranslator> LoadCatalog(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    return translator;
}

} // namespace

// Defaulted here and not in the header, where QTranslator is only declared: unique_ptr needs the
// complete type to delete it.
TTranslations::TTranslations() = default;
TTranslations::TTranslations(TTranslations&&) noexcept = default;
TTranslations& TTranslations::operator=(TTranslations&&) noexcept = default;
TTranslations::~TTranslations() = default;

TTranslations::TTranslations(const std::string& language, TQtCatalog qtCatalog) {
    if (language.empty())
        return;
    const QString code = QString::fromStdString(language);
    m_program = LoadCatalog(QLatin1String(kProgramCatalogPrefix) + code,
                            QLatin1String(kProgramCatalogFolder));
    if (!m_program)
        return; // a language the programs do not speak: all English, Qt's dialogs too
    m_language = language;
    // A failed load of Qt's catalog leaves m_qt null, which Install skips; the language and the
    // programs' texts still hold.
    if (qtCatalog == TQtCatalog::Load)
        m_qt = LoadCatalog(QStringLiteral("qtbase_") + code,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

TTranslations TTranslations::ForProcess(TQtCatalog qtCatalog) {
    return TTranslations(ChooseMessageLanguage(LanguageSettingsOfProcess()), qtCatalog);
}

QString TTranslations::Translate(const char* context, const char* source,
                                 const char* disambiguation, int n) const {
    QString text;
    if (m_program)
        text = m_program->translate(context, source, disambiguation, n);
    // An empty result counts as untranslated. The source text then takes the same "%n" step, so
    // "%n files" with n = 3 becomes "3 files" in English too.
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

std::string TTranslations::TranslateUtf8(const char* context, std::string_view source) const {
    if (!m_program)
        return std::string(source);
    return Translate(context, std::string(source).c_str()).toStdString();
}

void TTranslations::Install() const {
    // Qt asks the catalog installed last first; the programs' own texts come before Qt's.
    if (m_qt)
        QCoreApplication::installTranslator(m_qt.get());
    if (m_program)
        QCoreApplication::installTranslator(m_program.get());
}

QString TranslateCore(const char* context, std::string_view text) {
    return QCoreApplication::translate(context, std::string(text).c_str());
}

} // namespace qel
