// The program's start and end: --version and --help, single-instance check, command-line text,
// the session store (beside the executable, or in the user's data folder), the empty-log
// message, the window, exit code 0.
#pragma once

#include "app/MainForm.h"
#include "log/LogTexts.h"
#include "time/TextMarker.h"

#include <QMessageBox>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

// The key of the single-instance rule and the X11 window class of the main window.
inline constexpr char kWindowClassName[] = "TQelStatMainForm";
// The titles of the program's message boxes, in the "MainWindow" context of the translations.
inline constexpr char kApplicationTitle[] =
    QEL_TRANSLATE_NOOP("MainWindow", "QEL Text Editor - Statistics");
inline constexpr char kLoadFailureCaption[] =
    QEL_TRANSLATE_NOOP("MainWindow", "QEL Text Editor Statistics Plug-in");

// The arguments after the program's name, joined with single spaces, cut after
// kCommandLineLength bytes: the text that may carry one more session line.
std::string MakeCommandLine(int argc, const char* const* argv);

// The message for a store that cannot be used: error icon, OK only, no owner window. A
// second line names the log that was tried, when there is one.
std::unique_ptr<QMessageBox> CreateLoadFailureBox(TStoreCheck check, std::string_view logPath);

// "--version" or "--help" as the only argument: prints the answer to out and gives the exit
// code, before any display is needed. Any other arguments are a session line: nullopt.
std::optional<int> RunInfoOption(int argc, const char* const* argv, std::FILE* out);

// Runs the program; the result is the process's exit code: 0, and 1 only for an answer to
// --version or --help that could not be written.
int RunQelStat(int argc, char** argv);

} // namespace qel
