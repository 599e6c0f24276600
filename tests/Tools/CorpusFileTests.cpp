#include "Platform/Foundation/TemporaryFolder.hpp"
#include "tools/tuning-harness/CorpusFile.hpp"

#include <gtest/gtest.h>

namespace orv::tools {
namespace {

class CorpusFileTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& contents) {
        const std::filesystem::path file = folder.path() / "corpus.tsv";
        writeBytes(file, contents);
        return file;
    }

    TemporaryFolder folder;
};

TEST_F(CorpusFileTest, RefusesWhatHoldsNoCorpus) {
    const std::string file = (folder.path() / "corpus.tsv").string();
    struct Case {
        const char* name;
        std::optional<std::string> contents;  // none: the path is the folder itself or a device
        std::string path;
        std::string problem;
    };
    const Case cases[] = {
        {"a folder", std::nullopt, folder.path().string(), folder.path().string() + " is a folder, not a corpus file"},
        {"an empty device", std::nullopt, "/dev/null",
         "no entries in /dev/null (expected lines of raw<TAB>intended<TAB>en|ru<TAB>bundleID)"},
        {"a missing file", std::nullopt, file + ".missing", "cannot open " + file + ".missing"},
        {"comments and empty lines only", "# raw\tintended\n\n\r\n", file,
         "no entries in " + file + " (expected lines of raw<TAB>intended<TAB>en|ru<TAB>bundleID)"},
        {"three fields", "ghbdtn\tпривет\ten\tcom.example\nvbh\tмир\ten\n", file,
         file + ":2: expected raw<TAB>intended<TAB>en|ru<TAB>bundleID with a non-empty raw token"},
        {"unknown layout", "# header\nghbdtn\tпривет\tde\tcom.example\n", file,
         file + ":2: expected raw<TAB>intended<TAB>en|ru<TAB>bundleID with a non-empty raw token"},
        {"empty raw token", "\tпривет\ten\tcom.example\n", file,
         file + ":1: expected raw<TAB>intended<TAB>en|ru<TAB>bundleID with a non-empty raw token"},
    };
    for (const Case& c : cases) {
        if (c.contents) {
            write(*c.contents);
        }
        const CorpusReading reading = readCorpusFile(c.path);
        EXPECT_EQ(reading.problem, c.problem) << c.name;
        EXPECT_TRUE(reading.entries.empty()) << c.name;
    }
}

TEST_F(CorpusFileTest, ReadsEntriesSkippingCommentsAndCarriageReturns) {
    const CorpusReading reading =
        readCorpusFile(write("# raw\tintended\tinputLayout\tbundleID\r\n"
                             "ghbdtn\tпривет\ten\tcom.example.notes\r\n"
                             "\n"
                             "the\t\ten\tcom.example.notes\n"
                             "руддщ\thello\tru\t\n"));
    EXPECT_EQ(reading.problem, "");
    using Entry = TuningHarness::CorpusEntry;
    EXPECT_EQ(reading.entries, (std::vector<Entry>{{"ghbdtn", "привет", Layout::en, "com.example.notes"},
                                                   {"the", std::nullopt, Layout::en, "com.example.notes"},
                                                   {"руддщ", "hello", Layout::ru, ""}}));
}

}  // namespace
}  // namespace orv::tools
