#include "labels/LanguageScripts.h"

#include "report/JsonText.h"

#include <array>
#include <cstdio>

namespace qel {

namespace {

constexpr std::string_view kGenerated =
    "generated from labels/Languages.cpp by qelstat-docgen; do not edit";

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

// One number in a printf format of an escape.
std::string Formatted(const char* format, unsigned value) {
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, value);
    return buffer.data();
}

// A double-quoted Vim string: \x takes at most two hex digits, so it needs no end mark.
std::string VimString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"')
            out.append(1, '\\').append(1, c);
        else if (IsControl(byte))
            out += Formatted("\\x%02X", byte);
        else
            out += c;
    }
    return out + "\"";
}

// A Lua string: \ddd takes at most three digits, so three are always written.
std::string LuaString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"')
            out.append(1, '\\').append(1, c);
        else if (IsControl(byte))
            out += Formatted("\\%03u", byte);
        else
            out += c;
    }
    return out + "\"";
}

// A JSON string as every JSON output of the project writes it.
std::string JsonString(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

// The UTF-8 sequence at the start of text: its code point and length; none for a byte that
// starts no whole, shortest sequence.
struct TCodePoint {
    char32_t Value = 0;
    std::size_t Length = 0;
};
std::optional<TCodePoint> DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 0;
    char32_t value = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        value = lead & 0x1fU;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        value = lead & 0x0fU;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        value = lead & 0x07U;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xc0U) != 0x80)
            return std::nullopt;
        value = (value << 6U) | (byte & 0x3fU);
    }
    constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kLeast[length] || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return std::nullopt;
    return TCodePoint{value, length};
}

// An Emacs Lisp string in ASCII, so that the file reads the same in any coding system: other
// characters as \u or \U escapes (of fixed length), control bytes in octal (three digits).
std::string LispString(std::string_view text) {
    std::string out = "\"";
    while (!text.empty()) {
        const char c = text.front();
        const auto byte = static_cast<unsigned char>(c);
        const std::optional<TCodePoint> point =
            byte >= 0x80 ? DecodeUtf8(text) : std::optional<TCodePoint>();
        std::size_t used = 1;
        if (c == '\\' || c == '"') {
            out.append(1, '\\').append(1, c);
        } else if (point) {
            const auto value = static_cast<unsigned>(point->Value);
            out += value <= 0xffff ? Formatted("\\u%04X", value) : Formatted("\\U%08X", value);
            used = point->Length;
        } else if (IsControl(byte) || byte >= 0x80) {
            // A control byte, or a byte of no UTF-8 character, kept as it is.
            out += Formatted("\\%03o", byte);
        } else {
            out += c;
        }
        text.remove_prefix(used);
    }
    return out + "\"";
}

// An Emacs Lisp symbol: a character outside the symbol constituents is escaped, and so is the
// first one of a name that would read as a number.
std::string LispSymbol(std::string_view name) {
    constexpr std::string_view kPlain = "-+=*/_~!@$%^&:<>{}";
    constexpr std::string_view kNumeric = "0123456789+-.eE";
    std::string out;
    const bool numeric = name.find_first_not_of(kNumeric) == std::string_view::npos;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || byte >= 0x80 ||
                           kPlain.find(c) != std::string_view::npos;
        if (!plain || (i == 0 && numeric))
            out += '\\';
        out += c;
    }
    return out;
}

struct TScriptMaps {
    TLanguageMap Ids;
    TLanguageMap Extensions;
    TLanguageMap FileNames;
};

TScriptMaps MapsOf(std::span<const TLanguageRow> rows, TLanguageColumn idColumn) {
    return {MakeLanguageMap(rows, idColumn), MakeLanguageMap(rows, TLanguageColumn::Extension),
            MakeLanguageMap(rows, TLanguageColumn::FileName)};
}

std::string VimScript(std::span<const TLanguageRow> rows) {
    const TScriptMaps maps = MapsOf(rows, TLanguageColumn::VimFiletype);
    std::string out = "\" The languages of 'filetype' values, file names and extensions for the "
                      "qelstat recorder,\n\" ";
    out.append(kGenerated).append(".\n");
    out += R"(scriptencoding utf-8
if exists('s:table')
  finish
endif
let s:save_cpo = &cpoptions
set cpoptions&vim

let s:table = {
)";
    const auto dictionary = [&out](std::string_view key, const TLanguageMap& map) {
        out.append("      \\ '").append(key).append("': {\n");
        for (const auto& [word, name] : map)
            out.append("      \\   ")
                .append(VimString(word))
                .append(": ")
                .append(VimString(name))
                .append(",\n");
        out += "      \\ },\n";
    };
    dictionary("filetype", maps.Ids);
    dictionary("extension", maps.Extensions);
    dictionary("filename", maps.FileNames);
    out += R"(      \ }
lockvar! s:table

" The table, {'filetype': {id: name}, 'extension': {ext: name}, 'filename': {name: name}}:
" extensions in lower case without the dot, file names whole. It is locked: copy() it to change
" it.
function! qelstat#languages#table() abort
  return s:table
endfunction

let &cpoptions = s:save_cpo
unlet s:save_cpo
)";
    return out;
}

