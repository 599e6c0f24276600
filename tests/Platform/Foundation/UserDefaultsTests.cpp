#include "Platform/Foundation/ConfigDirectory.hpp"
#include "Platform/Foundation/FileUserDefaults.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Support/LogCapture.hpp"
#include "Support/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace orv {

// Readable failure messages.
void PrintTo(const PropertyListValue& value, std::ostream* out) {
    std::visit(
        [out](const auto& content) {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<T, std::string>) {
                *out << testing::PrintToString(content);
            } else if constexpr (std::is_same_v<T, PropertyListValue::Data>) {
                *out << "data" << testing::PrintToString(content);
            } else if constexpr (std::is_same_v<T, PropertyListValue::Array>) {
                *out << "[";
                for (const PropertyListValue& element : content) {
                    PrintTo(element, out);
                    *out << ", ";
                }
                *out << "]";
            } else if constexpr (std::is_same_v<T, PropertyListValue::Dictionary>) {
                *out << "{";
                for (const auto& [key, member] : content) {
                    *out << testing::PrintToString(key) << ": ";
                    PrintTo(member, out);
                    *out << ", ";
                }
                *out << "}";
            } else {
                *out << testing::PrintToString(content) << (std::is_same_v<T, double> ? " (double)" : "");
            }
        },
        value.storage());
}

namespace {

using namespace std::string_literals;
using Value = PropertyListValue;
using Array = PropertyListValue::Array;
using Data = PropertyListValue::Data;
using Dictionary = PropertyListValue::Dictionary;

constexpr const char* kDomain = "com.orvelandis.test";
constexpr const char* kFileName = "com.orvelandis.test.json";
constexpr const char* kAsideName = "com.orvelandis.test.json.unreadable-20261212T174700Z";

// 2026-12-12 17:47:00 UTC
std::chrono::system_clock::time_point fixedNow() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1797097620));
}

std::unique_ptr<FileUserDefaults> openDefaults(const std::filesystem::path& folder) {
    return std::make_unique<FileUserDefaults>(kDomain, folder, fixedNow);
}

// `depth` arrays around the number 1.
Value nested(int depth) {
    Value value = 1;
    for (int i = 0; i < depth; ++i) {
        value = Array{value};
    }
    return value;
}

std::string nestedJson(int depth) {
    return std::string(depth, '[') + "1" + std::string(depth, ']');
}

bool loggedError(const LogCapture& capture, std::string_view text) {
    for (const LogEntry& entry : capture.entries()) {
        if (entry.level == LogLevel::error && entry.subsystem == "com.orvelandis.menubar" &&
            entry.category == "user-defaults" && entry.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

Data allByteValues() {
    Data bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i));
    }
    return bytes;
}

// --- The contract every implementation keeps -------------------------------------------------------------

class UserDefaultsContract : public testing::TestWithParam<const char*> {
protected:
    std::unique_ptr<UserDefaults> make() {
        if (std::string_view(GetParam()) == "memory") {
            return std::make_unique<InMemoryUserDefaults>();
        }
        if (std::string_view(GetParam()) == "file, written later") {
            return std::make_unique<FileUserDefaults>(kDomain, folder_.path(), fixedNow, &queue_);
        }
        return openDefaults(folder_.path());
    }

private:
    TemporaryFolder folder_;
    ManualMainQueue queue_;
};

template <auto read>
std::optional<Value> readAs(const UserDefaults& defaults, std::string_view key) {
    if (auto value = (defaults.*read)(key)) {
        return Value(*value);
    }
    return std::nullopt;
}

