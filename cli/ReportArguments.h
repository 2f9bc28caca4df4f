// qelstat-report's command line while it is read: the options so far, and the language its
// faults are told in. The rows of the option table (cli/OptionTable.cpp) apply their values to
// it.
#pragma once

#include "cli/ReportOptions.h"
#include "options/OptionRow.h"
#include "report/TextCatalog.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

// A command-line name and the value it stands for.
template <typename T>
struct TNamed {
    std::string_view Name;
    T Value;
};

struct TReportArguments {
    TReportOptions Options{};
    const TTextCatalog* Catalog = nullptr; // English without

    // A text marked in context, in the user's language, %1, %2, ... filled in by args.
    std::string Text(const char* context, std::string_view text,
                     std::initializer_list<std::string_view> args = {}) const;
    // A refusal: text marked in "ReportUsage". The options and values in it stay as typed.
    TApplied Refuse(const char* text, std::initializer_list<std::string_view> args) const;
    // "unknown range 'x'": the option's name without its dashes says what was asked for.
    TApplied Unknown(const TGivenOption& option) const;
    // The value as a date of the form YYYY-MM-DD.
    TApplied Date(const TGivenOption& option, std::optional<DateTime>& date) const;
    // The value as WIDTHxHEIGHT in pixels.
    TApplied Size(const TGivenOption& option, int& width, int& height) const;

    // The value as one of names.
    template <typename T, std::size_t N>
    TApplied Named(const TGivenOption& option, const std::array<TNamed<T>, N>& names,
                   T& value) const {
        for (const TNamed<T>& entry : names) {
            if (entry.Name == option.Value) {
                value = entry.Value;
                return {};
            }
        }
        return Unknown(option);
    }
};

} // namespace qel
