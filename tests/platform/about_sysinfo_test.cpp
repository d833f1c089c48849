// Finding the system information tool: the registry values, the file lookups, what is started.
#include "platform/sysinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace SysInfo;
using Bytes = std::vector<unsigned char>;

namespace {

// The whole string is copied, zero bytes inside it included, and сНулём adds one more at the end.
// So "ab\0" of length 3 with сНулём gives four bytes: a, b, 0, 0.
Bytes Текст(const std::string& s, bool сНулём) {
    Bytes b(s.begin(), s.end());
    if (сНулём) b.push_back(0);
    return b;
}

struct Значение {
    std::uint32_t type;
    Bytes data;
};

// A registry of keys by name, each a map of values; keeps a log of what was asked.
class FakeRegistry final : public Registry::Access {
  public:
    // The root is not part of the lookup; OpenKey only checks that it is LocalMachine. A key
    // absent here fails in OpenKey, while a key present without the value fails later, in
    // QueryValue, with a handle already open.
    std::map<std::string, std::map<std::string, Значение>> keys;
    std::vector<std::string> opened;  // key names, in order
    std::vector<std::string> queried; // value names, in order
    // Filled by OpenKey and emptied by CloseKey, so a test that finds it empty at the end knows
    // that every handle given out came back.
    std::set<Registry::Key> open;     // keys not yet closed
    // The throw comes after the query is logged and while the key is open, which puts the caller's
    // cleanup on the exception path to the test.
    bool throwOnQuery = false;
    std::uint32_t lastAccess = 0;
    std::size_t lastBufferSize = 0;
    bool lastBufferZero = false;

    // The name is logged before the lookup, so opened also holds keys that do not exist; the tests
    // read the search order from it. Handles only count up, so a closed one is never given out
    // again and a late use of it cannot pass for a new key.
    bool OpenKey(Registry::Root root, const std::string& name, std::uint32_t access,
                 Registry::Key& key) override {
        EXPECT_EQ(root, Registry::Root::LocalMachine);
        opened.push_back(name);
        lastAccess = access;
        auto it = keys.find(name);
        if (it == keys.end()) return false;
        key = next++;
        handles[key] = name;
        open.insert(key);
        return true;
    }
    bool QueryValue(Registry::Key key, const std::string& name, std::uint32_t& type,
                    std::span<unsigned char> buffer, std::uint32_t& size) override {
        EXPECT_TRUE(open.count(key));
        queried.push_back(name);
        lastBufferSize = buffer.size();
        // Looked at before any data is copied in, so it tells what the caller handed over, not
        // what the registry wrote.
        lastBufferZero = std::all_of(buffer.begin(), buffer.end(), [](auto c) { return c == 0; });
        EXPECT_EQ(size, buffer.size());
        if (throwOnQuery) throw std::runtime_error("registry layer failed");
        auto& values = keys[handles[key]];
        auto it = values.find(name);
        if (it == values.end()) return false;
        // Type and size are set even when the call then fails for length: 1025 bytes against a
        // buffer of 1024 give size 1025 and false. After a failure the size is therefore no count
        // of bytes in the buffer.
        type = it->second.type;
        size = static_cast<std::uint32_t>(it->second.data.size());
        // As the system does: too long a value gives its length and no data.
        if (it->second.data.size() > buffer.size()) return false;
        std::copy(it->second.data.begin(), it->second.data.end(), buffer.begin());
        return true;
    }
    // erase gives 1 only for a handle that is open, so closing a key twice, or closing one that
    // was never opened, fails the test.
    void CloseKey(Registry::Key key) override { EXPECT_EQ(open.erase(key), 1u); }

