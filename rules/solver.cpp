#include "rules/solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <numeric>
#include <string>

namespace Решатель {

Вид ВидИгры(const Игра& игра) {
    Вид вид;
    вид.ширина = игра.Ширина;
    вид.высота = игра.Высота;
    вид.мин = игра.ЧислоМин;
    вид.число.assign(static_cast<std::size_t>(игра.Ширина) * игра.Высота, -1);
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            if (Клетки::Открыта(игра.Поле(x, y)))
                вид.число[static_cast<std::size_t>(вид.Индекс(x, y))] =
                    static_cast<std::int8_t>(Логический::ЧислоМинВБлоке(игра, x, y));
    return вид;
}

namespace {

// A count too large for a double, kept exactly to a double's precision: м · 2^(256·п), with м
// in [2^−256, 2^256) or 0. Products and sums cost a few comparisons, where logarithms cost a
// log1p and an exp each, and nothing underflows: a count is zero only when nothing is counted.
struct Вес {
    double м = 0;
    long long п = 0;
    bool Есть() const { return м > 0; }
};

constexpr double Шаг256 = 0x1p256, Шаг256Обратный = 0x1p-256;

inline Вес Выровнять(double м, long long п) {
    while (м >= Шаг256) {
        м *= Шаг256Обратный;
        ++п;
    }
    while (м > 0 && м < Шаг256Обратный) {
        м *= Шаг256;
        --п;
    }
    return {м, п};
}

inline Вес Умножить(Вес a, Вес b) {
    if (!a.Есть() || !b.Есть()) return {};
    return Выровнять(a.м * b.м, a.п + b.п);
}

inline void Прибавить(Вес& a, Вес b) {
    if (!b.Есть()) return;
    if (!a.Есть()) {
        a = b;
        return;
    }
    // Terms 2^256 apart and more differ beyond a double's precision.
    if (a.п == b.п)
        a = Выровнять(a.м + b.м, a.п);
    else if (a.п == b.п + 1)
        a = Выровнять(a.м + b.м * Шаг256Обратный, a.п);
    else if (b.п == a.п + 1)
        a = Выровнять(b.м + a.м * Шаг256Обратный, b.п);
    else if (b.п > a.п)
        a = b;
}

// a / b as a plain number (0 where it is below a double's range).
inline double Доля(Вес a, Вес b) {
    if (!a.Есть() || !b.Есть()) return 0;
    const long long сдвиг = 256 * (a.п - b.п);
    if (сдвиг < -2000) return 0;
    if (сдвиг > 2000) return std::numeric_limits<double>::infinity();
    return std::ldexp(a.м / b.м, static_cast<int>(сдвиг));
}

inline Вес ИзЛога(double лог) {
    const double биты = лог / std::log(2.0);
    const double п = std::floor(биты / 256);
    return Выровнять(std::exp2(биты - 256 * п), static_cast<long long>(п));
}

// A count that exists but fell below the tables' range: never zero, and below any other.
constexpr Вес Ничтожный{1.0, -(1LL << 40)};

inline Вес ИзЧисла(double v) {
    return Выровнять(v, 0);
}

// Mine counts of two independent parts combined: index is the number of mines.
std::vector<Вес> Свёртка(const std::vector<Вес>& a, const std::vector<Вес>& b) {
    std::vector<Вес> c(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].Есть()) continue;
        for (std::size_t j = 0; j < b.size(); ++j)
            Прибавить(c[i + j], Умножить(a[i], b[j]));
    }
    return c;
}

// Up to eight cells seen by exactly the same numbers are one variable: only how many of them
// hold a mine matters, C(size, mines) ways each.
constexpr int НаибольшаяСвязка = 8;
constexpr auto Биномы = [] {
    std::array<std::array<double, НаибольшаяСвязка + 1>, НаибольшаяСвязка + 1> c{};
    for (int n = 0; n <= НаибольшаяСвязка; ++n) {
        c[n][0] = 1;
        for (int k = 1; k <= n; ++k)
            c[n][k] = c[n - 1][k - 1] + (k < n ? c[n - 1][k] : 0);
    }
    return c;
}();

struct Условие {
    std::vector<int> клетки; // the group's variables, by their place in its order
    int нужно = 0;
    int первая = 0, последняя = 0;
};

// One group of closed cells tied together by the numbers around them. Its arrangements are
// counted by a walk over its variables in an order that keeps few numbers half decided at a
// time: the state is how many mines each such number has got so far, so the work grows with the
// width of the group's edge, not with the number of its arrangements.
class Группа {
  public:
    Группа(std::vector<int> размеры, std::vector<Условие> условия, long long предел)
        : размеры_(std::move(размеры)), условия_(std::move(условия)), предел_(предел) {
        for (int r : размеры_)
            всего_ += r;
        Подготовить();
    }