TEST_P(UserDefaultsContract, EachTypedReadSeesOnlyItsOwnType) {
    // One value per type, in the same order as the readers below.
    const Value values[] = {true, 1, 1.0, "1", Data{1}, Array{1}, Dictionary{{"1", 1}}};
    using Reader = std::optional<Value> (*)(const UserDefaults&, std::string_view);
    const Reader readers[] = {
        readAs<&UserDefaults::boolValue>,  readAs<&UserDefaults::integer>, readAs<&UserDefaults::doubleValue>,
        readAs<&UserDefaults::string>,     readAs<&UserDefaults::data>,    readAs<&UserDefaults::array>,
        readAs<&UserDefaults::dictionary>,
    };
    auto defaults = make();
    for (const Reader reader : readers) {
        EXPECT_FALSE(reader(*defaults, "key").has_value());
    }
    for (std::size_t v = 0; v < std::size(values); ++v) {
        defaults->set("key", values[v]);
        for (std::size_t r = 0; r < std::size(readers); ++r) {
            const std::optional<Value> read = readers[r](*defaults, "key");
            if (r == v) {
                EXPECT_EQ(read, values[v]) << "value " << v;
            } else {
                EXPECT_FALSE(read.has_value()) << "value " << v << " through reader " << r;
            }
        }
    }
}

TEST_P(UserDefaultsContract, PresenceFollowsSetAndRemove) {
    auto defaults = make();
    EXPECT_FALSE(defaults->contains("flag"));
    defaults->set("flag", false);  // a false, zero or empty value is still present
    defaults->set("other", "");
    EXPECT_TRUE(defaults->contains("flag"));
    EXPECT_EQ(defaults->object("flag"), Value(false));

    defaults->remove("flag");
    defaults->remove("never-set");
    EXPECT_FALSE(defaults->contains("flag"));
    EXPECT_FALSE(defaults->object("flag").has_value());
    EXPECT_EQ(defaults->string("other"), "");
}

TEST_P(UserDefaultsContract, ValuesNoStoredFormKeepsAreRefused) {
    struct Case {
        const char* name;
        std::string key;
        Value value;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"NaN", "key", nan},
        {"infinity", "key", -infinity},
        {"NaN in a dictionary in an array", "key", Array{Dictionary{{"x", nan}}}},
        {"invalid byte", "key", "\xFF"},
        {"overlong encoding", "key", "\xC0\xAF"},
        {"surrogate", "key", "\xED\xA0\x80"},
        {"past U+10FFFF", "key", "\xF4\x90\x80\x80"},
        {"truncated sequence", "key", "\xD0"},
        {"dictionary key not UTF-8", "key", Dictionary{{"\xFF", 1}}},
        {"too deep", "key", nested(kPropertyListMaximumDepth + 1)},
        {"key not UTF-8", "\xFF", 1},
    };
    auto defaults = make();
    for (const Case& c : cases) {
        LogCapture capture;
        defaults->set("key", "kept");
        defaults->set(c.key, c.value);
        EXPECT_EQ(defaults->string("key"), "kept") << c.name;
        EXPECT_FALSE(defaults->contains("\xFF")) << c.name;
        EXPECT_TRUE(loggedError(capture, "refused")) << c.name;
    }
    // The limits reject only what they must.
    defaults->set("key", Array{"Ёж 😀", nested(kPropertyListMaximumDepth - 1)});
    EXPECT_EQ(defaults->object("key"), Value(Array{"Ёж 😀", nested(kPropertyListMaximumDepth - 1)}));
}

