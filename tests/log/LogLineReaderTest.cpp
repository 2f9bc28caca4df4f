#include "log/LogLineReader.h"

#include "log/StatLog.h"
#include "tests/log/TempFile.h"
#include "tools/LogGenerator.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace qel {
namespace {

using test::TempFolder;

// The lines by the rule itself: split at line feeds, each cut to the longest line.
std::vector<std::string> PlainSplit(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        const std::size_t stop = lf == std::string::npos ? text.size() : lf;
        lines.push_back(text.substr(start, std::min(stop - start, TStatLog::kMaxLineLength)));
        start = stop + 1;
    }
    return lines;
}

std::vector<std::string> ReadAll(TLogLineReader& reader) {
    std::vector<std::string> lines;
    while (const std::optional<std::string_view> line = reader.Next())
        lines.emplace_back(*line);
    return lines;
}

std::string MixedText() {
    TGenLogOptions options;
    options.Lines = 3000;
    options.Seed = 5;
    options.Comments = 0.1;
    options.Invalid = 0.3; // many lines of 1,100 to 4,000 characters
    CompleteGenLogOptions(options);
    std::string text = GenerateLogText(options);
    // Lines of exactly the longest length and one more, with and without CR, and a long tail.
    const std::string longest(TStatLog::kMaxLineLength, '1');
    text += longest + "\n" + longest + "2\n" + longest + "\r\n\n\n" + std::string(5000, 'x');
    return text;
}

class LogLineReaderChunkTest : public testing::TestWithParam<std::size_t> {};

// Chunk sizes that put line feeds, long lines and the final line at every place in a chunk.
TEST_P(LogLineReaderChunkTest, FileLinesEqualThePlainSplit) {
    const std::string text = MixedText();
    const TempFolder folder;
    const std::string path = folder.Write("stats.log", text);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    TLogLineReader reader(fd, GetParam());
    const std::vector<std::string> lines = ReadAll(reader);
    ::close(fd);
    EXPECT_EQ(lines, PlainSplit(text));
}

INSTANTIATE_TEST_SUITE_P(ChunkSizes, LogLineReaderChunkTest,
                         testing::Values(1, 2046, 2047, 2048, 3001, 65536,
                                         TLogLineReader::kDefaultChunkSize));

TEST(LogLineReaderTest, TextLinesEqualThePlainSplit) {
    const std::string text = MixedText();
    TLogLineReader reader(text);
    EXPECT_EQ(ReadAll(reader), PlainSplit(text));

    for (const std::string small : {"", "\n", "a", "a\n", "\n\nb"}) {
        TLogLineReader smallReader(small);
        EXPECT_EQ(ReadAll(smallReader), PlainSplit(small)) << "text '" << small << "'";
    }
}

} // namespace
} // namespace qel