    // Arrangements by their number of mines, 0..the number of the group's cells; empty when the
    // walk would pass its bound of work.
    std::vector<Вес> Счёт();
    // Given the weight of the rest of the board for each mine count of this group, the share of
    // weighted arrangements with a mine in each cell of each variable, and whether there is any
    // with and any without one.
    void Доли(const std::vector<Вес>& вес, std::vector<double>& доля, std::vector<char>& можетБыть,
              std::vector<char>& можетНеБыть);
    long long Работа() const { return работа_; }

  private:
    struct Шаг {
        // Numbers half decided after this variable: where each was in the previous state (−1
        // new), whether this variable is one of its own, how many mines it needs and how many
        // of its cells come later.
        struct Активное {
            int откуда;
            bool содержит;
            int нужно;
            int осталось;
        };
        std::vector<Активное> активные;
        // Numbers whose last variable this is: where each was (−1: this is its only one), need.
        std::vector<std::pair<int, int>> закрываются;
    };
    // A state's entries cover only the mine counts it can be reached with, from от[s] on:
    // entry (s, j) is at начала[s] + j − от[s], for j below от[s] + начала[s + 1] − начала[s].
    struct Таблица {
        // The states, длина counts each, one after another; dropped once the next table is
        // built.
        std::vector<char> ключи;
        std::size_t длина = 0;
        std::size_t штук = 0; // states
        int ширина = 0;                     // mine counts 0..ширина−1
        std::vector<int> от;
        std::vector<std::size_t> начала;
        std::vector<double> знач;
        std::vector<char> есть;
        std::vector<int> следующее; // per state and value: the state it leads to, or −1
    };

    void Подготовить();
    bool Перейти(const char* из, int шаг, int x, char* в) const;
    // Keeps long walks from overflowing: граница bounds the log2 of the sum of the table's
    // entries, and once it passes 200 the table is scaled by a power of two (exactly) so its
    // largest entry is about 1, граница then the sum's. Returns the factor taken out. A bound
    // rather than a look at every table: most steps need no pass over it at all.
    static double Нормировать(Таблица& t, long long& граница);

    std::vector<int> размеры_;
    std::vector<Условие> условия_;
    int всего_ = 0;
    long long предел_;
    std::vector<Шаг> шаги_;
    std::vector<Таблица> прямые_; // прямые_[i + 1]: after variable i; прямые_[0] the empty start
    long long работа_ = 0;
};

void Группа::Подготовить() {
    const int m = static_cast<int>(размеры_.size());
    шаги_.assign(static_cast<std::size_t>(m), {});
    std::vector<std::vector<int>> уКлетки(static_cast<std::size_t>(m));
    for (std::size_t j = 0; j < условия_.size(); ++j) {
        auto& у = условия_[j];
        std::sort(у.клетки.begin(), у.клетки.end());
        у.первая = у.клетки.front();
        у.последняя = у.клетки.back();
        for (int c : у.клетки)
            уКлетки[static_cast<std::size_t>(c)].push_back(static_cast<int>(j));
    }
    std::vector<int> активныеДо; // the numbers of the state before the step
    std::vector<int> кандидаты, активныеПосле;
    std::vector<int> гдеДо(условия_.size(), -1); // each number's place in it, −1 when not
    std::vector<int> позжеУ(условия_.size(), 0); // each number's cells after the step
    std::vector<char> здесь(условия_.size(), 0);  // the numbers of the step's variable
    for (std::size_t j = 0; j < условия_.size(); ++j)
        for (int c : условия_[j].клетки)
            позжеУ[j] += размеры_[static_cast<std::size_t>(c)];
    for (int i = 0; i < m; ++i) {
        auto& шаг = шаги_[static_cast<std::size_t>(i)];
        auto место = [&](int j) { return гдеДо[static_cast<std::size_t>(j)]; };
        for (int j : уКлетки[static_cast<std::size_t>(i)]) {
            позжеУ[static_cast<std::size_t>(j)] -= размеры_[static_cast<std::size_t>(i)];
            здесь[static_cast<std::size_t>(j)] = 1;
        }
        auto позже = [&](int j) { return позжеУ[static_cast<std::size_t>(j)]; };
        // The numbers carried on, then those this variable begins, in a fixed order.
        кандидаты.assign(активныеДо.begin(), активныеДо.end());
        for (int j : уКлетки[static_cast<std::size_t>(i)])
            if (условия_[static_cast<std::size_t>(j)].первая == i) кандидаты.push_back(j);
        активныеПосле.clear();
        шаг.активные.reserve(кандидаты.size());
        for (int j : кандидаты) {
            const auto& у = условия_[static_cast<std::size_t>(j)];
            if (у.последняя == i) {
                шаг.закрываются.emplace_back(место(j), у.нужно);
                continue;
            }
            const bool содержит = здесь[static_cast<std::size_t>(j)] != 0;
            шаг.активные.push_back({место(j), содержит, у.нужно, позже(j)});
            активныеПосле.push_back(j);
        }
        for (int j : уКлетки[static_cast<std::size_t>(i)])
            здесь[static_cast<std::size_t>(j)] = 0;
        for (int j : активныеДо)
            гдеДо[static_cast<std::size_t>(j)] = -1;
        for (std::size_t k = 0; k < активныеПосле.size(); ++k)
            гдеДо[static_cast<std::size_t>(активныеПосле[k])] = static_cast<int>(k);
        активныеДо.swap(активныеПосле);
    }
}