// Caches made from a value trust it while the count stands still, so every change must move it; one made from a
// single key's value trusts that key's own count, which changes of other keys leave alone.
TEST_P(UserDefaultsContract, EveryChangeMovesTheChangeCountAndNothingElseDoes) {
    struct Step {
        const char* name;
        void (*act)(UserDefaults&);
        bool moves;
        bool movesTheKeysCount;
    };
    const Step steps[] = {
        {"a new key", [](UserDefaults& d) { d.set("key", 1); }, true, true},
        {"the same value again", [](UserDefaults& d) { d.set("key", 1); }, false, false},
        {"the same number as a double", [](UserDefaults& d) { d.set("key", 1.0); }, true, true},
        {"another key", [](UserDefaults& d) { d.set("other", 1); }, true, false},
        {"reads", [](UserDefaults& d) { (void)d.object("key"), (void)d.integer("key"), (void)d.contains("key"); },
         false, false},
        {"a refused value", [](UserDefaults& d) { d.set("key", std::numeric_limits<double>::quiet_NaN()); }, false,
         false},
        {"removing the key", [](UserDefaults& d) { d.remove("key"); }, true, true},
        {"removing a missing key", [](UserDefaults& d) { d.remove("key"); }, false, false},
    };
    auto defaults = make();
    LogCapture capture;
    EXPECT_EQ(defaults->changeCount("key"), 0u);
    for (const Step& step : steps) {
        const std::optional<std::uint64_t> before = defaults->changeCount();
        const std::optional<std::uint64_t> keyBefore = defaults->changeCount("key");
        ASSERT_TRUE(before.has_value());
        ASSERT_TRUE(keyBefore.has_value());
        step.act(*defaults);
        EXPECT_EQ(defaults->changeCount() != before, step.moves) << step.name;
        EXPECT_EQ(defaults->changeCount("key") != keyBefore, step.movesTheKeysCount) << step.name;
        if (step.movesTheKeysCount) {
            EXPECT_EQ(defaults->changeCount("key"), defaults->changeCount()) << step.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Implementations, UserDefaultsContract,
                         testing::Values("memory", "file", "file, written later"));

// --- File-backed defaults --------------------------------------------------------------------------------

class FileUserDefaultsTest : public testing::Test {
protected:
    std::filesystem::path folder() const { return temporary_.path() / "orvelandis"; }
    std::filesystem::path file() const { return folder() / kFileName; }

    void writeFile(const std::string& bytes) const {
        std::filesystem::create_directories(folder());
        writeBytes(file(), bytes);
    }

    TemporaryFolder temporary_;
};

TEST_F(FileUserDefaultsTest, EveryKindOfValueSurvivesANewInstance) {
    const Dictionary values{
        {"true", true},
        {"false", false},
        {"zero", 0},
        {"int64 min", std::numeric_limits<std::int64_t>::min()},
        {"int64 max", std::numeric_limits<std::int64_t>::max()},
        {"one as double", 1.0},
        {"tenth", 0.1},
        {"large negative", -1.5e300},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min()},
        {"empty string", ""},
        {"cyrillic", "Съешь же ещё этих мягких французских булок — Ёё"},
        {"escapes", "quote \" backslash \\ tab \t nul \0 emoji 😀"s},
        {"empty data", Data{}},
        {"all bytes", allByteValues()},
        {"empty array", Array{}},
        {"empty dictionary", Dictionary{}},
        {"nested", Array{1, "two", Array{3.0, Dictionary{{"four", Data{4}}, {"five", Array{false}}}}}},
        {"deepest allowed", nested(kPropertyListMaximumDepth)},
        {"$data", "a top-level key is never a tag"},
        {"ключ", "значение"},
    };
    {
        auto writer = openDefaults(folder());
        for (const auto& [key, value] : values) {
            writer->set(key, value);
        }
    }
    auto reader = openDefaults(folder());
    for (const auto& [key, value] : values) {
        EXPECT_EQ(reader->object(key), value) << key;
    }
}

TEST_F(FileUserDefaultsTest, DictionariesThatLookLikeTagsRoundTrip) {
    const Value cases[] = {
        Dictionary{{"$data", "AAAA"}},
        Dictionary{{"$data", Data{1, 2}}},
        Dictionary{{"$dictionary", Dictionary{{"a", 1}}}},
        Dictionary{{"$dictionary", Dictionary{{"$data", "AA=="}}}},
        Dictionary{{"$other", 1}},
        Dictionary{{"$", true}},
        Dictionary{{"$data", "AA=="}, {"b", 1}},
        Array{Dictionary{{"$data", Dictionary{{"$data", Data{}}}}}},
    };
    {
        auto writer = openDefaults(folder());
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            writer->set(std::to_string(i), cases[i]);
        }
    }
    auto reader = openDefaults(folder());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(reader->object(std::to_string(i)), cases[i]) << i;
    }
}

