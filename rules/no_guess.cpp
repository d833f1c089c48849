#include "rules/no_guess.h"

#include "rules/cursor.h"
#include "rules/play_options.h"
#include "rules/rules.h"
#include "rules/solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Логический {

namespace {

bool ВБлоке(int x, int y, int cx, int cy) {
    return std::abs(x - cx) <= 1 && std::abs(y - cy) <= 1;
}

// The game as the generator plays it: the mines, what is open, and what has been proven. The
// press opens the whole empty region at once; the game's own cascade may open less, but every
// cell it leaves closed beside an open 0 is proven safe, so both reach the same positions.
//
// Whatever is proven in whatever order, a position's provable cells only grow as cells open, so
// any order of proofs ends where the exact count at every stop ends: the cheap rules go first
// (one number, then two numbers side by side), the exact count of a group only over groups
// that changed since it last counted them, and the count through the total only where the
// total can decide something. The work of a stop is then about what changed, not the board.
class Проба {
  public:
    void Начать(int W, int H, int M, const Игра& игра) {
        W_ = W;
        H_ = H;
        M_ = M;
        S_ = W + 2;
        const auto N = static_cast<std::size_t>(S_ * (H + 2));
        вид_.assign(N, Открыта); // the border is open and no number
        мина_.assign(N, 0);
        число_.assign(N, -1);
        неизв_.assign(N, 0);
        мин_.assign(N, 0);
        вОчереди_.assign(N, 0);
        вПарах_.assign(N, 0);
        грязна_.assign(N, 0);
        группа_.assign(N, -1);
        метка_.assign(N, 0);
        простые_.clear();
        пары_.clear();
        грязные_.clear();
        группы_.clear();
        суммаМеньше_ = суммаБольше_ = суммаКлеток_ = 0;
        открыто_ = доказано_ = 0;
        for (int y = 1; y <= H; ++y)
            for (int x = 1; x <= W; ++x) {
                const auto k = static_cast<std::size_t>(И(x, y));
                вид_[k] = Неизвестна;
                мина_[k] = Клетки::ЕстьМина(игра.Поле(x, y)) ? 1 : 0;
            }
        for (int y = 1; y <= H; ++y)
            for (int x = 1; x <= W; ++x) {
                const int i = И(x, y);
                int n = 0;
                for (int d : Смещения())
                    n += мина_[static_cast<std::size_t>(i + d)];
                число_[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(n);
            }
    }

    bool Выиграть(int x, int y) {
        Открыть(И(x, y));
        for (;;) {
            if (открыто_ == W_ * H_ - M_) return true;
            if (!простые_.empty()) {
                const int i = простые_.back();
                простые_.pop_back();
                вОчереди_[static_cast<std::size_t>(i)] = 0;
                Простое(i);
            } else if (!пары_.empty()) {
                const int i = пары_.back();
                пары_.pop_back();
                вПарах_[static_cast<std::size_t>(i)] = 0;
                Пары(i);
            } else {
                bool узнали = false;
                if (!Группы(узнали)) return false;
                if (узнали) continue;
                if (!Всё()) return false;
            }
        }
    }

    // Whether the layout holds a swap of mines and safe cells that no number can ever show: a
    // mine beside a safe cell, or two of each crosswise in a square of four, where every cell
    // that sees the two sets unequally is a mine or off the board. Both layouts then agree with
    // every position before a cell of the swap opens, so no proof reaches those cells and the
    // probe would end stuck: the board is given up before the long part of the work.
    bool Безнадёжна() {
        if (подмены_.empty()) Подмены();
        for (int y = 1; y <= H_; ++y)
            for (int x = 1; x <= W_; ++x) {
                if (!мина_[static_cast<std::size_t>(И(x, y))]) continue;
                for (const auto& п : подмены_)
                    if (Невидима(x, y, п)) return true;
            }
        return false;
    }

    // After Выиграть came back stuck: of the open numbers that still see a mine among their
    // closed cells, the one that sees the fewest gives those mines away, so that next time it
    // proves all its cells safe; when no number sees one, a mine no number sees goes. A mine
    // goes to a closed cell no open number sees, else into the open (a cell all of whose
    // neighbours are open, where its numbers prove it), else to any other closed cell. The
    // cells come from the board and the game's random source alone. False when none moved.
    bool Починить(Игра& игра, int cx, int cy) {
        int лучшая = -1, меньше = 9;
        for (int y = 1; y <= H_; ++y)
            for (int x = 1; x <= W_; ++x) {
                const int i = И(x, y);
                if (!Число(i) || неизв_[static_cast<std::size_t>(i)] == 0) continue;
                int мин = 0;
                for (int d : Смещения()) {
                    const auto k = static_cast<std::size_t>(i + d);
                    мин += вид_[k] == Неизвестна && мина_[k];
                }
                if (мин > 0 && мин < меньше) {
                    меньше = мин;
                    лучшая = i;
                }
            }
        std::vector<int> откуда;
        if (лучшая >= 0) {
            for (int d : Смещения()) {
                const auto k = static_cast<std::size_t>(лучшая + d);
                if (вид_[k] == Неизвестна && мина_[k]) откуда.push_back(лучшая + d);
            }
        } else {
            for (int y = 1; y <= H_ && откуда.empty(); ++y)
                for (int x = 1; x <= W_ && откуда.empty(); ++x) {
                    const auto k = static_cast<std::size_t>(И(x, y));
                    if (вид_[k] == Неизвестна && мина_[k]) откуда.push_back(И(x, y));
                }
        }
        if (откуда.empty()) return false;
        auto уЧисла = [&](int k) {
            if (лучшая < 0) return false;
            const int dx = k % S_ - лучшая % S_, dy = k / S_ - лучшая / S_;
            return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
        };
        auto видна = [&](int k) {
            for (int d : Смещения())
                if (вид_[static_cast<std::size_t>(k + d)] == Открыта &&
                    число_[static_cast<std::size_t>(k + d)] >= 0)
                    return true;
            return false;
        };
        auto внутри = [&](int k) {
            for (int d : Смещения())
                if (вид_[static_cast<std::size_t>(k + d)] != Открыта) return false;
            return true;
        };
        // 0: closed and unseen, 1: open among open cells, 2: any other closed cell.
        auto можно = [&](int i, int j, int как) {
            const int k = И(i, j);
            const auto в = вид_[static_cast<std::size_t>(k)];
            if (ВБлоке(i, j, cx, cy) || Клетки::ЕстьМина(игра.Поле(i, j)) || уЧисла(k))
                return false;
            if (как == 1) return в == Открыта && внутри(k);
            return в == Неизвестна && (как == 2 || !видна(k));
        };
        const int порядок[2][3] = {{0, 1, 2}, {1, 0, 2}};
        for (int j : откуда) {
            std::pair<int, int> куда{0, 0};
            for (int как : порядок[лучшая < 0 ? 1 : 0]) {
                // Draws only where some cell fits: a search through every draw the source
                // allows for none would cost more than all the probes.
                bool есть = false;
                for (int y = 1; y <= H_ && !есть; ++y)
                    for (int x = 1; x <= W_ && !есть; ++x)
                        есть = можно(x, y, как);
                if (!есть) continue;
                куда = СлучайнаяКлетка(игра, [&](int i, int jj) { return можно(i, jj, как); });
                break;
            }
            if (куда.first == 0) return false;
            auto& из = игра.Поле(j % S_, j / S_);
            из = Клетки::ПодФлагом(из) ? Код::Флаг : Код::Закрыта;
            auto& в = игра.Поле(куда.first, куда.second);
            в = Клетки::ПодФлагом(в) ? Код::ФлагНаМине : Код::Мина;
        }
        return true;
    }

  private:
    enum : std::uint8_t { Неизвестна = 0, Открыта = 1, Мина = 2 };

    // Cells as (dx, dy) from a mine of the swap.
    struct Подмена {
        std::vector<std::pair<int, int>> мины, безопасные, края;
    };

    static void Подмены(std::vector<Подмена>& в) {
        auto край = [](Подмена& п) {
            auto рядом = [](std::pair<int, int> a, int x, int y) {
                return std::abs(a.first - x) <= 1 && std::abs(a.second - y) <= 1;
            };
            for (int y = -2; y <= 3; ++y)
                for (int x = -2; x <= 3; ++x) {
                    const std::pair<int, int> c{x, y};
                    if (std::find(п.мины.begin(), п.мины.end(), c) != п.мины.end() ||
                        std::find(п.безопасные.begin(), п.безопасные.end(), c) !=
                            п.безопасные.end())
                        continue;
                    int разница = 0;
                    for (auto m : п.мины)
                        разница += рядом(m, x, y);
                    for (auto b : п.безопасные)
                        разница -= рядом(b, x, y);
                    if (разница != 0) п.края.push_back(c);
                }
        };
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy) continue;
                Подмена п{{{0, 0}}, {{dx, dy}}, {}};
                край(п);
                в.push_back(std::move(п));
            }
        Подмена вправо{{{0, 0}, {1, 1}}, {{1, 0}, {0, 1}}, {}};
        Подмена влево{{{0, 0}, {-1, 1}}, {{-1, 0}, {0, 1}}, {}};
        край(вправо);
        край(влево);
        в.push_back(std::move(вправо));
        в.push_back(std::move(влево));
    }
    void Подмены() { Подмены(подмены_); }