  private:
    Registry::Key next = 100;
    std::map<Registry::Key, std::string> handles;
};

class FakeFiles final : public FileLookup {
  public:
    // An executable also counts as a file, but not the other way round: a path only in files
    // exists and may not be run.
    std::set<std::string> files, executables;
    // Both questions go into one log, so a test can tell that a path was never touched, whichever
    // way it might have been asked about.
    std::vector<std::string> looked;
    bool IsFile(const std::string& path) override {
        looked.push_back(path);
        return files.count(path) || executables.count(path);
    }
    bool IsExecutable(const std::string& path) override {
        looked.push_back(path);
        return executables.count(path) > 0;
    }
};

struct Запуск {
    std::string program;
    std::vector<std::string> args;
    // Lets a test compare whole lists of starts, which checks program, arguments, order and number
    // at once.
    bool operator==(const Запуск&) const = default;
};

class FakeStarter final : public ProgramStarter {
  public:
    std::vector<Запуск> started;
    // When false, the attempt is still recorded, so a refused start can be told from one never
    // tried.
    bool succeeds = true;
    bool Start(const std::string& program, const std::vector<std::string>& args) override {
        started.push_back({program, args});
        return succeeds;
    }
};

// The two places are tried in this order. The first holds the program's command line in PATH, the
// second a folder in MSINFO, to which \MSINFO32.EXE is added.
const std::string Ключ1 = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string Ключ2 = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string Программа = "C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe";

// ---- GetKeyValue ----

struct СлучайЗначения {
    // Becomes part of the test's name, so it must be unique in its list and hold only letters,
    // digits and underscores.
    const char* name;
    std::uint32_t type;
    Bytes data;
    bool found;
    std::string keyVal; // starts as "old"
};

// GoogleTest finds this by the argument's type; without it a failing case would be printed as raw
// bytes.
void PrintTo(const СлучайЗначения& c, std::ostream* os) {
    *os << c.name;
}

class GetKeyValueTest : public ::testing::TestWithParam<СлучайЗначения> {};

// keyVal starts as "old" so that three outcomes can be told apart: replaced by the value, emptied
// because nothing was found, or left alone because the type is neither 1 nor 4.
TEST_P(GetKeyValueTest, ReadsTheValueAsTheRulesSay) {
    const auto& c = GetParam();
    FakeRegistry reg;
    reg.keys["K"]["V"] = {c.type, c.data};
    std::string keyVal = "old";
    EXPECT_EQ(GetKeyValue(reg, Registry::Root::LocalMachine, "K", "V", keyVal), c.found);
    EXPECT_EQ(keyVal, c.keyVal);
    EXPECT_EQ(reg.lastAccess, 0x2003Fu);
    EXPECT_EQ(reg.lastBufferSize, 1024u);
    EXPECT_TRUE(reg.lastBufferZero);
    EXPECT_TRUE(reg.open.empty()) << "the key is left open";
}

// One trailing zero byte is dropped, then the type decides. Text 1 keeps the rest: a, b, 0, 0
// becomes a, b, 0. Number 4 is written from the last byte to the first: 78 56 34 12 gives
// &h12345678, while 0F 00 00 00 is down to three bytes by then and gives &h00000F. 1024 bytes
// without a zero fill the buffer and are kept whole; one more counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetKeyValueTest,
    ::testing::Values(
        СлучайЗначения{"StringWithZeroLosesIt", 1, Текст("C:\\Tools", true), true, "C:\\Tools"},
        СлучайЗначения{"StringWithoutZeroIsWhole", 1, Текст("C:\\Tools", false), true, "C:\\Tools"},
        СлучайЗначения{"OnlyTheLastZeroGoes", 1, Текст(std::string("ab\0", 3), true), true,
                       std::string("ab\0", 3)},
        СлучайЗначения{"OneZeroByteIsEmptyText", 1, Bytes{0}, true, ""},
        СлучайЗначения{"FullBufferFits", 1, Bytes(1024, 'x'), true, std::string(1024, 'x')},
        СлучайЗначения{"OverTheBufferIsMissing", 1, Bytes(1025, 'x'), false, ""},
        СлучайЗначения{"DwordLastByteFirst", 4, Bytes{0x78, 0x56, 0x34, 0x12}, true, "&h12345678"},
        СлучайЗначения{"DwordTwoDigitsABytePaddedAndUpper", 4, Bytes{0x0A, 0xB0, 0x01, 0xFF}, true,
                       "&hFF01B00A"},
        // The trailing-zero rule runs before the type is looked at, numbers included.
        СлучайЗначения{"DwordHighZeroByteDropped", 4, Bytes{0x0F, 0x00, 0x00, 0x00}, true,
                       "&h00000F"},
        СлучайЗначения{"BinaryLeavesKeyVal", 3, Bytes{1, 2, 3}, true, "old"},
        СлучайЗначения{"ExpandStringLeavesKeyVal", 2, Текст("%WINDIR%", true), true, "old"}),
    [](const auto& случай) { return std::string(случай.param.name); });