TEST_F(FileUserDefaultsTest, ReadsFilesWrittenByHand) {
    struct Case {
        const char* json;
        Value expected;
    };
    const Case cases[] = {
        {R"({"k": 5})", 5},
        {R"({"k": -5})", -5},
        {R"({"k": 5.0})", 5.0},
        {R"({"k": 1e2})", 100.0},
        {R"({"k": 9223372036854775807})", std::numeric_limits<std::int64_t>::max()},
        {R"({"k": -9223372036854775808})", std::numeric_limits<std::int64_t>::min()},
        // Beyond int64: the nearest double, never a wrapped integer.
        {R"({"k": 9223372036854775808})", 9223372036854775808.0},
        {R"({"k": -9223372036854775809})", -9223372036854775808.0},
        {R"({"k": 18446744073709551616})", 18446744073709551616.0},
        {R"({"k": {"$data": "AAEC/w=="}})", Data{0, 1, 2, 255}},
        {R"({"k": {"$data": ""}})", Data{}},
        {R"({"k": {"$dictionary": {"$data": "AA=="}}})", Dictionary{{"$data", "AA=="}}},
        {R"({"k": {"$dictionary": {"a": 1}}})", Dictionary{{"a", 1}}},
        {R"({"k": {"$data": "AA==", "b": 1}})", Dictionary{{"$data", "AA=="}, {"b", 1}}},
        {"\xEF\xBB\xBF{\"k\": \"\\u0451\"}", "ё"},
    };
    for (const Case& c : cases) {
        writeFile(c.json);
        EXPECT_EQ(openDefaults(folder())->object("k"), c.expected) << c.json;
    }
}

TEST_F(FileUserDefaultsTest, UnreadableFileIsKeptAsideAndDefaultsStartEmpty) {
    const std::string cases[] = {
        "",
        "secret-marker",
        R"({"k": 1,)",
        R"(["secret-marker"])",
        R"("secret-marker")",
        R"(null)",
        R"({"k": 1e400})",
        "{\"k\": \"secret-marker \xFF\"}",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.substr(0, 60));
        TemporaryFolder scratch;
        const std::filesystem::path file = scratch.path() / kFileName;
        const std::filesystem::path aside = scratch.path() / kAsideName;
        writeBytes(file, bytes);

        LogCapture capture;
        auto defaults = std::make_unique<FileUserDefaults>(kDomain, scratch.path(), fixedNow);
        EXPECT_FALSE(defaults->contains("k"));
        EXPECT_FALSE(defaults->contains("secret-marker"));
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(readBytes(aside), bytes);
        EXPECT_TRUE(loggedError(capture, kAsideName));
        EXPECT_FALSE(capture.contains("secret-marker"));

        defaults->set("after", 1);
        EXPECT_EQ(readBytes(aside), bytes);
        EXPECT_EQ(FileUserDefaults(kDomain, scratch.path(), fixedNow).integer("after"), 1);
    }
}

TEST_F(FileUserDefaultsTest, KeysThatCannotBeReadAreDroppedAndTheOthersKept) {
    const std::string cases[] = {
        R"(null)",
        R"({"$data": "secret-marker!"})",
        R"({"$data": "AAE"})",
        R"({"$data": "AB=="})",
        R"({"$data": 5})",
        R"({"$unknown": "secret-marker"})",
        R"({"$dictionary": ["secret-marker"]})",
        R"([1, "secret-marker", null])",
        R"({"a": {"b": [{"$data": "secret-marker!"}]}})",
        R"({"$dictionary": {"a": {"$unknown": "secret-marker"}}})",
        nestedJson(kPropertyListMaximumDepth + 1),
        nestedJson(100000),
    };
    for (const std::string& bad : cases) {
        SCOPED_TRACE(bad.substr(0, 60));
        TemporaryFolder scratch;
        const std::filesystem::path file = scratch.path() / kFileName;
        const std::filesystem::path aside = scratch.path() / kAsideName;
        const std::string bytes = R"({"before": "kept", "bad-key": )" + bad + R"(, "zz": {"$data": "AQI="}})";
        writeBytes(file, bytes);

        LogCapture capture;
        auto defaults = std::make_unique<FileUserDefaults>(kDomain, scratch.path(), fixedNow);
        EXPECT_EQ(defaults->string("before"), "kept");
        EXPECT_EQ(defaults->data("zz"), (Data{1, 2}));
        EXPECT_FALSE(defaults->contains("bad-key"));
        EXPECT_EQ(readBytes(aside), bytes);
        EXPECT_TRUE(loggedError(capture, "bad-key"));
        EXPECT_TRUE(loggedError(capture, kAsideName));
        EXPECT_FALSE(capture.contains("secret-marker"));

        // Read again, the file no longer holds the bad key, so nothing more is kept aside.
        auto reader = std::make_unique<FileUserDefaults>(kDomain, scratch.path(), fixedNow);
        EXPECT_EQ(reader->string("before"), "kept");
        EXPECT_EQ(namesIn(scratch.path()), (std::set<std::string>{kFileName, kAsideName}));

        defaults->set("after", 1);
        reader = std::make_unique<FileUserDefaults>(kDomain, scratch.path(), fixedNow);
        EXPECT_EQ(reader->string("before"), "kept");
        EXPECT_EQ(reader->data("zz"), (Data{1, 2}));
        EXPECT_EQ(reader->integer("after"), 1);
        EXPECT_EQ(readBytes(aside), bytes);
    }
}

