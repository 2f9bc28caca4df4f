// Loading the image module: where it is looked for, and what is refused.
#include "chartview/ImageModuleClient.h"

#include "ToolRunner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace qel {
namespace {

namespace fs = std::filesystem;

TEST(ImageModuleClientTest, LooksBesideTheProgramThenAtTheInstalledPlace) {
    // Beside the program means the same directory with the module's file name appended.
    EXPECT_EQ(ImageModuleBesideProgram("/opt/q/bin"), "/opt/q/bin/qelstat-report-images.so");
    const std::string installed = InstalledImageModule("/opt/q/bin");
    // The installed place is worked out from the program's directory, so a tree moved as a whole
    // still finds its module. The directories between prefix and suffix are left open.
    EXPECT_TRUE(installed.starts_with("/opt/q/")) << installed;
    EXPECT_TRUE(installed.ends_with("/qelstat/qelstat-report-images.so")) << installed;
    // The step up from bin has to be resolved in the path and not left in it as "..".
    EXPECT_EQ(installed.find(".."), std::string::npos) << installed;
}

TEST(ImageModuleClientTest, RefusesAModuleOfAnotherVersion) {
    const test::TScratchDir dir;
    // The copy takes the name the client looks for, otherwise the module would not be found and
    // its version never compared.
    fs::copy_file(QELSTAT_OTHER_VERSION_MODULE, dir.Path() / kChartImageModule);
    qelstat_image_chart chart{};
    const TImageResult result = WriteChartImage(chart, dir.Path().string());
    EXPECT_EQ(result.Status, TImageStatus::OtherVersion);
    // The number reported is the one the module gives, here one above the client's own.
    EXPECT_EQ(result.Number, QELSTAT_IMAGE_ABI_VERSION + 1);
    EXPECT_EQ(result.Module, (dir.Path() / kChartImageModule).string());
}

TEST(ImageModuleClientTest, NamesTheModuleItCannotLoad) {
    const test::TScratchDir dir;
    // The file exists under the right name but is no shared library, so it is the loading that
    // fails and not the search.
    test::WriteFile(dir.Path() / kChartImageModule, "not a library");
    qelstat_image_chart chart{};
    const TImageResult result = WriteChartImage(chart, dir.Path().string());
    EXPECT_EQ(result.Status, TImageStatus::CannotLoad);
    EXPECT_EQ(result.Module, (dir.Path() / kChartImageModule).string());
    EXPECT_FALSE(result.Detail.empty()); // the loader's reason
}

} // namespace
} // namespace qel
