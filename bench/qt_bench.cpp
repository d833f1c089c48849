// Painting on the real Qt surface, and a press through the real main window with the repaint
// it causes, offscreen. Before the benchmarks it checks that the clock stands whenever no game
// runs or nobody has pressed yet, as an idle program must not tick.
#include "bench/boards.h"
#include "core/geometry.h"
#include "core/twips.h"
#include "drawing/painters.h"
#include "windows/drawing_area.h"
#include "windows/main_window.h"
#include "windows/records_window.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QFont ШрифтДоски() {
    QFont шрифт;
    шрифт.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    шрифт.setPixelSize(11);
    шрифт.setBold(true);
    return шрифт;
}

// range(0): device pixel ratio; range(1) 0 a fresh game, 1 every cell without a mine open.
void Repaint(benchmark::State& state, Графический::Оформление вид) {
    ПоверхностьQt поверхность([] { return QApplication::palette().color(QPalette::Window); },
                              ШрифтДоски());
    Игра игра;
    игра.окно = &поверхность;
    поверхность.оформление = вид;
    // The drawing area of a 30 × 24 board.
    поверхность.Размер(QSize(ВПиксели(9300 + 400), ВПиксели(29 * Геометрия::Клетка)),
                       static_cast<qreal>(state.range(0)));
    Доски::НоваяСлучайная(игра, 30, 24, 360, 7);
    if (state.range(1) == 1) Доски::ВсёОткрыто(игра);
    for (auto _ : state) {
        Графический::НарисоватьПоле(игра);
        benchmark::DoNotOptimize(поверхность.Картинка().constBits());
    }
}
void RepaintClassic(benchmark::State& state) {
    Repaint(state, Графический::Оформление::Классическое);
}
void RepaintModern(benchmark::State& state) {
    Repaint(state, Графический::Оформление::Современное);
}
// Both looks over the same boards, in the same run, so the two compare.
void ДоскиПерерисовки(benchmark::internal::Benchmark* b) {
    b->ArgNames({"dpr", "all-open"})
        ->Args({1, 0})
        ->Args({1, 1})
        ->Args({2, 0})
        ->Args({2, 1})
        ->Unit(benchmark::kMicrosecond);
}
BENCHMARK(RepaintClassic)->Name("Repaint/30x24/360")->Apply(ДоскиПерерисовки);
BENCHMARK(RepaintModern)->Name("RepaintModern/30x24/360")->Apply(ДоскиПерерисовки);

// Counts the paint events of the drawing area, so a press is known to have been shown.
class СчётчикКадров final : public QObject {
  public:
    int кадров = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++кадров;
        return false;
    }
};

struct Окно {
    Игра игра;
    ГенераторСлучайных случайные{7};
    std::unique_ptr<Form1> форма;
    СчётчикКадров кадры;

