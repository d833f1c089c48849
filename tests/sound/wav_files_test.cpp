// The eight wave files we ship: the names the game asks for, a form the player takes, copied
// beside the program by the build.
#include "sound/sdl_player.h"
#include "sound/sound.h"
#include "tests/sound/reference_resampler.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Base names without the scheme's suffix: four names in two schemes make the eight files.
const char* const имена[] = {"началоигры", "ход", "флаг", "ошибка"};

TEST(ВолновыеФайлы, EverySoundOfBothSchemesIsAShortCleanWave) {
    // Filled scheme by scheme, so indices 0 to 3 are scheme 1 and 4 to 7 scheme 2; "1 and 5" in a
    // failure below means the two forms of "ход".
    std::vector<std::string> образы;
    for (std::int16_t схема : {std::int16_t{1}, std::int16_t{2}})
        for (const char* имя : имена) {
            const fs::path путь = Звуковой::ПутьЗвука(MIRVAK_SOURCE_DIR, имя, схема);
            SCOPED_TRACE(путь.string());
            const std::string образ = Звуковой::ПрочитатьФайл(путь);
            ASSERT_FALSE(образ.empty());
            образы.push_back(образ);

            SDL_AudioSpec вид;
            Uint8* буфер = nullptr;
            Uint32 длина = 0;
            // SDL reads straight from образ without copying it, and the argument 1 has it close
            // the stream itself. The decoded buffer belongs to the caller until SDL_FreeWAV.
            ASSERT_NE(
                SDL_LoadWAV_RW(SDL_RWFromConstMem(образ.data(), static_cast<int>(образ.size())), 1,
                               &вид, &буфер, &длина),
                nullptr)
                << SDL_GetError();
            EXPECT_EQ(вид.format, AUDIO_S16LSB);
            EXPECT_EQ(вид.channels, 1);
            EXPECT_TRUE(вид.freq == 22050 || вид.freq == 44100) << вид.freq;
            const auto* s = reinterpret_cast<const Sint16*>(буфер);
            // The length is in bytes, and a 16-bit mono sample takes two.
            const std::size_t n = длина / 2;
            // Under half a second: fewer than 11025 samples at 22050 Hz.
            EXPECT_LT(static_cast<double>(n) / вид.freq, 0.5);
            int пик = 0;
            for (std::size_t i = 0; i < n; ++i)
                пик = std::max(пик, std::abs(int{s[i]}));
            EXPECT_GT(пик, 8000) << "too quiet";
            EXPECT_LT(пик, 32000) << "clipped";
            // Faded in and out, so neither end clicks.
            EXPECT_LT(std::abs(int{s[0]}), 500);
            EXPECT_LT(std::abs(int{s[n - 1]}), 500);
            SDL_FreeWAV(буфер);
        }
    // Starting j after i compares each pair once and no image with itself.
    for (std::size_t i = 0; i < образы.size(); ++i)
        for (std::size_t j = i + 1; j < образы.size(); ++j)
            EXPECT_NE(образы[i], образы[j]) << i << " and " << j << " are the same sound";
}

// Each file as the player hands it to a device at every rate and channel count SDL may
// choose: as long as the file (within one sample period) and the same sound to its last
// millisecond, against the tests' own resampler.
TEST(ВолновыеФайлы, EachPlaysWholeAtEveryRateADeviceMayTake) {
    for (std::int16_t схема : {std::int16_t{1}, std::int16_t{2}})
        for (const char* имя : имена) {
            const std::string образ =
                Звуковой::ПрочитатьФайл(Звуковой::ПутьЗвука(MIRVAK_SOURCE_DIR, имя, схема));
            SDL_AudioSpec вид;
            Uint8* буфер = nullptr;
            Uint32 длина = 0;
            ASSERT_NE(
                SDL_LoadWAV_RW(SDL_RWFromConstMem(образ.data(), static_cast<int>(образ.size())), 1,
                               &вид, &буфер, &длина),
                nullptr);
            ASSERT_EQ(вид.format, AUDIO_S16LSB);
            ASSERT_EQ(вид.channels, 1);
            std::vector<double> исходный(длина / 2);
            for (std::size_t i = 0; i < исходный.size(); ++i)
                исходный[i] = reinterpret_cast<const Sint16*>(буфер)[i] / 32768.0;
            SDL_FreeWAV(буфер);
            for (int частота : {22050, 44100, 48000}) {
                const std::vector<double> эталон =
                    Эталон::Передискретизовать(исходный, вид.freq, частота);
                for (int каналов : {1, 2}) {
                    SCOPED_TRACE(std::string(имя) + (схема == 2 ? "1" : "") + ".wav at " +
                                 std::to_string(частота) + " Hz, " + std::to_string(каналов) +
                                 " channel(s)");
                    const std::vector<std::int16_t> вывод =
                        Звуковой::ПроигрывательSDL::ПеревестиОбраз(образ, частота, каналов);
                    const double кадров = double(вывод.size()) / каналов;
                    EXPECT_LE(std::abs(кадров - double(исходный.size()) * частота / вид.freq),
                              1.0)
                        << кадров << " frames";
                    for (int c = 0; c < каналов; ++c) {
                        std::vector<double> канал;
                        for (std::size_t i = c; i < вывод.size(); i += каналов)
                            канал.push_back(вывод[i] / 32768.0);
                        const std::size_t n = канал.size();
                        // The converter keeps the band to 0.97 of the file's half rate, where
                        // the reference keeps all of it.
                        const double сходство = Эталон::Корреляция(канал, эталон);
                        EXPECT_GT(сходство, 0.998) << "channel " << c;
                        // The last quarter on its own: a lost end would show here first.
                        EXPECT_GT(Эталон::Корреляция(канал, эталон, n - n / 4), 0.998)
                            << "channel " << c << ", the end";
                        // On time: a sample earlier or later matches worse.
                        const std::vector<double> раньше(эталон.begin() + 1, эталон.end());
                        std::vector<double> позже{0.0};
                        позже.insert(позже.end(), эталон.begin(), эталон.end());
                        EXPECT_GT(сходство, Эталон::Корреляция(канал, раньше)) << "channel " << c;
                        EXPECT_GT(сходство, Эталон::Корреляция(канал, позже)) << "channel " << c;
                    }
                }
            }
        }
}

TEST(ВолновыеФайлы, TheBuildCopiesThemBesideTheProgram) {
    for (std::int16_t схема : {std::int16_t{1}, std::int16_t{2}})
        for (const char* имя : имена) {
            const fs::path копия = Звуковой::ПутьЗвука(MIRVAK_RUNTIME_DIR, имя, схема);
            SCOPED_TRACE(копия.string());
            EXPECT_EQ(Звуковой::ПрочитатьФайл(копия),
                      Звуковой::ПрочитатьФайл(Звуковой::ПутьЗвука(MIRVAK_SOURCE_DIR, имя, схема)));
            // Two unreadable files would both come back empty and compare equal, so equality alone
            // does not prove that the copy exists.
            EXPECT_FALSE(Звуковой::ПрочитатьФайл(копия).empty());
        }
}

} // namespace