// The state after step шаг from state из with x mines in its variable; false when a number
// breaks.
bool Группа::Перейти(const char* из, int шаг, int x, char* в) const {
    const auto& ш = шаги_[static_cast<std::size_t>(шаг)];
    for (const auto& [откуда, нужно] : ш.закрываются) {
        const int сумма = (откуда >= 0 ? из[static_cast<std::size_t>(откуда)] : 0) + x;
        if (сумма != нужно) return false;
    }
    for (std::size_t k = 0; k < ш.активные.size(); ++k) {
        const auto& а = ш.активные[k];
        const int сумма =
            (а.откуда >= 0 ? из[static_cast<std::size_t>(а.откуда)] : 0) + (а.содержит ? x : 0);
        if (сумма > а.нужно || сумма + а.осталось < а.нужно) return false;
        в[k] = static_cast<char>(сумма);
    }
    return true;
}

double Группа::Нормировать(Таблица& t, long long& граница) {
    if (граница < 200) return 1.0;
    double наибольшее = 0, сумма = 0;
    for (double v : t.знач) {
        наибольшее = std::max(наибольшее, v);
        сумма += v;
    }
    граница = 0;
    if (наибольшее <= 0) return 1.0;
    int порядок = 0, поСумме = 0;
    std::frexp(наибольшее, &порядок);
    for (double& v : t.знач)
        v = std::ldexp(v, -порядок);
    std::frexp(std::ldexp(сумма, -порядок), &поСумме);
    граница = поСумме;
    return std::ldexp(1.0, порядок);
}