    bool Невидима(int x, int y, const Подмена& п) const {
        auto на = [&](std::pair<int, int> d) {
            return x + d.first >= 1 && x + d.first <= W_ && y + d.second >= 1 &&
                   y + d.second <= H_;
        };
        auto мина = [&](std::pair<int, int> d) {
            return мина_[static_cast<std::size_t>(И(x + d.first, y + d.second))] != 0;
        };
        for (auto d : п.безопасные)
            if (!на(d) || мина(d)) return false;
        for (auto d : п.мины)
            if (!на(d) || !мина(d)) return false;
        for (auto d : п.края)
            if (на(d) && !мина(d)) return false;
        return true;
    }

    int И(int x, int y) const { return y * S_ + x; }
    std::array<int, 8> Смещения() const {
        return {-S_ - 1, -S_, -S_ + 1, -1, 1, S_ - 1, S_, S_ + 1};
    }
    bool Число(int i) const {
        const auto k = static_cast<std::size_t>(i);
        return вид_[k] == Открыта && число_[k] > 0;
    }
    int Нужно(int i) const {
        const auto k = static_cast<std::size_t>(i);
        return число_[k] - мин_[k];
    }

    // A number whose closed neighbours changed: every rule looks at it again, and the group it
    // was counted in is no longer known.
    void Изменилось(int i) {
        const auto k = static_cast<std::size_t>(i);
        if (!вОчереди_[k]) {
            вОчереди_[k] = 1;
            простые_.push_back(i);
        }
        if (!вПарах_[k]) {
            вПарах_[k] = 1;
            пары_.push_back(i);
        }
        if (!грязна_[k]) {
            грязна_[k] = 1;
            грязные_.push_back(i);
        }
        Забыть(группа_[k]);
        группа_[k] = -1;
    }

