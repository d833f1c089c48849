// Boards without guessing and the solver: the generator's cost after the first press, the share
// of the field size dialog's boards that qualify within its bound, and the solver over positions
// of random play. Each benchmark runs once over many boards and reports its own statistics as
// counters; MIRVAK_BENCH_BOARDS sets how many (the smoke run takes a few).
#include "core/random.h"
#include "drawing/null_surface.h"
#include "rules/cursor.h"
#include "rules/hint.h"
#include "rules/no_guess.h"
#include "rules/play_options.h"
#include "rules/rules.h"
#include "rules/solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

int Досок() {
    const char* v = std::getenv("MIRVAK_BENCH_BOARDS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 10000;
}

struct Стол {
    НулеваяПоверхность поверхность;
    ГенераторСлучайных случайные;
    Игра игра;
    Стол(int W, int H, int M, std::uint64_t семя) : случайные(семя) {
        игра.окно = &поверхность;
        игра.случайные = &случайные;
        игра.Ширина = static_cast<std::int16_t>(W);
        игра.Высота = static_cast<std::int16_t>(H);
        игра.ЧислоМин = static_cast<std::int16_t>(M);
        Логический::НоваяИгра(игра);
    }
};

double Миллисекунд(std::chrono::steady_clock::time_point с) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - с).count();
}

// Median, 99th percentile and worst of the times, into the benchmark's counters.
void Доли(benchmark::State& state, std::vector<double> t) {
    std::sort(t.begin(), t.end());
    state.counters["median_ms"] = t[t.size() / 2];
    state.counters["p99_ms"] = t[std::min(t.size() - 1, t.size() * 99 / 100)];
    state.counters["worst_ms"] = t.back();
}

// range: width, height, mines. The first press in the middle; each board then played by a
// player who presses only what the solver proves safe, untimed, to count the boards won.
void Generate(benchmark::State& state) {
    const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1)),
              M = static_cast<int>(state.range(2));
    // Boards of more than a thousand cells: a hundredth as many, and not played (a player who
    // asks the solver after every press takes seconds on each).
    const bool большая = W * H > 1000;
    const int n = большая ? std::max(1, Досок() / 100) : Досок();
    std::vector<double> t;
    int годных = 0, выиграно = 0;
    for (auto _ : state)
        for (int k = 1; k <= n; ++k) {
            Стол с(W, H, M, static_cast<std::uint64_t>(k));
            const int x = (W + 1) / 2, y = (H + 1) / 2;
            const auto начало = std::chrono::steady_clock::now();
            const bool годна = Логический::ЗаложитьБезУгадывания(с.игра, x, y);
            t.push_back(Миллисекунд(начало));
            годных += годна;
            if (!большая) выиграно += Логический::СыгратьБезУгадывания(с.игра, x, y);
        }
    Доли(state, t);
    state.counters["boards"] = n;
    state.counters["qualified"] = годных;
    state.counters["won"] = большая ? -1 : выиграно;
    if (!большая && выиграно != n) state.SkipWithError("a board laid without guessing was not won");
}
BENCHMARK(Generate)
    ->Name("NoGuess/generate")
    ->Args({8, 8, 10})
    ->Args({16, 16, 40})
    ->Args({30, 16, 99})
    ->Args({30, 24, 144})
    ->Args({60, 60, 720})
    ->Args({106, 103, 2183})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The field size dialog's boards: widths and heights across its range, mine densities up to
// its half. A board size and density qualifies when every one of its boards did within the
// generator's bound.
void DialogShare(benchmark::State& state) {
    const int доскиНа = std::max(1, std::min(4, Досок() / 2500));
    const int ширины[] = {8, 16, 24, 30}, высоты[] = {8, 16, 24};
    const int доли[] = {10, 15, 20, 25, 30, 40, 50};
    int размеров = 0, годных = 0;
    std::vector<double> t;
    for (auto _ : state)
        for (int W : ширины)
            for (int H : высоты)
                for (int д : доли) {
                    const int M = W * H * д / 100;
                    bool все = true;
                    for (int k = 1; k <= доскиНа; ++k) {
                        Стол с(W, H, M, static_cast<std::uint64_t>(k));
                        const auto начало = std::chrono::steady_clock::now();
                        все = Логический::ЗаложитьБезУгадывания(с.игра, (W + 1) / 2, (H + 1) / 2) &&
                              все;
                        t.push_back(Миллисекунд(начало));
                    }
                    ++размеров;
                    годных += все;
                    const std::string имя = "share_" + std::to_string(д) + "pct";
                    state.counters[имя] = state.counters[имя] + (все ? 1.0 / 12 : 0.0);
                }
    Доли(state, t);
    state.counters["sizes"] = размеров;
    state.counters["share"] = static_cast<double>(годных) / размеров;
}
BENCHMARK(DialogShare)->Name("NoGuess/dialog-share")->Iterations(1)->Unit(benchmark::kMillisecond);

