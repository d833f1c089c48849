#include "platform/memory_pools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

// AddressSanitizer's allocator stands in for glibc's, and has no pools to count.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define MIRVAK_GLIBC_POOLS 1
#include <malloc.h>
#endif

namespace {

#if defined(MIRVAK_GLIBC_POOLS)
// How many pools the allocator has, from its own report.
int Пулов() {
    char* текст = nullptr;
    std::size_t длина = 0;
    std::FILE* поток = open_memstream(&текст, &длина);
    if (!поток) return -1;
    malloc_info(0, поток);
    std::fclose(поток);
    const std::string отчёт(текст, длина);
    std::free(текст);
    int пулов = 0;
    for (auto где = отчёт.find("<heap nr="); где != std::string::npos;
         где = отчёт.find("<heap nr=", где + 1))
        ++пулов;
    return пулов;
}
#endif

} // namespace

// Without the setting each of these threads would get a pool of its own.
TEST(ПулыПамяти, ПотокиБерутИзОдногоПула) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator stands in for glibc's";
#elif defined(MIRVAK_GLIBC_POOLS)
    ASSERT_TRUE(Память::ОдинПулДляВсехПотоков());
    std::vector<std::thread> потоки;
    for (int i = 0; i < 4; ++i)
        потоки.emplace_back([] {
            std::vector<void*> блоки;
            for (int j = 0; j < 100; ++j)
                блоки.push_back(std::malloc(64 + static_cast<std::size_t>(j)));
            for (void* б : блоки)
                std::free(б);
        });
    for (auto& п : потоки)
        п.join();
    EXPECT_EQ(Пулов(), 1);
#else
    EXPECT_FALSE(Память::ОдинПулДляВсехПотоков());
#endif
}