std::vector<Вес> Группа::Счёт() {
    const int m = static_cast<int>(размеры_.size());
    прямые_.assign(static_cast<std::size_t>(m) + 1, {});
    Вес масштаб = ИзЧисла(1); // the last table's unit
    long long граница = 0;
    auto& начало = прямые_[0];
    начало.штук = 1;
    начало.ширина = 1;
    начало.от = {0};
    начало.начала = {0, 1};
    начало.знач = {1.0};
    начало.есть = {1};
    std::vector<char> в;
    std::vector<int> слоты; // open addressing over the next table's states
    for (int i = 0; i < m; ++i) {
        const int r = размеры_[static_cast<std::size_t>(i)];
        const auto R = static_cast<std::size_t>(r) + 1;
        auto& до = прямые_[static_cast<std::size_t>(i)];
        // The step's work is known before it is done, and the backward walk costs as much
        // again: give up before a step that would pass the bound, not after. The bound counts
        // every mine count of every state, as it always has, so the same counts give up.
        const long long шаг =
            static_cast<long long>(до.штук) * до.ширина * static_cast<long long>(R);
        if (2 * (работа_ + шаг) > предел_) {
            прямые_.clear();
            return {};
        }
        auto& после = прямые_[static_cast<std::size_t>(i) + 1];
        после.ширина = до.ширина + r;
        const std::size_t L = шаги_[static_cast<std::size_t>(i)].активные.size();
        после.длина = L;
        в.resize(L);
        std::size_t ёмкость = 16;
        while (ёмкость < 2 * до.штук * R)
            ёмкость *= 2;
        слоты.assign(ёмкость, -1);
        до.следующее.assign(до.штук * R, -1);
        for (std::size_t s = 0; s < до.штук; ++s)
            for (int x = 0; x <= r; ++x) {
                if (!Перейти(до.ключи.data() + s * до.длина, i, x, в.data())) continue;
                std::uint64_t h = 1469598103934665603ull; // FNV-1a
                for (char c : в)
                    h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
                std::size_t k = static_cast<std::size_t>(h) & (ёмкость - 1);
                int номер = -1;
                for (; слоты[k] >= 0; k = (k + 1) & (ёмкость - 1)) {
                    const auto c = static_cast<std::size_t>(слоты[k]);
                    if (L == 0 || std::memcmp(после.ключи.data() + c * L, в.data(), L) == 0) {
                        номер = слоты[k];
                        break;
                    }
                }
                if (номер < 0) {
                    номер = static_cast<int>(после.штук++);
                    слоты[k] = номер;
                    после.ключи.insert(после.ключи.end(), в.begin(), в.end());
                    после.от.push_back(std::numeric_limits<int>::max());
                    после.начала.push_back(0); // for now: the end of its counts
                }
                const auto t = static_cast<std::size_t>(номер);
                до.следующее[s * R + static_cast<std::size_t>(x)] = номер;
                const int от = до.от[s] + x;
                const int до_ =
                    от + static_cast<int>(до.начала[s + 1] - до.начала[s]); // one past the last
                после.от[t] = std::min(после.от[t], от);
                после.начала[t] = std::max(после.начала[t], static_cast<std::size_t>(до_));
            }
        std::vector<char>().swap(до.ключи);
        std::size_t всего = 0;
        for (std::size_t t = 0; t < после.штук; ++t) {
            const std::size_t длина = после.начала[t] - static_cast<std::size_t>(после.от[t]);
            после.начала[t] = всего;
            всего += длина;
        }
        после.начала.push_back(всего);
        после.знач.assign(всего, 0.0);
        после.есть.assign(всего, 0);
        for (std::size_t s = 0; s < до.штук; ++s) {
            const std::size_t a0 = до.начала[s], a1 = до.начала[s + 1];
            for (int x = 0; x <= r; ++x) {
                const int t = до.следующее[s * R + static_cast<std::size_t>(x)];
                if (t < 0) continue;
                const double способов =
                    Биномы[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
                const auto tt = static_cast<std::size_t>(t);
                // Entry a of s holds the count до.от[s] + a − a0; with x more it is b of t.
                const std::size_t сдвиг =
                    после.начала[tt] + static_cast<std::size_t>(до.от[s] + x - после.от[tt]);
                for (std::size_t a = a0; a < a1; ++a) {
                    if (!до.есть[a]) continue;
                    const std::size_t b = сдвиг + (a - a0);
                    после.знач[b] += до.знач[a] * способов;
                    после.есть[b] = 1;
                }
            }
        }
        работа_ += шаг;
        // Each entry goes to one entry per mine count x, C(r, x) times: the sum grows at
        // most 2^r times.
        граница += r;
        масштаб = Умножить(масштаб, ИзЧисла(Нормировать(после, граница)));
    }
    std::vector<Вес> счёт(static_cast<std::size_t>(всего_) + 1);
    const auto& конец = прямые_.back();
    if (конец.штук == 0) return счёт;
    // Every number is closed at the end: one state is left, the empty one.
    for (std::size_t e = конец.начала[0]; e < конец.начала[1]; ++e) {
        if (!конец.есть[e]) continue;
        const auto k = static_cast<std::size_t>(конец.от[0]) + e;
        счёт[k] = конец.знач[e] > 0 ? Умножить(ИзЧисла(конец.знач[e]), масштаб) : Ничтожный;
    }
    return счёт;
}

void Группа::Доли(const std::vector<Вес>& вес, std::vector<double>& доля,
                  std::vector<char>& можетБыть, std::vector<char>& можетНеБыть) {
    const int m = static_cast<int>(размеры_.size());
    Вес наибольший;
    for (const auto& в : вес)
        if (в.Есть() && (в.п > наибольший.п || (в.п == наибольший.п && в.м > наибольший.м)))
            наибольший = в;
    // Backward: the weight of every way to finish from a state, by the mines used before it,
    // over the same entries as the forward table of that step.
    const auto& конец = прямые_.back();
    std::vector<double> назадЗнач(конец.знач.size(), 0.0);
    std::vector<char> назадЕсть(конец.знач.size(), 0);
    long long граница =
        static_cast<long long>(std::ceil(std::log2(static_cast<double>(вес.size()) + 1.0)));
    if (конец.штук > 0)
        for (std::size_t e = конец.начала[0]; e < конец.начала[1]; ++e) {
            const auto k = static_cast<std::size_t>(конец.от[0]) + e;
            if (k >= вес.size() || !вес[k].Есть()) continue;
            назадЕсть[e] = 1;
            назадЗнач[e] = Доля(вес[k], наибольший);
        }
    for (int i = m - 1; i >= 0; --i) {
        const int r = размеры_[static_cast<std::size_t>(i)];
        const auto R = static_cast<std::size_t>(r) + 1;
        const auto& до = прямые_[static_cast<std::size_t>(i)];
        const auto& после = прямые_[static_cast<std::size_t>(i) + 1];
        double мин = 0, всего = 0;
        bool естьС = false, естьБез = false;
        Таблица раньше;
        раньше.знач.assign(до.знач.size(), 0.0);
        раньше.есть.assign(до.знач.size(), 0);
        for (std::size_t s = 0; s < до.штук; ++s) {
            const std::size_t a0 = до.начала[s], a1 = до.начала[s + 1];
            for (int x = 0; x <= r; ++x) {
                const int t = до.следующее[s * R + static_cast<std::size_t>(x)];
                if (t < 0) continue;
                const double способов =
                    Биномы[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
                const auto tt = static_cast<std::size_t>(t);
                const std::size_t сдвиг =
                    после.начала[tt] + static_cast<std::size_t>(до.от[s] + x - после.от[tt]);
                for (std::size_t a = a0; a < a1; ++a) {
                    const std::size_t b = сдвиг + (a - a0);
                    if (!назадЕсть[b]) continue;
                    раньше.знач[a] += назадЗнач[b] * способов;
                    раньше.есть[a] = 1;
                    if (!до.есть[a]) continue;
                    const double v = до.знач[a] * назадЗнач[b] * способов;
                    мин += v * x;
                    всего += v;
                    if (x > 0) естьС = true;
                    if (x < r) естьБез = true;
                }
            }
        }
        работа_ += static_cast<long long>(до.штук) * до.ширина * static_cast<long long>(R);
        const auto k = static_cast<std::size_t>(i);
        можетБыть[k] = естьС;
        можетНеБыть[k] = естьБез;
        доля[k] = !естьС ? 0.0 : !естьБез ? 1.0 : мин / (всего * r);
        // An entry is added to every state and count that leads to it, C(r, x) times each.
        граница += r + 1 +
                   static_cast<long long>(
                       std::ceil(std::log2(static_cast<double>(до.штук * R + 1))));
        Нормировать(раньше, граница);
        назадЗнач = std::move(раньше.знач);
        назадЕсть = std::move(раньше.есть);
    }
}

// An open number over variables of the count: indices among the closed cells it concerns.
struct Число {
    std::vector<int> клетки;
    int нужно;
};

// The numbers' closed cells counted: cells that the same numbers see merged into one variable
// (состав, by the caller's cell indices), the groups the numbers tie them into, in the order
// of each walk, and each group's arrangements by mines.
struct Счётчик {
    std::vector<std::vector<int>> состав;
    std::vector<std::vector<int>> порядки;
    std::vector<Группа> группы;
    std::vector<std::vector<Вес>> счёты;
};

// False when a group's count would pass the bound; работа grows by every step taken.
bool Сосчитать(std::vector<Число>& числа, const std::vector<int>& клетки, long long предел,
               long long& работа, Счётчик& с) {
    const auto P = клетки.size();
    // Cells that the same numbers see become one variable.
    std::vector<std::vector<int>> видят(P);
    for (std::size_t j = 0; j < числа.size(); ++j)
        for (int c : числа[j].клетки)
            видят[static_cast<std::size_t>(c)].push_back(static_cast<int>(j));
    std::map<std::vector<int>, int> поВидящим;
    std::vector<int> связкаКлетки(P);
    for (std::size_t c = 0; c < P; ++c) {
        const auto [it, новая] = поВидящим.try_emplace(видят[c], static_cast<int>(с.состав.size()));
        if (новая) с.состав.emplace_back();
        связкаКлетки[c] = it->second;
        с.состав[static_cast<std::size_t>(it->second)].push_back(клетки[c]);
    }
    работа += static_cast<long long>(P);
    for (auto& ч : числа) {
        for (int& c : ч.клетки)
            c = связкаКлетки[static_cast<std::size_t>(c)];
        std::sort(ч.клетки.begin(), ч.клетки.end());
        ч.клетки.erase(std::unique(ч.клетки.begin(), ч.клетки.end()), ч.клетки.end());
    }
    const int V = static_cast<int>(с.состав.size());

    // Groups: variables joined by a shared number.
    std::vector<int> корень(static_cast<std::size_t>(V));
    std::iota(корень.begin(), корень.end(), 0);
    auto найти = [&](int v) {
        while (корень[static_cast<std::size_t>(v)] != v)
            v = корень[static_cast<std::size_t>(v)] =
                корень[static_cast<std::size_t>(корень[static_cast<std::size_t>(v)])];
        return v;
    };
    std::vector<std::vector<int>> соседи(static_cast<std::size_t>(V));
    for (const auto& ч : числа)
        for (std::size_t k = 1; k < ч.клетки.size(); ++k)
            корень[static_cast<std::size_t>(найти(ч.клетки[k]))] = найти(ч.клетки[0]);
    for (const auto& ч : числа)
        for (int a : ч.клетки)
            for (int b : ч.клетки)
                if (a != b) соседи[static_cast<std::size_t>(a)].push_back(b);
    std::vector<std::vector<int>> члены(static_cast<std::size_t>(V));
    for (int v = 0; v < V; ++v)
        члены[static_cast<std::size_t>(найти(v))].push_back(v);

    // Each group's cells in breadth-first order from a far end, so its edge stays narrow.
    std::vector<int> место(static_cast<std::size_t>(V), -1);
    std::vector<int> группаКлетки(static_cast<std::size_t>(V), -1);
    std::vector<std::vector<Условие>> условияГрупп;
    auto обход = [&](int начало, std::vector<int>& порядок) {
        порядок.clear();
        порядок.push_back(начало);
        место[static_cast<std::size_t>(начало)] = 0;
        for (std::size_t k = 0; k < порядок.size(); ++k)
            for (int b : соседи[static_cast<std::size_t>(порядок[k])])
                if (место[static_cast<std::size_t>(b)] < 0) {
                    место[static_cast<std::size_t>(b)] = static_cast<int>(порядок.size());
                    порядок.push_back(b);
                }
    };
    for (int v = 0; v < V; ++v) {
        if (члены[static_cast<std::size_t>(v)].empty()) continue;
        std::vector<int> порядок;
        обход(члены[static_cast<std::size_t>(v)].front(), порядок);
        const int дальняя = порядок.back();
        for (int c : порядок)
            место[static_cast<std::size_t>(c)] = -1;
        обход(дальняя, порядок);
        for (int c : порядок)
            группаКлетки[static_cast<std::size_t>(c)] = static_cast<int>(с.порядки.size());
        с.порядки.push_back(std::move(порядок));
        условияГрупп.emplace_back();
    }
    for (const auto& ч : числа) {
        const int г = группаКлетки[static_cast<std::size_t>(ч.клетки.front())];
        Условие у;
        у.нужно = ч.нужно;
        for (int c : ч.клетки)
            у.клетки.push_back(место[static_cast<std::size_t>(c)]);
        условияГрупп[static_cast<std::size_t>(г)].push_back(std::move(у));
    }
    const std::size_t G = с.порядки.size();
    с.группы.reserve(G);
    с.счёты.resize(G);
    for (std::size_t г = 0; г < G; ++г) {
        std::vector<int> размеры;
        for (int c : с.порядки[г])
            размеры.push_back(static_cast<int>(с.состав[static_cast<std::size_t>(c)].size()));
        с.группы.emplace_back(std::move(размеры), std::move(условияГрупп[г]), предел - работа);
        с.счёты[г] = с.группы[г].Счёт();
        работа += с.группы[г].Работа();
        if (с.счёты[г].empty()) return false;
    }
    return true;
}

// The work of combining the groups through the total, known before it starts.
long long РаботаСоединения(const std::vector<std::vector<Вес>>& счёты) {
    long long работа = 0, ширина = 1;
    for (const auto& с : счёты) {
        // слева, дальше and вес each pass over the running count once per count of the group.
        работа += 3 * ширина * static_cast<long long>(с.size());
        ширина += static_cast<long long>(с.size()) - 1;
    }
    return работа + 2 * ширина;
}

} // namespace

Итог Решить(const Вид& вид, long long предел) {
    const int W = вид.ширина, H = вид.высота, N = W * H;
    Итог итог;
    итог.знание.assign(static_cast<std::size_t>(N), Знание::Неизвестна);
    итог.шанс.assign(static_cast<std::size_t>(N), 0.0);
    const bool сДоказанными = вид.доказанаМина.size() == static_cast<std::size_t>(N);
    auto доказана = [&](int i) {
        return сДоказанными && вид.число[static_cast<std::size_t>(i)] < 0 &&
               вид.доказанаМина[static_cast<std::size_t>(i)];
    };
    итог.работа += N;
    auto неПосчитан = [&] {
        итог.согласован = true; // as far as anyone can tell in time
        итог.полный = false;
        for (std::size_t i = 0; i < итог.знание.size(); ++i)
            if (итог.знание[i] == Знание::Неизвестна)
                итог.шанс[i] = std::numeric_limits<double>::quiet_NaN();
        return итог;
    };

    int минОсталось = вид.мин;
    for (int i = 0; i < N; ++i) {
        if (вид.число[static_cast<std::size_t>(i)] >= 0) {
            итог.знание[static_cast<std::size_t>(i)] = Знание::Открыта;
        } else if (доказана(i)) {
            итог.знание[static_cast<std::size_t>(i)] = Знание::Мина;
            итог.шанс[static_cast<std::size_t>(i)] = 1.0;
            --минОсталось;
        }
    }

    // Every open number over its closed, unproven neighbours.
    std::vector<int> номерКлетки(static_cast<std::size_t>(N), -1); // index among the variables
    std::vector<int> переменные;
    std::vector<Число> числа;
    for (int y = 1; y <= H; ++y)
        for (int x = 1; x <= W; ++x) {
            const int n = вид.число[static_cast<std::size_t>(вид.Индекс(x, y))];
            if (n < 0) continue;
            Число ч{{}, n};
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 1 || nx > W || ny < 1 || ny > H) continue;
                    const int i = вид.Индекс(nx, ny);
                    if (вид.число[static_cast<std::size_t>(i)] >= 0) continue;
                    if (доказана(i)) {
                        --ч.нужно;
                        continue;
                    }
                    if (номерКлетки[static_cast<std::size_t>(i)] < 0) {
                        номерКлетки[static_cast<std::size_t>(i)] =
                            static_cast<int>(переменные.size());
                        переменные.push_back(i);
                    }
                    ч.клетки.push_back(номерКлетки[static_cast<std::size_t>(i)]);
                }
            if (ч.нужно < 0 || ч.нужно > static_cast<int>(ч.клетки.size())) return итог;
            if (!ч.клетки.empty()) числа.push_back(std::move(ч));
        }
    int свободных = 0; // closed cells no number touches
    for (int i = 0; i < N; ++i)
        if (итог.знание[static_cast<std::size_t>(i)] == Знание::Неизвестна &&
            номерКлетки[static_cast<std::size_t>(i)] < 0)
            ++свободных;
    if (минОсталось < 0) return итог;

    Счётчик с;
    if (!Сосчитать(числа, переменные, предел, итог.работа, с)) return неПосчитан();
    const std::size_t G = с.порядки.size();
    // Each group's counts from its fewest mines to its most: the combination walks only those.
    std::vector<std::vector<Вес>> счёты(G);
    std::vector<int> наименьшее(G, 0);
    for (std::size_t г = 0; г < G; ++г) {
        const auto& полный = с.счёты[г];
        std::size_t a = 0, b = полный.size();
        while (a < b && !полный[a].Есть())
            ++a;
        while (b > a && !полный[b - 1].Есть())
            --b;
        if (a == b) return итог; // no arrangement of the group agrees with its numbers
        наименьшее[г] = static_cast<int>(a);
        счёты[г].assign(полный.begin() + static_cast<std::ptrdiff_t>(a),
                        полный.begin() + static_cast<std::ptrdiff_t>(b));
    }
    // The backward walks of the groups cost as much again as their counts.
    long long назад = 0;
    for (const auto& г : с.группы)
        назад += г.Работа();
    if (итог.работа + назад + РаботаСоединения(счёты) > предел) return неПосчитан();

    // The groups meet only through the total: the cells no number touches take the rest, in
    // C(free, rest) ways.
    auto остаток = [&](int t) -> Вес {
        const int r = минОсталось - t;
        if (r < 0 || r > свободных) return {};
        return ИзЛога(std::lgamma(свободных + 1.0) - std::lgamma(r + 1.0) -
                      std::lgamma(свободных - r + 1.0));
    };
    // слева[г]: the groups before г by their mines, from сдвиг[г] mines on; дальше[г]: for each
    // count of mines taken before г, the weight of every way to place the rest from г on.
    std::vector<std::vector<Вес>> слева(G + 1), дальше(G + 1);
    std::vector<int> сдвиг(G + 1, 0);
    слева[0] = {ИзЧисла(1)};
    for (std::size_t г = 0; г < G; ++г) {
        слева[г + 1] = Свёртка(слева[г], счёты[г]);
        сдвиг[г + 1] = сдвиг[г] + наименьшее[г];
        итог.работа += static_cast<long long>(слева[г].size() * счёты[г].size());
    }
    дальше[G].resize(слева[G].size());
    for (std::size_t u = 0; u < дальше[G].size(); ++u)
        if (слева[G][u].Есть()) дальше[G][u] = остаток(static_cast<int>(u) + сдвиг[G]);
    for (std::size_t г = G; г-- > 0;) {
        дальше[г].resize(слева[г].size());
        for (std::size_t u = 0; u < дальше[г].size(); ++u)
            for (std::size_t k = 0; k < счёты[г].size(); ++k)
                Прибавить(дальше[г][u], Умножить(счёты[г][k], дальше[г + 1][u + k]));
        итог.работа += static_cast<long long>(дальше[г].size() * счёты[г].size());
    }

    Вес всего, минСвободных; // the weighted sum of mines among the free cells
    bool свободнаМожетБыть = false, свободнаМожетНеБыть = false;
    for (std::size_t t = 0; t < слева[G].size(); ++t) {
        const auto v = Умножить(слева[G][t], дальше[G][t]);
        if (!v.Есть()) continue;
        Прибавить(всего, v);
        const int r = минОсталось - static_cast<int>(t) - сдвиг[G];
        if (r > 0) {
            Прибавить(минСвободных, Умножить(v, ИзЧисла(r)));
            свободнаМожетБыть = true;
        }
        if (r < свободных) свободнаМожетНеБыть = true;
    }
    if (!всего.Есть()) return итог;
    итог.согласован = true;

    for (std::size_t г = 0; г < G; ++г) {
        const auto& клетки = с.порядки[г];
        std::vector<Вес> вес(с.счёты[г].size());
        for (std::size_t k = 0; k < счёты[г].size(); ++k) {
            auto& в = вес[k + static_cast<std::size_t>(наименьшее[г])];
            for (std::size_t t = 0; t < слева[г].size(); ++t)
                Прибавить(в, Умножить(слева[г][t], дальше[г + 1][t + k]));
        }
        итог.работа += static_cast<long long>(счёты[г].size() * слева[г].size());
        std::vector<double> доля(клетки.size());
        std::vector<char> может(клетки.size()), неМожет(клетки.size());
        const long long доДолей = с.группы[г].Работа();
        с.группы[г].Доли(вес, доля, может, неМожет);
        итог.работа += с.группы[г].Работа() - доДолей;
        for (std::size_t k = 0; k < клетки.size(); ++k)
            for (int i : с.состав[static_cast<std::size_t>(клетки[k])]) {
                const auto c = static_cast<std::size_t>(i);
                итог.шанс[c] = доля[k];
                итог.знание[c] = !может[k]     ? Знание::Безопасна
                                 : !неМожет[k] ? Знание::Мина
                                               : Знание::Неизвестна;
            }
    }
    const double шансСвободной =
        свободных == 0 || !свободнаМожетБыть ? 0.0 : Доля(минСвободных, всего) / свободных;
    for (int i = 0; i < N; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (итог.знание[k] != Знание::Неизвестна || номерКлетки[k] >= 0) continue;
        итог.шанс[k] = свободнаМожетНеБыть ? шансСвободной : 1.0;
        итог.знание[k] = !свободнаМожетБыть     ? Знание::Безопасна
                         : !свободнаМожетНеБыть ? Знание::Мина
                                                : Знание::Неизвестна;
    }
    return итог;
}