    Окно(int W, int H, int мины, bool современный = false) {
        игра.случайные = &случайные;
        ХранилищеНастроек настройки;
        настройки.загрузитьПараметры = [современный] {
            ФайлПараметров::Параметры п;
            п.СовременныйВид = современный;
            return п;
        };
        настройки.загрузить = [=](Игра& и) {
            и.Уровень = 4;
            и.Ширина = static_cast<std::int16_t>(W);
            и.Высота = static_cast<std::int16_t>(H);
            и.ЧислоМин = static_cast<std::int16_t>(мины);
        };
        форма = std::make_unique<Form1>(игра, МодальныеОкна{}, настройки,
                                        QImage(24, 22, QImage::Format_RGB32));
        форма->Form_Load();
        форма->show();
        форма->Область()->installEventFilter(&кадры);
        Успокоить();
    }
    // Lets every pending paint happen, so the next press starts from a shown window.
    void Успокоить() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    void Нажать(int x, int y) {
        const QPointF где(Доски::X(x) / ТвиповНаПиксель, Доски::Y(y) / ТвиповНаПиксель);
        QMouseEvent нажатие(QEvent::MouseButtonPress, где, форма->Область()->mapToGlobal(где),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(форма->Область(), &нажатие);
    }
    void Клавиша(Qt::Key клавиша) {
        QKeyEvent нажатие(QEvent::KeyPress, клавиша, Qt::NoModifier);
        QApplication::sendEvent(форма.get(), &нажатие);
    }
    void Отпустить(int x, int y) {
        const QPointF где(Доски::X(x) / 15.0, Доски::Y(y) / 15.0);
        QMouseEvent отпускание(QEvent::MouseButtonRelease, где, форма->Область()->mapToGlobal(где),
                               Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(форма->Область(), &отпускание);
    }
};

// A left press on W × H and the repaint it causes. range(0) 1: the press opens the largest
// region (three mines in the far corner); 0: a seeded game, a press on a cell with a count,
// which opens that cell alone. The device pixel ratio is the screen's (QT_SCALE_FACTOR sets it).
void PressAndRepaint(benchmark::State& state, bool современный, int W, int H) {
    Окно о(W, H, 360, современный);
    state.counters["dpr"] = о.форма->devicePixelRatioF();
    // The share of the drawing area on the screen: the part a repaint really covers.
    const auto* холст = static_cast<const ОбластьРисования*>(о.форма->Область());
    const QRect видно = холст->Видимое().boundingRect();
    state.counters["shown"] = static_cast<double>(видно.width()) * видно.height() /
                              (static_cast<double>(холст->width()) * холст->height());
    const bool область = state.range(0) == 1;
    int x = 1, y = 1;
    const Игра начало = о.игра;
    if (!область) {
        for (x = 1; x <= W; ++x) {
            for (y = 1; y <= H; ++y)
                if (начало.Поле(x, y) == Код::Закрыта &&
                    Логический::ЧислоМинВБлоке(начало, x, y) > 0)
                    break;
            if (y <= H) break;
        }
    }
    int кадровДо = 0;
    for (auto _ : state) {
        state.PauseTiming();
        о.Отпустить(x, y); // the modern face relaxes, so each press changes it again
        if (область)
            Доски::МиныВУглу(о.игра, W, H);
        else
            о.игра.Поле = начало.Поле;
        о.игра.ИдётИгра = -1;
        о.форма->Timer1().stop();
        Графический::НарисоватьПоле(о.игра);
        о.Успокоить();
        кадровДо = о.кадры.кадров;
        state.ResumeTiming();
        о.Нажать(x, y);
        // The press asks for one update, which the next turn of the loop paints.
        QApplication::processEvents();
        QApplication::processEvents();
        state.PauseTiming();
        if (о.кадры.кадров == кадровДо || о.игра.Поле(x, y) != Код::Открыта) {
            state.SkipWithError("the press opened nothing or painted no frame");
            break;
        }
        state.ResumeTiming();
    }
}
void PressAndRepaintClassic(benchmark::State& state) {
    PressAndRepaint(state, false, 30, 24);
}
void PressAndRepaintModern(benchmark::State& state) {
    PressAndRepaint(state, true, 30, 24);
}
// The largest board game.ini can ask for; tools/bench.sh runs it at DPR 2 as well.
void PressAndRepaintLargest(benchmark::State& state) {
    PressAndRepaint(state, false, 106, 103);
}
BENCHMARK(PressAndRepaintClassic)
    ->Name("PressAndRepaint/30x24")
    ->ArgName("largest-region")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PressAndRepaintModern)
    ->Name("PressAndRepaintModern/30x24")
    ->ArgName("largest-region")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(PressAndRepaintLargest)
    ->Name("PressAndRepaint/106x103")
    ->ArgName("largest-region")
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The keyboard on 30 × 24 and the repaint it causes, the cursor drawn over the retained
// picture. range(0) 0: an arrow moving the cursor by one cell; 1: Enter on the top-left cell,
// opening the largest region (three mines in the far corner).
void KeyAndRepaint(benchmark::State& state) {
    Окно о(30, 24, 360);
    const bool enter = state.range(0) == 1;
    Доски::МиныВУглу(о.игра, 30, 24);
    о.игра.ИдётИгра = -1;
    for (auto к : {Qt::Key_Home, Qt::Key_PageUp})
        о.Клавиша(к);
    о.Успокоить();
    int кадровДо = 0;
    bool вправо = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (enter) {
            Доски::МиныВУглу(о.игра, 30, 24);
            о.игра.ИдётИгра = -1;
            о.форма->Timer1().stop();
            Графический::НарисоватьПоле(о.игра);
        }
        о.Успокоить();
        кадровДо = о.кадры.кадров;
        const auto до = о.форма->Курсор();
        state.ResumeTiming();
        о.Клавиша(enter ? Qt::Key_Return : вправо ? Qt::Key_Right : Qt::Key_Left);
        QApplication::processEvents();
        QApplication::processEvents();
        state.PauseTiming();
        const bool сделано = enter ? о.игра.Поле(1, 1) == Код::Открыта : о.форма->Курсор() != до;
        if (о.кадры.кадров == кадровДо || !сделано || !о.форма->Курсор().виден) {
            state.SkipWithError("the key changed nothing or painted no frame");
            break;
        }
        вправо = !вправо;
        state.ResumeTiming();
    }
}
BENCHMARK(KeyAndRepaint)
    ->Name("KeyAndRepaint/30x24")
    ->ArgName("enter")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// Рекорды… on the largest files the game reads: a records.ini of 1 MiB (a board with one win in
