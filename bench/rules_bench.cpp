// The rules' hot paths over a surface that draws nothing and a window and speaker that do
// nothing: a new game, the press that opens the largest region (beside the bounded sweep it
// replaced), the Space key and the clock tick.
#include "bench/boards.h"
#include "drawing/null_surface.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

struct Стенд {
    НулеваяПоверхность поверхность;
    ГенераторСлучайных случайные{20260101};
    Игра игра;
    Стенд() {
        игра.окно = &поверхность;
        игра.случайные = &случайные;
        игра.РазмерКлетки = 300;
    }
};

// A benchmark that timed a press which did not clear the board would time the wrong thing.
void ПроверитьОчищено(benchmark::State& state, const Игра& игра) {
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            if (игра.Поле(x, y) == Код::Закрыта) {
                state.SkipWithError("the press left a closed cell without a mine");
                return;
            }
}

void NewGame(benchmark::State& state) {
    Стенд с;
    Доски::НоваяСлучайная(с.игра, 30, 24, 360, 7);
    for (auto _ : state) {
        Логический::НоваяИгра(с.игра);
        benchmark::DoNotOptimize(с.игра.Поле(1, 1));
    }
}
BENCHMARK(NewGame)->Name("NewGame/30x24/360")->Unit(benchmark::kMicrosecond);

void PressLargestRegion(benchmark::State& state) {
    Стенд с;
    const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        Доски::МиныВУглу(с.игра, W, H);
        state.ResumeTiming();
        Логический::НажатиеМыши(с.игра, 1, 0, Доски::X(1), Доски::Y(1));
    }
    ПроверитьОчищено(state, с.игра);
}
BENCHMARK(PressLargestRegion)
    ->Name("Press/largest-region")
    ->Args({30, 24})
    ->Args({106, 103})
    ->Unit(benchmark::kMicrosecond);

void ReferenceSweep(benchmark::State& state) {
    Стенд с;
    const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        Доски::МиныВУглу(с.игра, W, H);
        state.ResumeTiming();
        Образец::НажатиеПроходами(с.игра, 1, 1);
    }
    ПроверитьОчищено(state, с.игра);
}
BENCHMARK(ReferenceSweep)
    ->Name("ReferenceSweep/largest-region")
    ->Args({30, 24})
    ->Args({106, 103})
    ->Unit(benchmark::kMicrosecond);

// range(0) 0: a fresh game, nothing to flag; 1: every cell without a mine open, so the key
// flags every mine next to an inner cell.
void Space(benchmark::State& state) {
    Стенд с;
    Доски::НоваяСлучайная(с.игра, 30, 24, 360, 7);
    if (state.range(0) == 1) Доски::ВсёОткрыто(с.игра);
    const Игра начало = с.игра;
    for (auto _ : state) {
        state.PauseTiming();
        с.игра = начало;
        state.ResumeTiming();
        Логический::НажатиеКлавиши(с.игра, 32);
    }
    if (state.range(0) == 1 && с.игра.ЧислоФлагов == 0)
        state.SkipWithError("the Space key flagged nothing");
    state.counters["flags"] = с.игра.ЧислоФлагов;
}
BENCHMARK(Space)
    ->Name("Space/30x24/360")
    ->ArgName("all-open")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void ClockTick(benchmark::State& state) {
    Стенд с;
    Доски::НоваяСлучайная(с.игра, 30, 24, 360, 7);
    for (auto _ : state)
        Логический::ТикЧасов(с.игра);
    benchmark::DoNotOptimize(с.игра.История);
}
BENCHMARK(ClockTick)->Name("ClockTick/30x24/360")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