    void Забыть(int г) {
        if (г < 0) return;
        auto& гр = группы_[static_cast<std::size_t>(г)];
        if (!гр.жива) return;
        гр.жива = false;
        суммаМеньше_ -= гр.меньше;
        суммаБольше_ -= гр.больше;
        суммаКлеток_ -= гр.клеток;
    }

    // A closed cell decided: its numbers learn it.
    void Решена(int j) {
        for (int d : Смещения()) {
            const int i = j + d;
            const auto k = static_cast<std::size_t>(i);
            if (вид_[k] != Открыта || число_[k] <= 0) continue;
            --неизв_[k];
            if (вид_[static_cast<std::size_t>(j)] == Мина) ++мин_[k];
            Изменилось(i);
        }
    }

    void Доказать(int j) {
        const auto k = static_cast<std::size_t>(j);
        if (вид_[k] != Неизвестна) return;
        вид_[k] = Мина;
        ++доказано_;
        Решена(j);
    }

    void Открыть(int начало) {
        стопка_.assign(1, начало);
        while (!стопка_.empty()) {
            const int i = стопка_.back();
            стопка_.pop_back();
            const auto k = static_cast<std::size_t>(i);
            if (вид_[k] != Неизвестна) continue;
            вид_[k] = Открыта;
            ++открыто_;
            Решена(i);
            if (число_[k] > 0) {
                int н = 0, м = 0;
                for (int d : Смещения()) {
                    const auto в = вид_[static_cast<std::size_t>(i + d)];
                    н += в == Неизвестна;
                    м += в == Мина;
                }
                неизв_[k] = static_cast<std::int8_t>(н);
                мин_[k] = static_cast<std::int8_t>(м);
                Изменилось(i);
                continue;
            }
            for (int d : Смещения())
                if (вид_[static_cast<std::size_t>(i + d)] == Неизвестна) стопка_.push_back(i + d);
        }
    }