// The first call fails on opening the key. The second opens it and fails on the value, so here
// there is a handle to close. keyVal is set to "old" again in between, since the first call has
// emptied it.
TEST(GetKeyValue, MissingKeyOrValueEmptiesKeyVal) {
    FakeRegistry reg;
    std::string keyVal = "old";
    EXPECT_FALSE(GetKeyValue(reg, Registry::Root::LocalMachine, "K", "V", keyVal));
    EXPECT_EQ(keyVal, "");

    reg.keys["K"]["Other"] = {1, Текст("x", true)};
    keyVal = "old";
    EXPECT_FALSE(GetKeyValue(reg, Registry::Root::LocalMachine, "K", "V", keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_TRUE(reg.open.empty());
}

// The query succeeds with size 0, so there is no last byte to test for zero. This is an exception
// and not a plain false, which lets StartSysInfo tell an empty value from a missing one.
TEST(GetKeyValue, EmptyDataClosesTheKeyAndRaises) {
    FakeRegistry reg;
    reg.keys["K"]["V"] = {1, {}};
    std::string keyVal = "old";
    EXPECT_THROW(GetKeyValue(reg, Registry::Root::LocalMachine, "K", "V", keyVal), KeyValueError);
    EXPECT_TRUE(reg.open.empty());
}

// ---- StartSysInfo ----

struct Стенд {
    FakeRegistry reg;
    FakeFiles files;
    FakeStarter starter;
    int messages = 0;
    // The lambda captures this, so a stand has to be used where it was built: a copy would go on
    // counting in the original's messages. The search path and the tool list start empty, which
    // leaves the registry as the only source until a test fills them.
    Services services{reg, files, starter, [this] { ++messages; }, "", {}};

    void Первое(Bytes data, std::uint32_t type = 1) { reg.keys[Ключ1]["PATH"] = {type, data}; }
    void Второе(Bytes data) { reg.keys[Ключ2]["MSINFO"] = {1, data}; }
    bool Искали(const std::string& path) const {
        return std::count(files.looked.begin(), files.looked.end(), path) > 0;
    }
    // Each run goes through here so that the check for open keys also covers the runs that end in
    // a message.
    void Запустить() {
        StartSysInfo(services);
        EXPECT_TRUE(reg.open.empty()) << "a key is left open";
    }
};

TEST(StartSysInfo, FirstValueStartsItsProgramAndReadsNothingElse) {
    Стенд s;
    s.Первое(Текст(Программа, true));
    s.Второе(Текст("C:\\Other", true));
    s.files.files = {Программа};
    s.Запустить();
    EXPECT_EQ(s.starter.started, (std::vector<Запуск>{{Программа, {}}}));
    EXPECT_EQ(s.reg.opened, std::vector<std::string>{Ключ1});
    EXPECT_FALSE(s.Искали("C:\\Other\\MSINFO32.EXE"));
    EXPECT_EQ(s.messages, 0);
}

// The second place holds a program that would start, yet it is not even opened: a first value that
// was read settles the search, whether or not its program exists.
TEST(StartSysInfo, FirstValueNamingNoProgramEndsInTheMessage) {
    Стенд s;
    s.Первое(Текст("C:\\Gone\\msinfo32.exe", true));
    s.Второе(Текст("C:\\Tools", true));
    s.files.files = {"C:\\Tools\\MSINFO32.EXE"};
    s.Запустить();
    EXPECT_TRUE(s.starter.started.empty());
    EXPECT_EQ(s.reg.opened, std::vector<std::string>{Ключ1});
    EXPECT_EQ(s.messages, 1);
}

TEST(StartSysInfo, SecondValueNeedsTheProgramInItsFolder) {
    Стенд s;
    s.Второе(Текст("C:\\Tools", true));
    s.Запустить();
    EXPECT_TRUE(s.Искали("C:\\Tools\\MSINFO32.EXE"));
    EXPECT_TRUE(s.starter.started.empty());
    EXPECT_EQ(s.messages, 1);

    // A fresh stand, so that the logs and the message count of the first run do not mix with this
    // one.
    Стенд t;
    t.Второе(Текст("C:\\Tools", false));
    t.files.files = {"C:\\Tools\\MSINFO32.EXE"};
    t.Запустить();
    EXPECT_EQ(t.reg.opened, (std::vector<std::string>{Ключ1, Ключ2}));
    EXPECT_EQ(t.starter.started, (std::vector<Запуск>{{"C:\\Tools\\MSINFO32.EXE", {}}}));
    EXPECT_EQ(t.messages, 0);
}

// GetKeyValue raises on the empty data, and that ends the search, whereas a missing first value
// would have led on to the second key.
TEST(StartSysInfo, EmptyFirstValueStopsTheSearch) {
    Стенд s;
    s.Первое({});
    s.Второе(Текст("C:\\Tools", true));
    s.files.files = {"C:\\Tools\\MSINFO32.EXE"};
    s.Запустить();
    EXPECT_EQ(s.reg.opened, std::vector<std::string>{Ключ1});
    EXPECT_TRUE(s.starter.started.empty());
    EXPECT_EQ(s.messages, 1);
}

TEST(StartSysInfo, EveryFailureOnTheWayEndsInOneMessage) {
    {
        Стенд nothing;
        nothing.Запустить();
        EXPECT_EQ(nothing.messages, 1);
    }
    {
        Стенд refuses;
        refuses.Первое(Текст(Программа, true));
        refuses.files.files = {Программа};
        // The program is found and started exactly once: a refusal leads to the message, not to
        // another try.
        refuses.starter.succeeds = false;
        refuses.Запустить();
        EXPECT_EQ(refuses.starter.started.size(), 1u);
        EXPECT_EQ(refuses.messages, 1);
    }
    {
        Стенд throws;
        throws.Первое(Текст(Программа, true));
        // An exception that is not a KeyValueError must not leave StartSysInfo either, and the key
        // open at that moment is still closed.
        throws.reg.throwOnQuery = true;
        throws.Запустить();
        EXPECT_EQ(throws.messages, 1);
    }
    {
        // A number where a path belongs is no program.
        Стенд number;
        number.Первое({1, 2, 3, 4}, 4);
        number.Запустить();
        EXPECT_TRUE(number.starter.started.empty());
        EXPECT_EQ(number.messages, 1);
    }
}

// Only blanks and quotes shape the arguments. The & arrives as an ordinary argument, and the words
// after it go to the same program instead of becoming a second command.
TEST(StartSysInfo, CommandLineIsSplitNotHandedToAShell) {
    Стенд s;
    s.Первое(Текст("\"" + Программа + "\" /report \"C:\\My Files\\r.txt\" & del x", true));
    s.files.files = {Программа};
    s.Запустить();
    EXPECT_EQ(
        s.starter.started,
        (std::vector<Запуск>{{Программа, {"/report", "C:\\My Files\\r.txt", "&", "del", "x"}}}));
}

TEST(StartSysInfo, LocalToolFromThePathWhenTheRegistryHasNone) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows starts only the tool its registry names: no search of the PATH";
#else
    Стенд s;
    // The empty entry before the first colon and the entry bin both depend on the current folder,
    // so they are passed over although bin/hardinfo could be run. Of the rest, hardinfo wins from
    // the last folder because it is first in localTools.
    s.services.searchPath = ":bin:/usr/local/bin:/usr/bin";
    s.services.localTools = {"hardinfo", "gnome-system-monitor"};
    s.files.executables = {"/usr/bin/hardinfo", "/usr/local/bin/gnome-system-monitor",
                           "bin/hardinfo"};
    s.Запустить();
    EXPECT_EQ(s.starter.started, (std::vector<Запуск>{{"/usr/bin/hardinfo", {}}}));
    EXPECT_EQ(s.messages, 0);
    for (const auto& path : s.files.looked)
        EXPECT_EQ(path.front(), '/') << "looked up a relative path: " << path;
#endif
}

TEST(StartSysInfo, NoLocalToolEndsInTheMessage) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows starts only the tool its registry names: no search of the PATH";
#else
    Стенд s;
    s.services.searchPath = "/usr/bin";
    s.services.localTools = {"hardinfo"};
    s.files.files = {"/usr/bin/hardinfo"}; // there, but not a program this user may run
    s.Запустить();
    EXPECT_TRUE(s.starter.started.empty());
    EXPECT_EQ(s.messages, 1);
#endif
}