// Boards small enough to be laid on the window's thread (no more cells than the window lays in
// place), every shape the files allow from square to a strip, mine densities up to half: the
// worst is the longest frame such a first press holds the window for.
void InPlace(benchmark::State& state) {
    const int доскиНа = std::max(1, std::min(10, Досок() / 1000));
    const std::pair<int, int> размеры[] = {{16, 16}, {8, 32}, {32, 8}, {12, 21}, {21, 12},
                                           {3, 85},  {85, 3}, {2, 103}, {106, 2}, {8, 8}};
    const int доли[] = {10, 20, 30, 40, 50};
    std::vector<double> t;
    int досок = 0, годных = 0;
    for (auto _ : state)
        for (const auto& [W, H] : размеры)
            for (int д : доли)
                for (int k = 1; k <= доскиНа; ++k) {
                    Стол с(W, H, W * H * д / 100, static_cast<std::uint64_t>(k));
                    const auto начало = std::chrono::steady_clock::now();
                    годных += Логический::ЗаложитьБезУгадывания(с.игра, (W + 1) / 2, (H + 1) / 2);
                    t.push_back(Миллисекунд(начало));
                    ++досок;
                }
    Доли(state, t);
    state.counters["boards"] = досок;
    state.counters["qualified"] = годных;
}
BENCHMARK(InPlace)->Name("NoGuess/in-place")->Iterations(1)->Unit(benchmark::kMillisecond);

// Positions of random play: the safe first press in the middle, then presses of random closed
// cells without a mine, the game taken before a press every шаг presses. The tables the games
// draw their random numbers from stay alive in столы.
std::vector<Игра> ПозицииСлучайнойИгры(int W, int H, int M, std::size_t n, int шаг,
                                       std::vector<std::unique_ptr<Стол>>& столы) {
    std::vector<Игра> позиции;
    for (std::uint64_t семя = 1; позиции.size() < n; ++семя) {
        столы.push_back(std::make_unique<Стол>(W, H, M, семя));
        auto& с = *столы.back();
        ГенераторСлучайных выбор(семя * 31);
        auto нажать = [&](int x, int y) {
            const auto центр = Логический::ЦентрКлетки(с.игра, x, y);
            Логический::НажатиеСВариантами(с.игра, {.БезопасныйПервыйХод = true}, 1, 0, центр.X,
                                           центр.Y);
        };
        нажать((W + 1) / 2, (H + 1) / 2);
        for (int ход = 0; с.игра.ИдётИгра == -1 && позиции.size() < n; ++ход) {
            if (ход % шаг == 0) позиции.push_back(с.игра);
            std::vector<std::pair<int, int>> закрытые;
            for (int x = 1; x <= W; ++x)
                for (int y = 1; y <= H; ++y)
                    if (с.игра.Поле(x, y) == Код::Закрыта) закрытые.emplace_back(x, y);
            if (закрытые.empty()) break;
            const auto [x, y] = закрытые[std::min(
                закрытые.size() - 1,
                static_cast<std::size_t>(выбор.Следующее() * static_cast<float>(закрытые.size())))];
            нажать(x, y);
        }
    }
    return позиции;
}