std::string LuaModule(std::span<const TLanguageRow> rows) {
    const TScriptMaps maps = MapsOf(rows, TLanguageColumn::VimFiletype);
    std::string out = "-- The languages of 'filetype' values, file names and extensions for the "
                      "qelstat recorder,\n-- ";
    out.append(kGenerated).append(".\n");
    out += "-- { filetype = { id = name }, extension = { ext = name }, filename = { name = name } "
           "}:\n-- extensions in lower case without the dot, file names whole.\nreturn {\n";
    const auto table = [&out](std::string_view key, const TLanguageMap& map) {
        out.append("  ").append(key).append(" = {\n");
        for (const auto& [word, name] : map)
            out.append("    [")
                .append(LuaString(word))
                .append("] = ")
                .append(LuaString(name))
                .append(",\n");
        out += "  },\n";
    };
    table("filetype", maps.Ids);
    table("extension", maps.Extensions);
    table("filename", maps.FileNames);
    out += "}\n";
    return out;
}

std::string LispLibrary(std::span<const TLanguageRow> rows) {
    const TScriptMaps maps = MapsOf(rows, TLanguageColumn::EmacsMode);
    std::string out =
        ";;; qelstat-languages.el --- Languages for qelstat  -*- lexical-binding: t -*-\n\n;; This "
        "file is ";
    out.append(kGenerated).append(".\n");
    out += R"(
;;; Commentary:

;; The names of languages, as GitHub's Linguist writes them, of major
;; modes, file name extensions and whole file names: the part for Emacs
;; of the one table that every recorder of qelstat shares.

;;; Code:

)";
    // The modes' pairs are made by cons: package-lint takes a quoted pair that begins with a
    // mode removed from Emacs (ada-mode) for a call of it.
    const auto alist = [&out](std::string_view name, const TLanguageMap& map, bool symbols,
                              std::string_view doc) {
        out.append("(defconst ").append(name).append(symbols ? "\n  (list " : "\n  '(");
        bool first = true;
        for (const auto& [word, language] : map) {
            out.append(first ? "" : symbols ? "\n        " : "\n    ");
            if (symbols)
                out.append("(cons '").append(LispSymbol(word)).append(" ");
            else
                out.append("(").append(LispString(word)).append(" . ");
            out.append(LispString(language)).append(")");
            first = false;
        }
        out.append(")\n  \"").append(doc).append("\")\n\n");
    };
    alist("qelstat-languages-by-mode", maps.Ids, true,
          "Major modes and the names of their languages.");
    alist("qelstat-languages-by-extension", maps.Extensions, false,
          "File name extensions, lower case without the dot, and their languages.");
    alist("qelstat-languages-by-filename", maps.FileNames, false,
          "Whole file names and their languages.");
    out += "(provide 'qelstat-languages)\n;;; qelstat-languages.el ends here\n";
    return out;
}

std::string JsonFile(std::span<const TLanguageRow> rows) {
    const TScriptMaps maps = MapsOf(rows, TLanguageColumn::VsCodeId);
    std::string out = "{\n";
    const auto object = [&out](std::string_view key, const TLanguageMap& map, bool last) {
        out.append("  \"").append(key).append("\": {");
        bool first = true;
        for (const auto& [word, name] : map) {
            out.append(first ? "\n    " : ",\n    ")
                .append(JsonString(word))
                .append(": ")
                .append(JsonString(name));
            first = false;
        }
        out.append(first ? "}" : "\n  }").append(last ? "\n" : ",\n");
    };
    object("languageId", maps.Ids, false);
    object("extension", maps.Extensions, false);
    object("filename", maps.FileNames, true);
    out += "}\n";
    return out;
}

} // namespace

std::optional<TLanguageScript> FindLanguageScript(std::string_view name) {
    if (name == "vim")
        return TLanguageScript::Vim;
    if (name == "nvim")
        return TLanguageScript::Nvim;
    if (name == "emacs")
        return TLanguageScript::Emacs;
    if (name == "json")
        return TLanguageScript::Json;
    return std::nullopt;
}

std::string WriteLanguageScript(TLanguageScript script, std::span<const TLanguageRow> rows) {
    switch (script) {
    case TLanguageScript::Vim:
        return VimScript(rows);
    case TLanguageScript::Nvim:
        return LuaModule(rows);
    case TLanguageScript::Emacs:
        return LispLibrary(rows);
    case TLanguageScript::Json:
        return JsonFile(rows);
    }
    return {};
}

} // namespace qel