// ---- SplitCommandLine ----

struct СлучайСтроки {
    const char* name;
    std::string text;
    std::optional<Запуск> expected;
};

void PrintTo(const СлучайСтроки& c, std::ostream* os) {
    *os << c.name;
}

class SplitCommandLineTest : public ::testing::TestWithParam<СлучайСтроки> {};

TEST_P(SplitCommandLineTest, FollowsTheRuntimeRules) {
    FakeFiles files;
    files.files = {"C:\\A B\\t.exe", "C:\\t.exe", "\\\\server\\share\\t.exe"};
    const auto line = SplitCommandLine(GetParam().text, files);
    const auto& expected = GetParam().expected;
    // Must stop the test here, since the lines below read both optionals.
    ASSERT_EQ(line.has_value(), expected.has_value());
    if (!line) return;
    EXPECT_EQ(line->program, expected->program);
    EXPECT_EQ(line->args, expected->args);
}

// Before a quote, each pair of backslashes gives one, and an odd one left over makes the quote
// literal: a\\\"b becomes a\"b, while in g\\"h i" the quote opens a quoted part and gives g\h i.
// Backslashes elsewhere stay, as in e\\f. The trimmed text is first tried whole as a file, which
// is why a path with blanks passes without quotes only when no arguments follow. The zero byte
// refuses the line even though the text before it names an existing file.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    ::testing::Values(
        СлучайСтроки{"UnquotedPathWithBlanksAsAWhole", "  C:\\A B\\t.exe ",
                     Запуск{"C:\\A B\\t.exe", {}}},
        СлучайСтроки{"UnquotedPathIsNotTriedPieceByPiece", "C:\\A B\\t.exe x", std::nullopt},
        СлучайСтроки{"QuotedProgramAndArguments", "\"C:\\A B\\t.exe\" x\ty",
                     Запуск{"C:\\A B\\t.exe", {"x", "y"}}},
        СлучайСтроки{"BackslashesAndQuotes",
                     "C:\\t.exe a\\\\\\\"b \"c d\" e\\\\f \"\" g\\\\\"h i\"",
                     Запуск{"C:\\t.exe", {"a\\\"b", "c d", "e\\\\f", "", "g\\h i"}}},
        СлучайСтроки{"DoubledQuoteInsideQuotes", "C:\\t.exe \"a \"\"b\"\" c\"",
                     Запуск{"C:\\t.exe", {"a \"b\" c"}}},
        СлучайСтроки{"NetworkPath", "\\\\server\\share\\t.exe",
                     Запуск{"\\\\server\\share\\t.exe", {}}},
        СлучайСтроки{"RelativeProgramRefused", "t.exe /x", std::nullopt},
        СлучайСтроки{"MissingProgramRefused", "C:\\none.exe", std::nullopt},
        СлучайСтроки{"ZeroByteRefused", std::string("C:\\t.exe\0 x", 11), std::nullopt},
        СлучайСтроки{"EmptyRefused", "", std::nullopt}),
    [](const auto& случай) { return std::string(случай.param.name); });

TEST(FindOnPath, NamesInOrderOfPreferenceThenFolders) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows starts only the tool its registry names: no search of the PATH";
#else
    FakeFiles files;
    files.executables = {"/x/b", "/y/a"};
    // The name counts before the folder: /x/b lies in the first folder, but a is preferred to b.
    // The slash ending /y/ is not doubled in the result.
    EXPECT_EQ(FindOnPath("/x:/y/", {"a", "b"}, files), "/y/a");
    EXPECT_EQ(FindOnPath("/x:/y", {"c"}, files), std::nullopt);
    EXPECT_EQ(FindOnPath("", {"a"}, files), std::nullopt);
#endif
}

} // namespace