    // One number: all its closed cells safe, or all mines.
    void Простое(int i) {
        if (!Число(i)) return;
        const auto k = static_cast<std::size_t>(i);
        const int н = неизв_[k], нужно = Нужно(i);
        if (н == 0 || (нужно != 0 && нужно != н)) return;
        for (int d : Смещения()) {
            const int j = i + d;
            if (вид_[static_cast<std::size_t>(j)] != Неизвестна) continue;
            if (нужно == 0)
                Открыть(j);
            else
                Доказать(j);
        }
    }

    // Two numbers that share closed cells: how many mines the shared cells can hold bounds
    // what the cells of each alone hold.
    void Пары(int a) {
        if (!Число(a) || неизв_[static_cast<std::size_t>(a)] == 0) return;
        std::array<int, 8> ua{};
        int na = 0;
        for (int d : Смещения())
            if (вид_[static_cast<std::size_t>(a + d)] == Неизвестна)
                ua[static_cast<std::size_t>(na++)] = a + d;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                if (!dx && !dy) continue;
                const int b = a + dy * S_ + dx;
                if (b < 0 || b >= static_cast<int>(вид_.size()) || !Число(b) ||
                    неизв_[static_cast<std::size_t>(b)] == 0)
                    continue;
                if (Пара(a, ua, na, b)) return; // a learned something: it is queued again
            }
    }

    bool Пара(int a, const std::array<int, 8>& ua, int na, int b) {
        auto рядом = [&](int u, int c) {
            const int dx = u % S_ - c % S_, dy = u / S_ - c / S_;
            return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
        };
        int общих = 0;
        for (int k = 0; k < na; ++k)
            общих += рядом(ua[static_cast<std::size_t>(k)], b);
        if (общих == 0) return false;
        const int толькоА = na - общих;
        const int толькоБ = неизв_[static_cast<std::size_t>(b)] - общих;
        const int нА = Нужно(a), нБ = Нужно(b);
        const int меньше = std::max({0, нА - толькоА, нБ - толькоБ});
        const int больше = std::min({общих, нА, нБ});
        // Mines outside the shared cells: a's own hold нА − shared, b's own нБ − shared.
        const bool аБезопасны = толькоА > 0 && нА - меньше == 0;
        const bool аМины = толькоА > 0 && нА - больше == толькоА;
        const bool бБезопасны = толькоБ > 0 && нБ - меньше == 0;
        const bool бМины = толькоБ > 0 && нБ - больше == толькоБ;
        const bool общиеМины = меньше == общих;
        const bool общиеБезопасны = больше == 0;
        if (!(аБезопасны || аМины || бБезопасны || бМины || общиеМины || общиеБезопасны))
            return false;
        std::array<int, 8> ub{};
        int nb = 0;
        for (int d : Смещения())
            if (вид_[static_cast<std::size_t>(b + d)] == Неизвестна)
                ub[static_cast<std::size_t>(nb++)] = b + d;
        for (int k = 0; k < na; ++k) {
            const int u = ua[static_cast<std::size_t>(k)];
            const bool общая = рядом(u, b);
            if (общая ? общиеБезопасны : аБезопасны)
                Открыть(u);
            else if (общая ? общиеМины : аМины)
                Доказать(u);
        }
        for (int k = 0; k < nb; ++k) {
            const int u = ub[static_cast<std::size_t>(k)];
            if (рядом(u, a)) continue;
            if (бБезопасны)
                Открыть(u);
            else if (бМины)
                Доказать(u);
        }
        return true;
    }

    // Every group that changed since it was last counted, counted exactly by its own numbers.
    // False when a count passed its bound.
    bool Группы(bool& узнали) {
        std::vector<int> список;
        список.swap(грязные_);
        for (int начало : список) {
            const auto k0 = static_cast<std::size_t>(начало);
            if (!грязна_[k0]) continue;
            if (!Число(начало) || неизв_[k0] == 0) {
                грязна_[k0] = 0;
                continue;
            }
            // The group: numbers joined through the closed cells they share.
            ++штамп_;
            числа_.assign(1, начало);
            метка_[k0] = штамп_;
            клетки_.clear();
            for (std::size_t n = 0; n < числа_.size(); ++n) {
                const int a = числа_[n];
                for (int d : Смещения()) {
                    const int u = a + d;
                    const auto ku = static_cast<std::size_t>(u);
                    if (вид_[ku] != Неизвестна || метка_[ku] == штамп_) continue;
                    метка_[ku] = штамп_;
                    клетки_.push_back(u);
                    for (int e : Смещения()) {
                        const int b = u + e;
                        const auto kb = static_cast<std::size_t>(b);
                        if (метка_[kb] == штамп_ || !Число(b) || неизв_[kb] == 0) continue;
                        метка_[kb] = штамп_;
                        числа_.push_back(b);
                    }
                }
            }
            std::vector<Решатель::Связь> связи;
            связи.reserve(числа_.size());
            for (int a : числа_) {
                const auto ka = static_cast<std::size_t>(a);
                грязна_[ka] = 0;
                Забыть(группа_[ka]);
                Решатель::Связь с;
                с.нужно = Нужно(a);
                for (int d : Смещения())
                    if (вид_[static_cast<std::size_t>(a + d)] == Неизвестна)
                        с.клетки.push_back(a + d);
                связи.push_back(std::move(с));
            }
            const auto итог = Решатель::РешитьСвязи(связи);
            if (!итог.полный || !итог.согласован) return false;
            bool здесь = false;
            for (std::size_t n = 0; n < итог.клетки.size(); ++n) {
                if (итог.знание[n] == Решатель::Знание::Безопасна) {
                    Открыть(итог.клетки[n]);
                    здесь = true;
                } else if (итог.знание[n] == Решатель::Знание::Мина) {
                    Доказать(итог.клетки[n]);
                    здесь = true;
                }
            }
            if (здесь) {
                узнали = true;
                continue;
            }
            const int г = static_cast<int>(группы_.size());
            группы_.push_back({итог.меньше, итог.больше, static_cast<int>(клетки_.size()), true});
            суммаМеньше_ += итог.меньше;
            суммаБольше_ += итог.больше;
            суммаКлеток_ += static_cast<int>(клетки_.size());
            for (int a : числа_)
                группа_[static_cast<std::size_t>(a)] = г;
        }
        return true;
    }

    // Every group counted and none proves anything: only the total can still decide. It cannot
    // while every sum of the groups' mines leaves the cells no number touches both some mine
    // and some room.
    bool Всё() {
        const int остаток = M_ - доказано_;
        const int свободных = (W_ * H_ - открыто_ - доказано_) - суммаКлеток_;
        if (остаток - суммаБольше_ >= 1 && остаток - суммаМеньше_ <= свободных - 1) return false;
        Решатель::Вид вид;
        вид.ширина = W_;
        вид.высота = H_;
        вид.мин = M_;
        const auto N = static_cast<std::size_t>(W_ * H_);
        вид.число.assign(N, -1);
        вид.доказанаМина.assign(N, 0);
        for (int y = 1; y <= H_; ++y)
            for (int x = 1; x <= W_; ++x) {
                const auto k = static_cast<std::size_t>(И(x, y));
                const auto v = static_cast<std::size_t>(вид.Индекс(x, y));
                if (вид_[k] == Открыта) вид.число[v] = число_[k];
                вид.доказанаМина[v] = вид_[k] == Мина;
            }
        const auto итог = Решатель::Решить(вид);
        if (!итог.согласован || !итог.полный) return false;
        bool безопасная = false;
        for (int y = 1; y <= H_; ++y)
            for (int x = 1; x <= W_; ++x) {
                const auto з = итог.знание[static_cast<std::size_t>(вид.Индекс(x, y))];
                if (з == Решатель::Знание::Безопасна) {
                    Открыть(И(x, y));
                    безопасная = true;
                } else if (з == Решатель::Знание::Мина) {
                    Доказать(И(x, y));
                }
            }
        return безопасная;
    }

    struct Группа {
        int меньше, больше, клеток;
        bool жива;
    };

    int W_ = 0, H_ = 0, M_ = 0, S_ = 0;
    std::vector<std::uint8_t> вид_, мина_, вОчереди_, вПарах_, грязна_;
    std::vector<std::int8_t> число_, неизв_, мин_;
    std::vector<int> группа_;
    std::vector<unsigned> метка_;
    unsigned штамп_ = 0;
    std::vector<int> простые_, пары_, грязные_, стопка_, числа_, клетки_;
    std::vector<Группа> группы_;
    std::vector<Подмена> подмены_;
    int суммаМеньше_ = 0, суммаБольше_ = 0, суммаКлеток_ = 0;
    int открыто_ = 0, доказано_ = 0;
};