// each 30 bytes or so, some 35 000 boards) and a statistics.ini of 8 100 more boards, each read
// again as the menu does, then the window built and shown. Counters: the boards, and the peak
// memory of the process.
void RecordsWindowLargest(benchmark::State& state) {
    const auto папка = std::filesystem::temp_directory_path() /
                       ("mirvak-bench-records-" + std::to_string(::getpid()));
    std::filesystem::create_directories(папка);
    {
        Рекорды::Книга книга(папка);
        книга.Изменить([](Рекорды::Таблица& т) {
            std::size_t байт = Рекорды::Текст(т).size();
            for (int ш = 1; ш <= 106; ++ш)
                for (int в = 1; в <= 103; ++в)
                    for (int м = 0; м < 5 && байт < Рекорды::НаибольшийРазмер - 64; ++м) {
                        т.Добавить({ш, в, м}, {1000 + м, {2026, 1, 1}, {}});
                        байт += Рекорды::СтрокаЗаголовка({ш, в, м}).size() + 18;
                    }
        });
        Статистика::Файл файл(папка);
        файл.Изменить([](Статистика::Таблица& т) {
            for (int в = 1; в <= 90; ++в)
                for (int м = 10; м < 100; ++м)
                    т.Учесть({{106, в, м}, true, 1000});
        });
    }
    auto пик = [] {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        return static_cast<double>(r.ru_maxrss) / 1024.0; // MiB
    };
    std::size_t досок = 0;
    for (auto _ : state) {
        Рекорды::Книга книга(папка);
        Статистика::Файл файл(папка);
        книга.сообщить = файл.сообщить = [](const std::string&) {};
        СтатистикаОкна статистика{&файл.Прочитать(), {}, {}};
        ОкноРекордов окно(книга.Перечитать(), {8, 8, 10}, std::nullopt, false, {}, nullptr,
                          статистика, [](const Рекорды::Доска&, std::uint64_t) {});
        окно.show();
        QCoreApplication::processEvents();
        досок = static_cast<std::size_t>(окно.ДругиеПоля->count()) + 3;
    }
    state.counters["boards"] = static_cast<double>(досок);
    state.counters["peak_rss_mib"] = пик();
    std::filesystem::remove_all(папка);
}
BENCHMARK(RecordsWindowLargest)->Name("RecordsWindow/largest")->Unit(benchmark::kMillisecond);

