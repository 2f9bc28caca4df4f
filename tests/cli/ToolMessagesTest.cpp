// The tool's words for what kept a chart image from being written: the image module and its
// loader give a code, and the tool tells it in the user's language, naming the file, the size or
// the module it is about.
#include "cli/ToolMessages.h"

#include "platform/Translations.h"

#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

// Compares the full lines TToolMessages makes for image failures and system errors with fixed
// text. Result fills in the path and the size whatever the status, so a test adds just the extra
// fields its own line quotes, such as a module or an error number. One test takes the statuses
// through ImageLine in English; the other asks SystemReason for the same error in three languages,
// then checks that such a reason lands inside a translated line.
TImageResult Result(TImageStatus status) {
    TImageResult result;
    result.Status = status;
    result.Path = "/home/a/chart.png";
    result.Width = 90000;
    result.Height = 500;
    return result;
}

TEST(ToolMessagesTest, ImageFailuresNameWhatTheyAreAbout) {
    struct TCase {
        TImageResult Result;
        std::string Line;
    };
    // The two loading failures quote different parts: a failed load gives the loader's own words
    // from Detail after the module, while a missing entry uses Detail as the name of what the
    // module lacks.
    TImageResult load = Result(TImageStatus::CannotLoad);
    load.Module = "/opt/q/qelstat-report-images.so";
    load.Detail = "file too short";
    TImageResult entry = Result(TImageStatus::MissingEntry);
    entry.Module = load.Module;
    entry.Detail = "qelstat_image_write";
    TImageResult version = Result(TImageStatus::OtherVersion);
    version.Module = load.Module;
    version.Number = 99;
    TImageResult write = Result(TImageStatus::CannotWrite);
    // ENOENT becomes the words after the colon, the same ones SystemReason gives for it in the
    // next test.
    write.SystemError = ENOENT;
    TImageResult failed = Result(TImageStatus::Failed);
    failed.Detail = "bad font";
    TImageResult unknown = Result(TImageStatus::UnknownStatus);
    // The number is set but must not show up: a status the tool does not know reads just like
    // NoChart.
    unknown.Number = 77;
    // Taken from the interface's own constant, so the expected line stays right when that version
    // is raised.
    const std::string needs = std::to_string(QELSTAT_IMAGE_ABI_VERSION);
    const std::vector<TCase> cases = {
        {Result(TImageStatus::Written), ""},
        {load, "cannot load the chart drawing (/opt/q/qelstat-report-images.so): file too short"},
        {entry, "cannot load the chart drawing: /opt/q/qelstat-report-images.so has no "
                "qelstat_image_write"},
        {version, "cannot load the chart drawing: /opt/q/qelstat-report-images.so has interface "
                  "version 99, this program needs " +
                      needs},
        {Result(TImageStatus::UnknownType),
         "cannot tell the image type of /home/a/chart.png: its name must end in .svg, .png or "
         ".pdf"},
        {Result(TImageStatus::EmptySize), "the chart size must be at least 1x1"},
        {Result(TImageStatus::TooLarge), "cannot draw a chart of 90000x500 pixels"},
        {Result(TImageStatus::CannotEncode), "cannot draw the chart into /home/a/chart.png"},
        {write, "cannot write /home/a/chart.png: the folder does not exist"},
        {Result(TImageStatus::NotGui), "chart images need a GUI application"},
        {Result(TImageStatus::NoMemory), "not enough memory to draw the chart"},
        {failed, "cannot draw the chart: bad font"},
        {Result(TImageStatus::NoChart), "this chart cannot be drawn"},
        {unknown, "this chart cannot be drawn"},
    };
    // Without translations the messages come out in English, which the expected lines rely on.
    const TToolMessages messages(stderr, nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        // Success has no message at all, so the program's name is put in front only when there is
        // a line; a bare "qelstat-report: " for Written would fail here.
        EXPECT_EQ(messages.ImageLine(c.Result), c.Line.empty() ? "" : "qelstat-report: " + c.Line);
    }
}

// The common reasons a file cannot be written are the tool's own words, in its language; the
// others are the C library's.
TEST(ToolMessagesTest, SystemReasonsReadInTheLanguage) {
    // Declared before the messages that take their addresses, and so destroyed after them.
    const TTranslations german("de", TQtCatalog::Skip);
    const TTranslations french("fr", TQtCatalog::Skip);
    const TToolMessages english(stderr, nullptr);
    const TToolMessages de(stderr, &german);
    const TToolMessages fr(stderr, &french);
    struct TCase {
        int Error;
        std::string English;
        std::string German;
        std::string French;
    };
    // EACCES and EPERM share one wording. EIO stands for the errors without words of the tool's
    // own: its text is the same in all three columns, because choosing German or French for the
    // messages does not change what the C library says.
    const std::vector<TCase> cases = {
        {ENOENT, "the folder does not exist", "der Ordner existiert nicht",
         "le dossier n'existe pas"},
        {EACCES, "permission denied", "keine Berechtigung", "permission refusée"},
        {EPERM, "permission denied", "keine Berechtigung", "permission refusée"},
        {ENOSPC, "no space left on the device", "kein Platz mehr auf dem Gerät",
         "plus de place sur le périphérique"},
        {EIO, "Input/output error", "Input/output error", "Input/output error"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.English);
        EXPECT_EQ(english.SystemReason(c.Error), c.English);
        EXPECT_EQ(de.SystemReason(c.Error), c.German);
        EXPECT_EQ(fr.SystemReason(c.Error), c.French);
    }
    // EROFS is not in the table above, so its reason is checked here, through the whole line. The
    // French line also keeps its space before the colon.
    TImageResult write = Result(TImageStatus::CannotWrite);
    write.SystemError = EROFS;
    EXPECT_EQ(de.ImageLine(write), "qelstat-report: /home/a/chart.png kann nicht geschrieben "
                                   "werden: das Dateisystem ist schreibgeschützt");
    EXPECT_EQ(fr.ImageLine(write), "qelstat-report: impossible d'écrire /home/a/chart.png : le "
                                   "système de fichiers est en lecture seule");
}

} // namespace
} // namespace qel