// Lays the mines again as a new game does, column then row drawn until a cell fits, skipping
// the block of (cx, cy); flags stay where they are.
void Переложить(Игра& игра, int cx, int cy) {
    const int W = игра.Ширина, H = игра.Высота;
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y) {
            auto& код = игра.Поле(x, y);
            if (Клетки::ЕстьМина(код)) код = Клетки::ПодФлагом(код) ? Код::Флаг : Код::Закрыта;
        }
    // The caller made sure enough cells exist.
    for (int n = 0; n < игра.ЧислоМин; ++n) {
        const auto [x, y] = СлучайнаяКлетка(игра, [&](int i, int j) {
            return !ВБлоке(i, j, cx, cy) && !Клетки::ЕстьМина(игра.Поле(i, j));
        });
        if (x == 0) continue;
        auto& код = игра.Поле(x, y);
        код = Клетки::ПодФлагом(код) ? Код::ФлагНаМине : Код::Мина;
    }
}

} // namespace

bool БезУгадывания(const Игра& игра, int x, int y) {
    if (ЧислоМинВБлоке(игра, x, y) != 0) return false;
    Проба проба;
    проба.Начать(игра.Ширина, игра.Высота, игра.ЧислоМин, игра);
    return !проба.Безнадёжна() && проба.Выиграть(x, y);
}