ИтогСвязей РешитьСвязи(const std::vector<Связь>& связи, long long предел) {
    ИтогСвязей итог;
    // The caller's cells, in a fixed order, as the count's variables.
    for (const auto& св : связи)
        итог.клетки.insert(итог.клетки.end(), св.клетки.begin(), св.клетки.end());
    std::sort(итог.клетки.begin(), итог.клетки.end());
    итог.клетки.erase(std::unique(итог.клетки.begin(), итог.клетки.end()), итог.клетки.end());
    итог.знание.assign(итог.клетки.size(), Знание::Неизвестна);
    auto место = [&](int c) {
        return static_cast<int>(std::lower_bound(итог.клетки.begin(), итог.клетки.end(), c) -
                                итог.клетки.begin());
    };
    std::vector<Число> числа;
    std::vector<int> переменные(итог.клетки.size());
    std::iota(переменные.begin(), переменные.end(), 0);
    for (const auto& св : связи) {
        if (св.нужно < 0 || св.нужно > static_cast<int>(св.клетки.size())) return итог;
        if (св.клетки.empty()) continue;
        Число ч{{}, св.нужно};
        for (int c : св.клетки)
            ч.клетки.push_back(место(c));
        числа.push_back(std::move(ч));
    }
    Счётчик с;
    if (!Сосчитать(числа, переменные, предел, итог.работа, с)) {
        итог.согласован = true;
        итог.полный = false;
        return итог;
    }
    for (std::size_t г = 0; г < с.порядки.size(); ++г) {
        // Without the total every count of the group weighs alike.
        std::vector<Вес> вес(с.счёты[г].size());
        int меньше = -1, больше = -1;
        for (std::size_t k = 0; k < вес.size(); ++k)
            if (с.счёты[г][k].Есть()) {
                вес[k] = ИзЧисла(1);
                if (меньше < 0) меньше = static_cast<int>(k);
                больше = static_cast<int>(k);
            }
        if (меньше < 0) return итог;
        итог.меньше += меньше;
        итог.больше += больше;
        const auto& клетки = с.порядки[г];
        std::vector<double> доля(клетки.size());
        std::vector<char> может(клетки.size()), неМожет(клетки.size());
        const long long доДолей = с.группы[г].Работа();
        с.группы[г].Доли(вес, доля, может, неМожет);
        итог.работа += с.группы[г].Работа() - доДолей;
        for (std::size_t k = 0; k < клетки.size(); ++k)
            for (int i : с.состав[static_cast<std::size_t>(клетки[k])])
                итог.знание[static_cast<std::size_t>(i)] = !может[k] ? Знание::Безопасна
                                                           : !неМожет[k] ? Знание::Мина
                                                                         : Знание::Неизвестна;
    }
    итог.согласован = true;
    return итог;
}

} // namespace Решатель