TEST_F(FileUserDefaultsTest, KeptAsideNamesNeverCollide) {
    const std::string contents[] = {"first", "second", "third"};
    for (const std::string& bytes : contents) {
        writeFile(bytes);
        openDefaults(folder());
    }
    EXPECT_EQ(readBytes(folder() / kAsideName), "first");
    EXPECT_EQ(readBytes(folder() / (std::string(kAsideName) + "-1")), "second");
    EXPECT_EQ(readBytes(folder() / (std::string(kAsideName) + "-2")), "third");
}

TEST_F(FileUserDefaultsTest, UnreadableFileThatCannotBeKeptAsideIsNeverOverwritten) {
    // Long enough that "<name>.unreadable-<stamp>" passes the 255-byte name limit while the file and its
    // temporary file still fit, so only the renaming aside fails.
    const std::string domain(236, 'd');
    {
        FileUserDefaults saves(domain, temporary_.path() / "elsewhere", fixedNow);
        saves.set("k", 1);
        ASSERT_EQ(FileUserDefaults(domain, temporary_.path() / "elsewhere", fixedNow).integer("k"), 1);
    }
    std::filesystem::create_directories(folder());
    struct Case {
        const char* contents;
        std::optional<std::int64_t> readable;
    };
    const Case cases[] = {
        {"not json", std::nullopt},
        {R"({"k": 1, "bad": null})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        writeBytes(folder() / (domain + ".json"), c.contents);

        LogCapture capture;
        FileUserDefaults defaults(domain, folder(), fixedNow);
        EXPECT_EQ(defaults.integer("k"), c.readable);
        defaults.set("k", 2);
        EXPECT_EQ(defaults.integer("k"), 2);
        EXPECT_EQ(readBytes(folder() / (domain + ".json")), c.contents);
        EXPECT_EQ(namesIn(folder()), std::set<std::string>{domain + ".json"});
        EXPECT_TRUE(loggedError(capture, "cannot be kept aside"));
    }
}

TEST_F(FileUserDefaultsTest, FileThatCannotBeReadIsLeftAlone) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& file);
        std::filesystem::file_type type;
    };
    const Case cases[] = {
        {"folder", [](const auto& file) { std::filesystem::create_directories(file / "inside"); },
         std::filesystem::file_type::directory},
        // Opening a FIFO for reading would wait for a writer forever.
        {"FIFO", [](const auto& file) { ::mkfifo(file.c_str(), 0600); }, std::filesystem::file_type::fifo},
    };
    for (const Case& c : cases) {
        TemporaryFolder scratch;
        const std::filesystem::path file = scratch.path() / kFileName;
        c.make(file);

        LogCapture capture;
        FileUserDefaults defaults(kDomain, scratch.path(), fixedNow);
        defaults.set("k", 1);
        EXPECT_EQ(defaults.integer("k"), 1) << c.name;
        EXPECT_EQ(namesIn(scratch.path()), std::set<std::string>{kFileName}) << c.name;
        EXPECT_EQ(std::filesystem::status(file).type(), c.type) << c.name;
        EXPECT_TRUE(loggedError(capture, "cannot read")) << c.name;
    }
}