bool ЗаложитьБезУгадывания(Игра& игра, int x, int y, const std::atomic<bool>* отмена) {
    ОсвободитьБлок(игра, x, y);
    int внеБлока = 0;
    for (int i = 1; i <= игра.Ширина; ++i)
        for (int j = 1; j <= игра.Высота; ++j)
            if (!ВБлоке(i, j, x, y)) ++внеБлока;
    if (ЧислоМинВБлоке(игра, x, y) != 0 || внеБлока < игра.ЧислоМин) return false;
    Проба проба; // its memory serves every board laid
    for (int попытка = 0; попытка < ПопытокДоски; ++попытка) {
        if (отмена && отмена->load(std::memory_order_relaxed)) return false;
        if (попытка > 0) Переложить(игра, x, y);
        проба.Начать(игра.Ширина, игра.Высота, игра.ЧислоМин, игра);
        if (!проба.Безнадёжна() && проба.Выиграть(x, y)) return true;
    }
    // None of them: the last one mended where its probe stuck, again and again, a count of
    // times and never a clock.
    for (int починка = 0; починка < ПопытокПочинки; ++починка) {
        if (отмена && отмена->load(std::memory_order_relaxed)) return false;
        проба.Начать(игра.Ширина, игра.Высота, игра.ЧислоМин, игра);
        if (проба.Выиграть(x, y)) return true;
        if (!проба.Починить(игра, x, y)) return false;
    }
    return false;
}

bool СыгратьБезУгадывания(Игра& игра, int x, int y) {
    auto нажать = [&](std::int16_t кнопка, int cx, int cy) {
        const auto центр = ЦентрКлетки(игра, cx, cy);
        НажатиеМыши(игра, кнопка, 0, центр.X, центр.Y);
    };
    нажать(1, x, y);
    while (игра.ИдётИгра == -1) {
        const auto итог = Решатель::Решить(Решатель::ВидИгры(игра));
        bool нажато = false;
        for (int i = 1; i <= игра.Ширина && игра.ИдётИгра == -1; ++i)
            for (int j = 1; j <= игра.Высота && игра.ИдётИгра == -1; ++j) {
                const auto код = игра.Поле(i, j);
                const auto знание =
                    итог.знание[static_cast<std::size_t>((j - 1) * игра.Ширина + (i - 1))];
                // Still closed: an earlier press of this round may have opened it.
                if (знание != Решатель::Знание::Безопасна || !Клетки::Закрыта(код)) continue;
                нажать(1, i, j);
                нажато = true;
            }
        if (!нажато) break;
    }
    for (int i = 1; i <= игра.Ширина && игра.ИдётИгра == -1; ++i)
        for (int j = 1; j <= игра.Высота && игра.ИдётИгра == -1; ++j)
            if (Клетки::Закрыта(игра.Поле(i, j)) && Клетки::ЕстьМина(игра.Поле(i, j)))
                нажать(2, i, j);
    return игра.ИдётИгра == 0 && игра.ПодорванаX == 0;
}

} // namespace Логический
