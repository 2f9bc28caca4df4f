/*
 * Turns one typed option value into option fields, or into a refusal in the catalog's language.
 * The value checks hand their faults to Refuse, which fills the marked text through Text; a
 * default TApplied carries no refusal.
 */
#include "cli/ReportArguments.h"

#include "report/CatalogText.h"
#include "time/TextMarker.h"

namespace qel {

namespace {

// The usage errors' texts; the options and values in them stay as typed.
constexpr const char* kUsageContext = "ReportUsage";

} // namespace

std::string TReportArguments::Text(const char* context, std::string_view text,
                                   std::initializer_list<std::string_view> args) const {
    return InCatalog(Catalog, context, text, args);
}

TApplied TReportArguments::Refuse(const char* text,
                                  std::initializer_list<std::string_view> args) const {
    return {.Fault = Text(kUsageContext, text, args)};
}

TApplied TReportArguments::Unknown(const TGivenOption& option) const {
    // Cuts the two leading dashes, so "--range" is told as "range"; a name shorter than two
    // characters would make substr throw.
    return Refuse(QEL_TRANSLATE_NOOP("ReportUsage", "unknown %1 '%2'"),
                  {option.Name.substr(2), option.Value});
}

TApplied TReportArguments::Date(const TGivenOption& option, std::optional<DateTime>& date) const {
    // Stored before the test, so a refused value also clears a date set earlier.
    date = ParseIsoDate(option.Value);
    if (!date)
        return Refuse(
            QEL_TRANSLATE_NOOP("ReportUsage", "%1: '%2' is not a date of the form YYYY-MM-DD"),
            {option.Name, option.Value});
    return {};
}

TApplied TReportArguments::Size(const TGivenOption& option, int& width, int& height) const {
    const std::optional<TImageSize> size = ParseImageSize(option.Value);
    if (!size)
        return Refuse(
            QEL_TRANSLATE_NOOP("ReportUsage",
                               "%1: '%2' is not a size of the form WIDTHxHEIGHT in pixels"),
            {option.Name, option.Value});
    // Reached only when both numbers were read, so a refused size leaves width and height as they
    // were.
    width = size->Width;
    height = size->Height;
    return {};
}

} // namespace qel
