// The core's composed texts (TTextCatalog) in the programs' catalogs: the report tool looks
// them up in its own TTranslations, the window in the catalogs installed in its application.
#pragma once

#include "report/TextCatalog.h"

namespace qel {

class TTranslations;

// Through the object's catalogs; it must outlive this one. English without them.
class TTranslationsCatalog final : public TTextCatalog {
public:
    explicit TTranslationsCatalog(const TTranslations& translations)
        : m_translations(translations) {}
    std::optional<std::string> Translate(const char* context, const char* source,
                                         std::optional<std::int64_t> count) const override;

private:
    const TTranslations& m_translations;
};

// Through the catalogs installed in the application (QCoreApplication::translate).
class TApplicationCatalog final : public TTextCatalog {
public:
    std::optional<std::string> Translate(const char* context, const char* source,
                                         std::optional<std::int64_t> count) const override;
};

} // namespace qel