TEST_F(FileUserDefaultsTest, FailedWriteKeepsValuesAndTheNextWriteSavesThemAll) {
    auto defaults = openDefaults(folder());
    defaults->set("a", 1);

    // A plain file where the folder was makes every write fail.
    const std::filesystem::path moved = temporary_.path() / "moved";
    std::filesystem::rename(folder(), moved);
    writeBytes(folder(), "");
    {
        LogCapture capture;
        defaults->set("b", 2);
        defaults->remove("a");
        EXPECT_EQ(defaults->integer("b"), 2);
        EXPECT_FALSE(defaults->contains("a"));
        EXPECT_TRUE(loggedError(capture, "cannot save"));
    }

    std::filesystem::remove(folder());
    std::filesystem::rename(moved, folder());
    defaults->set("c", 3);
    auto reader = openDefaults(folder());
    EXPECT_FALSE(reader->contains("a"));
    EXPECT_EQ(reader->integer("b"), 2);
    EXPECT_EQ(reader->integer("c"), 3);
}

// --- Writes on a later turn -------------------------------------------------------------------------------

class QueuedFileUserDefaultsTest : public FileUserDefaultsTest {
protected:
    std::unique_ptr<FileUserDefaults> openQueued() {
        return std::make_unique<FileUserDefaults>(kDomain, folder(), fixedNow, &queue_);
    }
    std::optional<Value> onDisk(std::string_view key) const { return openDefaults(folder())->object(key); }

    ManualMainQueue queue_;
};

TEST_F(QueuedFileUserDefaultsTest, ABurstOfChangesIsOneWriteOnTheNextTurn) {
    auto defaults = openQueued();
    defaults->set("a", 1);
    defaults->set("b", 2);
    defaults->set("a", 3);
    defaults->remove("b");
    EXPECT_EQ(defaults->integer("a"), 3);
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(queue_.pendingCount(), 1u);

    EXPECT_EQ(queue_.drain(), 1u);
    defaults->waitForWrites();
    EXPECT_EQ(onDisk("a"), Value(3));
    EXPECT_FALSE(onDisk("b").has_value());

    // Removing what is not there changes nothing, so nothing is written.
    defaults->remove("b");
    EXPECT_EQ(queue_.pendingCount(), 0u);
    defaults->set("b", 4);
    EXPECT_EQ(queue_.drain(), 1u);
    defaults->waitForWrites();
    EXPECT_EQ(onDisk("b"), Value(4));

    // Nor does setting the value a key already holds.
    defaults->set("b", 4);
    EXPECT_EQ(queue_.pendingCount(), 0u);
}

TEST_F(QueuedFileUserDefaultsTest, FlushAndTheDestructorWriteWithoutWaitingForTheQueue) {
    auto defaults = openQueued();
    defaults->set("a", 1);
    defaults->flush();
    EXPECT_EQ(onDisk("a"), Value(1));

    defaults->set("b", 2);
    defaults.reset();
    EXPECT_EQ(onDisk("b"), Value(2));
    // The write that was due finds the defaults gone and does nothing.
    EXPECT_EQ(queue_.drain(), 1u);
    EXPECT_EQ(onDisk("b"), Value(2));
}

TEST_F(QueuedFileUserDefaultsTest, AFailedWriteStaysUnsavedUntilAFlushSucceeds) {
    auto defaults = openQueued();
    const std::filesystem::path moved = temporary_.path() / "moved";
    std::filesystem::create_directories(folder());
    std::filesystem::rename(folder(), moved);
    writeBytes(folder(), "");
    {
        LogCapture capture;
        defaults->set("a", 1);
        queue_.drain();
        defaults->waitForWrites();
        EXPECT_TRUE(loggedError(capture, "cannot save"));
    }
    std::filesystem::remove(folder());
    std::filesystem::rename(moved, folder());
    defaults->flush();
    EXPECT_EQ(onDisk("a"), Value(1));
}