// The clock must stand after the start, after a new game and after a loss; only a press runs it.
// The longest turn of the window's event loop while a board without guessing is laid after
// its first press (Enter on cell (1, 1)), then while the hint of the opened board is counted:
// the press's own handling counts as a turn too, and on boards laid in place it is the lay.
// range: width, height, mines.
void WindowThreadLongestFrame(benchmark::State& state) {
    const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1)),
              M = static_cast<int>(state.range(2));
    // Twelve boards; a hundredth of MIRVAK_BENCH_BOARDS where that is set (the smoke run).
    const char* доскиИз = std::getenv("MIRVAK_BENCH_BOARDS");
    const int досок = доскиИз ? std::max(1, std::min(12, std::atoi(доскиИз) / 100)) : 12;
    double дольшеЗакладки = 0, дольшеПодсказки = 0, закладка = 0, подсказка = 0;
    for (auto _ : state)
        for (int k = 1; k <= досок; ++k) {
            Окно о(W, H, M);
            о.случайные = ГенераторСлучайных(static_cast<std::uint64_t>(k));
            о.форма->УстановитьПараметр(&ФайлПараметров::Параметры::БезУгадывания, true);
            о.форма->Newgame_Click();
            о.Успокоить();
            // Turns of the loop until пока() fails: the longest, and the time it all took.
            auto ждать = [&](auto&& сделать, auto&& пока, double& дольше, double& всего) {
                QElapsedTimer часы;
                часы.start();
                сделать();
                qint64 было = часы.nsecsElapsed();
                double наиб = static_cast<double>(было);
                while (пока() && часы.elapsed() < 30000) {
                    QApplication::processEvents(QEventLoop::AllEvents);
                    const qint64 сейчас = часы.nsecsElapsed();
                    наиб = std::max(наиб, static_cast<double>(сейчас - было));
                    было = сейчас;
                }
                дольше = std::max(дольше, наиб / 1e6);
                всего += static_cast<double>(часы.nsecsElapsed()) / 1e6;
            };
            о.Клавиша(Qt::Key_Home);
            о.Клавиша(Qt::Key_PageUp);
            ждать([&] { о.Клавиша(Qt::Key_Return); },
                  [&] { return !Клетки::Открыта(о.игра.Поле(1, 1)); }, дольшеЗакладки, закладка);
            auto* строка = о.форма->СтрокаСообщенийОкна();
            const QString было = строка->text();
            ждать([&] { о.Клавиша(Qt::Key_H); },
                  [&] { return строка->text() == было || строка->text().startsWith("Ищу"); },
                  дольшеПодсказки, подсказка);
        }
    state.counters["boards"] = досок;
    state.counters["lay_longest_frame_ms"] = дольшеЗакладки;
    state.counters["lay_mean_ms"] = закладка / досок;
    state.counters["hint_longest_frame_ms"] = дольшеПодсказки;
    state.counters["hint_mean_ms"] = подсказка / досок;
}
BENCHMARK(WindowThreadLongestFrame)
    ->Name("WindowThread")
    ->Args({8, 8, 10})
    ->Args({16, 16, 40})
    ->Args({16, 16, 80})
    ->Args({30, 16, 99})
    ->Args({30, 24, 144})
    ->Args({60, 60, 720})
    ->Args({106, 103, 2183})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

bool ЧасыСтоятБезИгры() {
    Окно о(30, 24, 360);
    bool хорошо = true;
    auto проверить = [&](bool идут, const char* когда) {
        if (о.форма->Timer1().isActive() == идут) return;
        std::fprintf(stderr, "timer check failed: the clock %s %s\n", идут ? "stands" : "runs",
                     когда);
        хорошо = false;
    };
    проверить(false, "after the start");
    for (int x = 1; x <= 30; ++x)
        for (int y = 1; y <= 24; ++y)
            if (о.игра.Поле(x, y) == Код::Закрыта) {
                о.Нажать(x, y);
                x = 31;
                break;
            }
    проверить(true, "after the first press");
    о.форма->Newgame_Click();
    проверить(false, "after a new game");
    for (int x = 1; x <= 30 && о.игра.ИдётИгра; ++x)
        for (int y = 1; y <= 24 && о.игра.ИдётИгра; ++y)
            if (о.игра.Поле(x, y) == Код::Мина) о.Нажать(x, y);
    проверить(false, "after a loss");
    return хорошо;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication приложение(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!ЧасыСтоятБезИгры()) return 1;
    std::fprintf(stderr, "timer checks: the clock stands at start, after a new game and a loss\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
