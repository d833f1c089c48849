// The registry layer against the system's own registry (wine's, when the tests run there): the
// values are written through the system's calls, then read back through the layer.
#include "platform/registry.h"
#include "platform/sysinfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using Bytes = std::vector<unsigned char>;

#ifdef _WIN32

// A key of its own under HKEY_LOCAL_MACHINE for each run, removed with all it holds.
class РеестрСистемы : public ::testing::Test {
  protected:
    void SetUp() override {
        ключ = "SOFTWARE\\Mirvak tests\\" + std::to_string(GetCurrentProcessId());
        HKEY k = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, ключ.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &k, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(k);
    }
    void TearDown() override {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, ключ.c_str());
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, ключ.c_str());
    }
    void Записать(const std::string& имя, DWORD тип, const Bytes& данные) {
        HKEY k = nullptr;
        ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, ключ.c_str(), 0, KEY_SET_VALUE, &k),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(k, имя.c_str(), 0, тип, данные.data(),
                                 static_cast<DWORD>(данные.size())),
                  ERROR_SUCCESS);
        RegCloseKey(k);
    }
    std::string ключ;
};

Bytes Текст(const std::string& s, bool сНулём) {
    Bytes b(s.begin(), s.end());
    if (сНулём) b.push_back(0);
    return b;
}

struct Случай {
    const char* name;
    DWORD type;
    Bytes data;
    bool found;
    std::string keyVal; // after a call that started from "было"
};

TEST_F(РеестрСистемы, ValuesReadBackThroughTheLayer) {
    const Случай случаи[] = {
        {"StringWithItsZero", REG_SZ, Текст("C:\\Program Files\\msinfo32.exe", true), true,
         "C:\\Program Files\\msinfo32.exe"},
        {"StringWithoutItsZero", REG_SZ, Текст("C:\\Tools", false), true, "C:\\Tools"},
        {"Dword", REG_DWORD, Bytes{0xFF, 0xA0, 0x02, 0x01}, true, "&h0102A0FF"},
        // The last byte of the data is zero, so it is taken for a terminator.
        {"DwordWithAZeroHighByte", REG_DWORD, Bytes{0xEF, 0xCD, 0xAB, 0x00}, true, "&hABCDEF"},
        {"OtherTypeLeavesKeyValAlone", REG_BINARY, Bytes{1, 2, 3}, true, "было"},
        {"ExactlyTheBuffer", REG_BINARY, Bytes(1024, 7), true, "было"},
        {"LongerThanTheBuffer", REG_SZ, Текст(std::string(1100, 'x'), true), false, ""},
    };
    const auto реестр = Registry::SystemRegistry();
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.name);
        Записать(с.name, с.type, с.data);
        std::string keyVal = "было";
        EXPECT_EQ(SysInfo::GetKeyValue(*реестр, Registry::Root::LocalMachine, ключ, с.name, keyVal),
                  с.found);
        EXPECT_EQ(keyVal, с.keyVal);
    }
}

TEST_F(РеестрСистемы, MissingKeyOrValueIsNotFoundAndEmptyDataRaises) {
    const auto реестр = Registry::SystemRegistry();
    std::string keyVal = "было";
    EXPECT_FALSE(SysInfo::GetKeyValue(*реестр, Registry::Root::LocalMachine, ключ + "\\нет", "PATH",
                                      keyVal));
    EXPECT_EQ(keyVal, "");

    keyVal = "было";
    EXPECT_FALSE(SysInfo::GetKeyValue(*реестр, Registry::Root::LocalMachine, ключ, "PATH", keyVal));
    EXPECT_EQ(keyVal, "");

    Записать("Empty", REG_SZ, {});
    EXPECT_THROW(SysInfo::GetKeyValue(*реестр, Registry::Root::LocalMachine, ключ, "Empty", keyVal),
                 SysInfo::KeyValueError);
}

// A key opened by the layer is a real key: it can be queried twice and closed.
TEST_F(РеестрСистемы, TheLayerOpensQueriesAndClosesARealKey) {
    Записать("PATH", REG_SZ, Текст("C:\\x.exe", true));
    const auto реестр = Registry::SystemRegistry();
    Registry::Key k{};
    ASSERT_TRUE(реестр->OpenKey(Registry::Root::LocalMachine, ключ, Registry::OpenAccess, k));
    for (int раз = 0; раз < 2; ++раз) {
        std::vector<unsigned char> буфер(1024);
        std::uint32_t тип = 0, размер = 1024;
        ASSERT_TRUE(реестр->QueryValue(k, "PATH", тип, буфер, размер));
        EXPECT_EQ(тип, Registry::StringValue);
        EXPECT_EQ(размер, 9u); // "C:\x.exe" and its zero
    }
    реестр->CloseKey(k);
}

#else

TEST(РеестрСистемы, ElsewhereTheRegistryHoldsNothing) {
    const auto реестр = Registry::SystemRegistry();
    std::string keyVal = "было";
    EXPECT_FALSE(SysInfo::GetKeyValue(*реестр, Registry::Root::LocalMachine,
                                      "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", keyVal));
    EXPECT_EQ(keyVal, "");
}

#endif

} // namespace
