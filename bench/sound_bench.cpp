// What reopening the audio device costs the player: from the request to the sound queued, for a
// device that had closed after the sound before, through whatever server the environment names
// (bench/sound_latency.py runs it against a PulseAudio of its own). Prints one JSON object.
// Usage: mirvak_bench_sound WAVE [RUNS]
#include "sound/sdl_player.h"
#include "sound/sound.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mirvak_bench_sound WAVE [RUNS]\n");
        return 2;
    }
    const std::string образ = Звуковой::ПрочитатьФайл(argv[1]);
    const int раз = argc > 2 ? std::atoi(argv[2]) : 30;
    Звуковой::ПроигрывательSDL игрок;
    if (образ.empty() || !игрок.Звучит()) {
        std::fprintf(stderr, "no sound file or no audio\n");
        return 1;
    }
    std::vector<long long> мкс;
    for (int i = 0; i < раз; ++i) {
        const auto конец = std::chrono::steady_clock::now() + 3s;
        while (игрок.УстройствоОткрыто()) {
            if (std::chrono::steady_clock::now() > конец) {
                std::fprintf(stderr, "the device stayed open\n");
                return 1;
            }
            std::this_thread::sleep_for(5ms);
        }
        std::this_thread::sleep_for(50ms);
        const int было = игрок.Открытий();
        игрок.Играть(образ);
        игрок.Дождаться();
        if (игрок.Открытий() != было + 1) {
            std::fprintf(stderr, "the device did not open\n");
            return 1;
        }
        мкс.push_back(игрок.ПоследнееОткрытие().count());
    }
    std::sort(мкс.begin(), мкс.end());
    const auto доля = [&](double p) {
        return мкс[std::min(мкс.size() - 1, static_cast<std::size_t>(p * double(мкс.size() - 1) + 0.5))];
    };
    std::printf("{\"runs\": %zu, \"reopen_median_us\": %lld, \"reopen_p95_us\": %lld}\n",
                мкс.size(), доля(0.5), доля(0.95));
    return 0;
}
