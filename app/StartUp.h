// The program's start and end: single-instance check, command-line text, the session store
// beside the executable, the empty-log message, the window, exit code 0.
#pragma once

#include "app/MainForm.h"
#include "log/LogTexts.h"
#include "time/TextMarker.h"

#include <QMessageBox>
#include <cstddef>
#include <memory>
#include <string>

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

// The message for a store that cannot be used: error icon, OK only, no owner window.
std::unique_ptr<QMessageBox> CreateLoadFailureBox(TStoreCheck check);

// Runs the program; the result is the process's exit code, 0 in every case.
int RunQelStat(int argc, char** argv);

} // namespace qel
