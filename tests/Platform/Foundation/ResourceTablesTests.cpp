#include "Platform/Foundation/StringsTable.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

namespace orv {
namespace {

std::vector<std::filesystem::path> shippedTables() {
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ORV_SOURCE_RESOURCES)) {
        if (entry.is_regular_file() && entry.path().extension() == ".strings") {
            tables.push_back(entry.path());
        }
    }
    return tables;
}

// A key written twice shows only its last text, wherever the other one was meant to appear.
TEST(ResourceTables, EveryShippedTableParsesWithOneEntryPerKey) {
    const std::vector<std::filesystem::path> tables = shippedTables();
    ASSERT_GE(tables.size(), 2u);
    for (const std::filesystem::path& file : tables) {
        const std::optional<StringsTable> table = StringsTable::parse(readBytes(file), file.string());
        ASSERT_TRUE(table) << file;
        EXPECT_EQ(table->repeatedKeys(), (std::set<std::string, std::less<>>{})) << file;
    }
}

}  // namespace
}  // namespace orv
