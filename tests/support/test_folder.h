// A fixture for the tests of the game's files: an empty folder of the test's own under the
// system's temporary one, removed afterwards, with the steps those tests share.
#pragma once

#include "tests/support/environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

class ПапкаТеста : public testing::Test {
  protected:
    void SetUp() override {
        const testing::TestInfo* тест = testing::UnitTest::GetInstance()->current_test_info();
        // The names are UTF-8 (Cyrillic suites): a narrow path would be read in Windows' code page.
        const std::string имя = "mirvak-" + std::string(тест->test_suite_name()) + "-" +
                                std::to_string(Тест::НомерПроцесса()) + "-" + тест->name();
        папка = std::filesystem::temp_directory_path() /
                std::u8string(reinterpret_cast<const char8_t*>(имя.data()), имя.size());
        std::filesystem::remove_all(папка);
        std::filesystem::create_directories(папка);
    }
    // A test may have taken its own write permission away.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::permissions(папка, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(папка, ec);
    }

    void Положить(const std::filesystem::path& имя, const std::string& байты) {
        std::ofstream(папка / имя, std::ios::binary) << байты;
    }
    std::string Байты(const std::filesystem::path& имя) const {
        std::ifstream f(папка / имя, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // Every name in the folder, so a left-behind temporary shows.
    std::set<std::string> Имена() const {
        std::set<std::string> имена;
        for (const auto& e : std::filesystem::directory_iterator(папка)) {
            const std::u8string имя = e.path().filename().u8string();
            имена.insert(std::string(имя.begin(), имя.end()));
        }
        return имена;
    }

    std::filesystem::path папка;
};
