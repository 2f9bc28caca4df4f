// The user's language for the core's composed texts: the Qt layer looks a marked text up in the
// programs' catalogs (platform/CoreCatalog.h), the core puts the figures into it. Without a
// catalog, or for English, the core's own English stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qel {

class TTextCatalog {
public:
    virtual ~TTextCatalog() = default;

    // The translation of source (marked with QEL_TRANSLATE_NOOP or, with plural forms,
    // QEL_TRANSLATE_N_NOOP in context), its placeholders %1, %2... left in place; for a text
    // with plural forms, the form for count. Nothing when the language has no translation.
    virtual std::optional<std::string> Translate(const char* context, const char* source,
                                                 std::optional<std::int64_t> count) const = 0;

protected:
    TTextCatalog() = default;
    TTextCatalog(const TTextCatalog&) = default;
    TTextCatalog& operator=(const TTextCatalog&) = default;
};

} // namespace qel