TEST_F(FileUserDefaultsTest, FoldersAndFilesArePrivate) {
    const std::filesystem::path parent = temporary_.path() / "config";
    const std::filesystem::path created = parent / "orvelandis";
    auto defaults = std::make_unique<FileUserDefaults>(kDomain, created, fixedNow);
    EXPECT_EQ(permissionsOf(parent), 0700u);
    EXPECT_EQ(permissionsOf(created), 0700u);
    defaults->set("k", 1);
    defaults->set("k", 2);
    EXPECT_EQ(permissionsOf(created / kFileName), 0600u);
    EXPECT_EQ(namesIn(created), std::set<std::string>{kFileName});  // no temporary files left behind

    for (const unsigned loose : {0755u, 0775u, 0711u, 0777u}) {
        std::filesystem::permissions(created, static_cast<std::filesystem::perms>(loose));
        openDefaults(created);
        EXPECT_EQ(permissionsOf(created), 0700u) << std::oct << loose;
    }
    // Only our own folder is tightened, not the one it sits in.
    std::filesystem::permissions(parent, static_cast<std::filesystem::perms>(0755));
    openDefaults(created);
    EXPECT_EQ(permissionsOf(parent), 0755u);
}

TEST_F(FileUserDefaultsTest, ConcurrentWritersLoseNothing) {
    auto defaults = openDefaults(folder());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&defaults, t] {
            for (int i = 0; i < 25; ++i) {
                defaults->set(std::to_string(t) + "-" + std::to_string(i), i);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    auto reader = openDefaults(folder());
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 25; ++i) {
            EXPECT_EQ(reader->integer(std::to_string(t) + "-" + std::to_string(i)), i);
        }
    }
}

TEST_F(FileUserDefaultsTest, DomainThatIsNotAPlainFileNameStaysInMemory) {
    for (const char* domain : {"", "../escape", "a/b", ".hidden", "two words", "/absolute"}) {
        LogCapture capture;
        FileUserDefaults defaults(domain, folder(), fixedNow);
        defaults.set("k", 1);
        EXPECT_EQ(defaults.integer("k"), 1) << domain;
        EXPECT_TRUE(namesIn(temporary_.path()).empty()) << domain;
        EXPECT_TRUE(loggedError(capture, "not a plain file name")) << domain;
    }
}

// --- Where the program's defaults live -------------------------------------------------------------------

// Sets HOME and the XDG folders for one test and puts the originals back.
class ConfigEnvironment : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            assign(name.c_str(), value ? value->c_str() : nullptr);
        }
    }

    static void assign(const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

    static std::filesystem::path passwordHome() { return ::getpwuid(::getuid())->pw_dir; }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ConfigEnvironment, FolderFollowsTheXdgRules) {
    struct Case {
        const char* configHome;  // null: unset
        const char* home;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"/xdg/config", "/home/user", "/xdg/config/orvelandis"},
        {nullptr, "/home/user", "/home/user/.config/orvelandis"},
        {"", "/home/user", "/home/user/.config/orvelandis"},
        {"relative/config", "/home/user", "/home/user/.config/orvelandis"},
        {nullptr, nullptr, passwordHome() / ".config/orvelandis"},
        {nullptr, "relative-home", passwordHome() / ".config/orvelandis"},
    };
    for (const Case& c : cases) {
        assign("XDG_CONFIG_HOME", c.configHome);
        assign("HOME", c.home);
        EXPECT_EQ(userDefaultsDirectory(), c.expected)
            << (c.configHome ? c.configHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

// Without a runtime folder of the session the program's lock goes beside the data it guards.
TEST_F(ConfigEnvironment, RuntimeFolderFallsBackToTheDataFolder) {
    struct Case {
        const char* runtime;  // null: unset
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"/run/user/1000", "/run/user/1000/orvelandis"},
        {nullptr, "/xdg/data/orvelandis"},
        {"", "/xdg/data/orvelandis"},
        {"relative/runtime", "/xdg/data/orvelandis"},
    };
    assign("XDG_DATA_HOME", "/xdg/data");
    for (const Case& c : cases) {
        assign("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(userRuntimeDirectory(), c.expected) << (c.runtime ? c.runtime : "(unset)");
    }
}

TEST_F(ConfigEnvironment, ProgramDefaultsAreSavedInTheConfigFolder) {
    TemporaryFolder configHome;
    assign("XDG_CONFIG_HOME", configHome.path().c_str());
    FileUserDefaults(kDomain).set("k", 1);
    EXPECT_EQ(permissionsOf(configHome.path() / "orvelandis" / kFileName), 0600u);
    EXPECT_EQ(FileUserDefaults(kDomain).integer("k"), 1);
}

}  // namespace
}  // namespace orv