// Positions on the expert board, the view taken before each press.
void SolverRandomPlay(benchmark::State& state) {
    std::vector<std::unique_ptr<Стол>> столы;
    std::vector<Решатель::Вид> виды;
    for (const auto& и : ПозицииСлучайнойИгры(30, 16, 99, static_cast<std::size_t>(Досок()), 1,
                                              столы))
        виды.push_back(Решатель::ВидИгры(и));
    std::vector<double> t;
    int неполных = 0;
    for (auto _ : state)
        for (const auto& вид : виды) {
            const auto начало = std::chrono::steady_clock::now();
            const auto итог = Решатель::Решить(вид);
            t.push_back(Миллисекунд(начало));
            неполных += !итог.полный;
            benchmark::DoNotOptimize(итог.шанс.data());
        }
    Доли(state, t);
    state.counters["positions"] = static_cast<double>(виды.size());
    state.counters["incomplete"] = неполных;
}
BENCHMARK(SolverRandomPlay)
    ->Name("Solver/30x16/99/random-play")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The hint over positions, as the window asks for it: its time, and how many it could not count.
void ЗамеритьПодсказки(benchmark::State& state, const std::vector<Игра>& позиции) {
    std::vector<double> t;
    int нет = 0;
    for (auto _ : state)
        for (const auto& и : позиции) {
            const auto начало = std::chrono::steady_clock::now();
            const auto п = Логический::НайтиПодсказку(и, {.БезопасныйПервыйХод = true});
            t.push_back(Миллисекунд(начало));
            нет += п.вид == Логический::Подсказка::Вид::Нет;
        }
    Доли(state, t);
    state.counters["positions"] = static_cast<double>(позиции.size());
    state.counters["not_counted"] = нет;
}

// The hint over positions of random play; on large boards a position every 40 presses, so they
// spread over a whole game. range: width, height, mines.
void HintRandomPlay(benchmark::State& state) {
    const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1)),
              M = static_cast<int>(state.range(2));
    const bool большая = W * H > 1000;
    const auto n = static_cast<std::size_t>(большая ? std::max(1, Досок() / 50) : Досок() / 5);
    std::vector<std::unique_ptr<Стол>> столы;
    ЗамеритьПодсказки(state, ПозицииСлучайнойИгры(W, H, M, n, большая ? 40 : 1, столы));
}
BENCHMARK(HintRandomPlay)
    ->Name("Hint/random-play")
    ->Args({8, 8, 10})
    ->Args({16, 16, 40})
    ->Args({30, 16, 99})
    ->Args({60, 60, 720})
    ->Args({106, 103, 2183})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The largest board opened in scattered cells all over (no game opens so, but a board of the
// files may be left so): the positions whose closed cells tie into one mesh that no count
// finishes, where the hint must say so at once. Mines and opened cells drawn at random; range:
// mines.
void HintScattered(benchmark::State& state) {
    const int W = 106, H = 103, M = static_cast<int>(state.range(0));
    const int открытых[] = {300, 800, 1500, 2000, 3000, 5000};
    НулеваяПоверхность поверхность;
    std::vector<Игра> позиции;
    for (int открыть : открытых)
        for (std::uint64_t семя = 1; семя <= 4; ++семя) {
            ГенераторСлучайных г(семя * 7919 + static_cast<std::uint64_t>(M + открыть));
            Игра и;
            и.окно = &поверхность;
            и.Ширина = W;
            и.Высота = H;
            и.ЧислоМин = static_cast<std::int16_t>(M);
            и.ИдётИгра = -1;
            auto клетка = [&] {
                const auto x = std::min(W, 1 + static_cast<int>(г.Следующее() * W));
                const auto y = std::min(H, 1 + static_cast<int>(г.Следующее() * H));
                return std::pair{x, y};
            };
            for (int k = 0; k < M;) {
                const auto [x, y] = клетка();
                if (и.Поле(x, y) == Код::Мина) continue;
                и.Поле(x, y) = Код::Мина;
                ++k;
            }
            for (int k = 0; k < открыть; ++k) {
                const auto [x, y] = клетка();
                if (и.Поле(x, y) == Код::Закрыта) и.Поле(x, y) = Код::Открыта;
            }
            позиции.push_back(и);
        }
    ЗамеритьПодсказки(state, позиции);
}
BENCHMARK(HintScattered)
    ->Name("Hint/106x103/scattered")
    ->Arg(1000)
    ->Arg(2183)
    ->Arg(3000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
