#include "rules/solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <unordered_map>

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

constexpr double НетВеса = -std::numeric_limits<double>::infinity();

// A count too large for a double is kept as its logarithm; whether it is zero is kept apart, so
// an arrangement that is merely astronomically unlikely is never taken for an impossible one.
struct Лог {
    double лог = НетВеса;
    bool есть = false;
};

double СложитьЛоги(double a, double b) {
    if (a == НетВеса) return b;
    if (b == НетВеса) return a;
    const double m = std::max(a, b);
    return m + std::log1p(std::exp(std::min(a, b) - m));
}

// Mine counts of two independent parts combined: index is the number of mines.
std::vector<Лог> Свёртка(const std::vector<Лог>& a, const std::vector<Лог>& b) {
    std::vector<Лог> c(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].есть) continue;
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (!b[j].есть) continue;
            auto& r = c[i + j];
            r.лог = СложитьЛоги(r.лог, a[i].лог + b[j].лог);
            r.есть = true;
        }
    }
    return c;
}

double ЛогБиномиальный(int n, int k) {
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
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
    std::vector<Лог> Счёт();
    // Given the weight of the rest of the board for each mine count of this group, the share of
    // weighted arrangements with a mine in each cell of each variable, and whether there is any
    // with and any without one.
    void Доли(const std::vector<Лог>& вес, std::vector<double>& доля, std::vector<char>& можетБыть,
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
    struct Таблица {
        std::vector<std::string> состояния;
        int ширина = 0; // mine counts 0..ширина−1
        std::vector<double> знач;
        std::vector<char> есть;
        std::vector<int> следующее; // per state and value: the state it leads to, or −1
    };

    void Подготовить();
    bool Перейти(const std::string& из, int шаг, int x, std::string& в) const;
    // Divides the table by its largest entry, so long walks never overflow; returns that entry.
    static double Нормировать(Таблица& t);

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
    for (int i = 0; i < m; ++i) {
        auto& шаг = шаги_[static_cast<std::size_t>(i)];
        auto место = [&](int j) {
            const auto it = std::find(активныеДо.begin(), активныеДо.end(), j);
            return it == активныеДо.end() ? -1 : static_cast<int>(it - активныеДо.begin());
        };
        auto позже = [&](int j) {
            int n = 0;
            for (int c : условия_[static_cast<std::size_t>(j)].клетки)
                if (c > i) n += размеры_[static_cast<std::size_t>(c)];
            return n;
        };
        // The numbers carried on, then those this variable begins, in a fixed order.
        std::vector<int> кандидаты = активныеДо;
        for (int j : уКлетки[static_cast<std::size_t>(i)])
            if (условия_[static_cast<std::size_t>(j)].первая == i) кандидаты.push_back(j);
        std::vector<int> активныеПосле;
        for (int j : кандидаты) {
            const auto& у = условия_[static_cast<std::size_t>(j)];
            if (у.последняя == i) {
                шаг.закрываются.emplace_back(место(j), у.нужно);
                continue;
            }
            const bool содержит = std::binary_search(у.клетки.begin(), у.клетки.end(), i);
            шаг.активные.push_back({место(j), содержит, у.нужно, позже(j)});
            активныеПосле.push_back(j);
        }
        активныеДо = std::move(активныеПосле);
    }
}

// The state after step шаг from state из with x mines in its variable; false when a number
// breaks.
bool Группа::Перейти(const std::string& из, int шаг, int x, std::string& в) const {
    const auto& ш = шаги_[static_cast<std::size_t>(шаг)];
    for (const auto& [откуда, нужно] : ш.закрываются) {
        const int сумма = (откуда >= 0 ? из[static_cast<std::size_t>(откуда)] : 0) + x;
        if (сумма != нужно) return false;
    }
    в.resize(ш.активные.size());
    for (std::size_t k = 0; k < ш.активные.size(); ++k) {
        const auto& а = ш.активные[k];
        const int сумма =
            (а.откуда >= 0 ? из[static_cast<std::size_t>(а.откуда)] : 0) + (а.содержит ? x : 0);
        if (сумма > а.нужно || сумма + а.осталось < а.нужно) return false;
        в[k] = static_cast<char>(сумма);
    }
    return true;
}

double Группа::Нормировать(Таблица& t) {
    double наибольшее = 0;
    for (double v : t.знач)
        наибольшее = std::max(наибольшее, v);
    if (наибольшее <= 0) return 1.0;
    for (double& v : t.знач)
        v /= наибольшее;
    return наибольшее;
}

std::vector<Лог> Группа::Счёт() {
    const int m = static_cast<int>(размеры_.size());
    прямые_.assign(static_cast<std::size_t>(m) + 1, {});
    double масштаб = 0; // the log of the last table's unit
    auto& начало = прямые_[0];
    начало.состояния = {std::string()};
    начало.ширина = 1;
    начало.знач = {1.0};
    начало.есть = {1};
    std::string в;
    for (int i = 0; i < m; ++i) {
        const int r = размеры_[static_cast<std::size_t>(i)];
        const auto R = static_cast<std::size_t>(r) + 1;
        auto& до = прямые_[static_cast<std::size_t>(i)];
        auto& после = прямые_[static_cast<std::size_t>(i) + 1];
        после.ширина = до.ширина + r;
        std::unordered_map<std::string, int> номер;
        до.следующее.assign(до.состояния.size() * R, -1);
        for (std::size_t s = 0; s < до.состояния.size(); ++s)
            for (int x = 0; x <= r; ++x) {
                if (!Перейти(до.состояния[s], i, x, в)) continue;
                auto [it, новое] = номер.try_emplace(в, static_cast<int>(после.состояния.size()));
                if (новое) после.состояния.push_back(в);
                до.следующее[s * R + static_cast<std::size_t>(x)] = it->second;
            }
        const auto Wд = static_cast<std::size_t>(до.ширина),
                   Wп = static_cast<std::size_t>(после.ширина);
        после.знач.assign(после.состояния.size() * Wп, 0.0);
        после.есть.assign(после.состояния.size() * Wп, 0);
        for (std::size_t s = 0; s < до.состояния.size(); ++s)
            for (int x = 0; x <= r; ++x) {
                const int t = до.следующее[s * R + static_cast<std::size_t>(x)];
                if (t < 0) continue;
                const double способов =
                    Биномы[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
                for (std::size_t j = 0; j < Wд; ++j) {
                    const std::size_t a = s * Wд + j;
                    if (!до.есть[a]) continue;
                    const std::size_t b =
                        static_cast<std::size_t>(t) * Wп + j + static_cast<std::size_t>(x);
                    после.знач[b] += до.знач[a] * способов;
                    после.есть[b] = 1;
                }
            }
        работа_ += static_cast<long long>(до.состояния.size() * Wд * R);
        масштаб += std::log(Нормировать(после));
        // The backward walk costs as much again: stop before either could run away.
        if (2 * работа_ > предел_) {
            прямые_.clear();
            return {};
        }
    }
    std::vector<Лог> счёт(static_cast<std::size_t>(всего_) + 1);
    const auto& конец = прямые_.back();
    if (конец.состояния.empty()) return счёт;
    for (std::size_t k = 0; k < счёт.size(); ++k) {
        if (!конец.есть[k]) continue;
        счёт[k].есть = true;
        счёт[k].лог = конец.знач[k] > 0 ? std::log(конец.знач[k]) + масштаб : НетВеса;
    }
    return счёт;
}

void Группа::Доли(const std::vector<Лог>& вес, std::vector<double>& доля,
                  std::vector<char>& можетБыть, std::vector<char>& можетНеБыть) {
    const int m = static_cast<int>(размеры_.size());
    double наибольший = НетВеса;
    for (const auto& в : вес)
        if (в.есть) наибольший = std::max(наибольший, в.лог);
    // Backward: the weight of every way to finish from a state, by the mines used before it.
    Таблица назад;
    назад.ширина = всего_ + 1;
    назад.знач.assign(вес.size(), 0.0);
    назад.есть.assign(вес.size(), 0);
    for (std::size_t k = 0; k < вес.size(); ++k) {
        if (!вес[k].есть) continue;
        назад.есть[k] = 1;
        назад.знач[k] = вес[k].лог == НетВеса ? 0.0 : std::exp(вес[k].лог - наибольший);
    }
    for (int i = m - 1; i >= 0; --i) {
        const int r = размеры_[static_cast<std::size_t>(i)];
        const auto R = static_cast<std::size_t>(r) + 1;
        const auto& до = прямые_[static_cast<std::size_t>(i)];
        const auto Wд = static_cast<std::size_t>(до.ширина), Wп = Wд + static_cast<std::size_t>(r);
        double мин = 0, всего = 0;
        bool естьС = false, естьБез = false;
        Таблица раньше;
        раньше.ширина = до.ширина;
        раньше.знач.assign(до.состояния.size() * Wд, 0.0);
        раньше.есть.assign(до.состояния.size() * Wд, 0);
        for (std::size_t s = 0; s < до.состояния.size(); ++s)
            for (int x = 0; x <= r; ++x) {
                const int t = до.следующее[s * R + static_cast<std::size_t>(x)];
                if (t < 0) continue;
                const double способов =
                    Биномы[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
                for (std::size_t j = 0; j < Wд; ++j) {
                    const std::size_t b =
                        static_cast<std::size_t>(t) * Wп + j + static_cast<std::size_t>(x);
                    if (!назад.есть[b]) continue;
                    const std::size_t a = s * Wд + j;
                    раньше.знач[a] += назад.знач[b] * способов;
                    раньше.есть[a] = 1;
                    if (!до.есть[a]) continue;
                    const double v = до.знач[a] * назад.знач[b] * способов;
                    мин += v * x;
                    всего += v;
                    if (x > 0) естьС = true;
                    if (x < r) естьБез = true;
                }
            }
        работа_ += static_cast<long long>(до.состояния.size() * Wд * R);
        const auto k = static_cast<std::size_t>(i);
        можетБыть[k] = естьС;
        можетНеБыть[k] = естьБез;
        доля[k] = !естьС ? 0.0 : !естьБез ? 1.0 : мин / (всего * r);
        Нормировать(раньше);
        назад = std::move(раньше);
    }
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

    // Every open number over its closed, unproven neighbours; the neighbours it ties together.
    std::vector<int> номерКлетки(static_cast<std::size_t>(N), -1); // index among the variables
    std::vector<int> переменные;
    struct Число {
        std::vector<int> клетки;
        int нужно;
    };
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
    // Cells that the same numbers see become one variable.
    std::vector<std::vector<int>> видят(переменные.size());
    for (std::size_t j = 0; j < числа.size(); ++j)
        for (int c : числа[j].клетки)
            видят[static_cast<std::size_t>(c)].push_back(static_cast<int>(j));
    std::map<std::vector<int>, int> поВидящим;
    std::vector<int> связкаКлетки(переменные.size());
    std::vector<std::vector<int>> состав;
    for (std::size_t c = 0; c < переменные.size(); ++c) {
        const auto [it, новая] = поВидящим.try_emplace(видят[c], static_cast<int>(состав.size()));
        if (новая) состав.emplace_back();
        связкаКлетки[c] = it->second;
        состав[static_cast<std::size_t>(it->second)].push_back(переменные[c]);
    }
    for (auto& ч : числа) {
        for (int& c : ч.клетки)
            c = связкаКлетки[static_cast<std::size_t>(c)];
        std::sort(ч.клетки.begin(), ч.клетки.end());
        ч.клетки.erase(std::unique(ч.клетки.begin(), ч.клетки.end()), ч.клетки.end());
    }
    const int V = static_cast<int>(состав.size());
    int свободных = 0; // closed cells no number touches
    for (int i = 0; i < N; ++i)
        if (итог.знание[static_cast<std::size_t>(i)] == Знание::Неизвестна &&
            номерКлетки[static_cast<std::size_t>(i)] < 0)
            ++свободных;
    if (минОсталось < 0) return итог;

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
    std::vector<Группа> группы;
    std::vector<std::vector<Условие>> условияГрупп;
    std::vector<std::vector<int>> порядки;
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
            группаКлетки[static_cast<std::size_t>(c)] = static_cast<int>(порядки.size());
        порядки.push_back(std::move(порядок));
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
    const std::size_t G = порядки.size();
    группы.reserve(G);
    std::vector<std::vector<Лог>> счёты(G);
    for (std::size_t г = 0; г < G; ++г) {
        std::vector<int> размеры;
        for (int c : порядки[г])
            размеры.push_back(static_cast<int>(состав[static_cast<std::size_t>(c)].size()));
        группы.emplace_back(std::move(размеры), std::move(условияГрупп[г]), предел - итог.работа);
        счёты[г] = группы[г].Счёт();
        итог.работа += группы[г].Работа();
        if (счёты[г].empty()) {
            итог.согласован = true; // as far as anyone can tell in time
            итог.полный = false;
            for (std::size_t i = 0; i < итог.знание.size(); ++i)
                if (итог.знание[i] == Знание::Неизвестна)
                    итог.шанс[i] = std::numeric_limits<double>::quiet_NaN();
            return итог;
        }
    }

    // The groups meet only through the total: the cells no number touches take the rest, in
    // C(free, rest) ways.
    auto остаток = [&](int t) -> Лог {
        const int r = минОсталось - t;
        if (r < 0 || r > свободных) return {};
        return {ЛогБиномиальный(свободных, r), true};
    };
    // слева[г]: the groups before г by their mines; дальше[г]: for each count of mines taken
    // before г, the weight of every way to place the rest from г on.
    std::vector<std::vector<Лог>> слева(G + 1), дальше(G + 1);
    слева[0] = {{0.0, true}};
    for (std::size_t г = 0; г < G; ++г)
        слева[г + 1] = Свёртка(слева[г], счёты[г]);
    дальше[G].resize(слева[G].size());
    for (std::size_t u = 0; u < дальше[G].size(); ++u)
        дальше[G][u] = остаток(static_cast<int>(u));
    for (std::size_t г = G; г-- > 0;) {
        дальше[г].resize(слева[г].size());
        for (std::size_t u = 0; u < дальше[г].size(); ++u)
            for (std::size_t k = 0; k < счёты[г].size(); ++k) {
                const auto& а = счёты[г][k];
                const auto& б = дальше[г + 1][u + k];
                if (!а.есть || !б.есть) continue;
                дальше[г][u].лог = СложитьЛоги(дальше[г][u].лог, а.лог + б.лог);
                дальше[г][u].есть = true;
            }
    }

    Лог всего;
    double ожиданиеСвободных = НетВеса; // log of the weighted sum of mines among the free cells
    bool свободнаМожетБыть = false, свободнаМожетНеБыть = false;
    for (std::size_t t = 0; t < слева[G].size(); ++t) {
        const auto& с = слева[G][t];
        const auto о = остаток(static_cast<int>(t));
        if (!с.есть || !о.есть) continue;
        const double v = с.лог + о.лог;
        всего.лог = СложитьЛоги(всего.лог, v);
        всего.есть = true;
        const int r = минОсталось - static_cast<int>(t);
        if (r > 0) {
            ожиданиеСвободных = СложитьЛоги(ожиданиеСвободных, v + std::log(r));
            свободнаМожетБыть = true;
        }
        if (r < свободных) свободнаМожетНеБыть = true;
    }
    if (!всего.есть) return итог;
    итог.согласован = true;

    for (std::size_t г = 0; г < G; ++г) {
        const auto& клетки = порядки[г];
        std::vector<Лог> вес(счёты[г].size());
        for (std::size_t k = 0; k < вес.size(); ++k)
            for (std::size_t t = 0; t < слева[г].size(); ++t) {
                const auto& а = слева[г][t];
                const auto& б = дальше[г + 1][t + k];
                if (!а.есть || !б.есть) continue;
                вес[k].лог = СложитьЛоги(вес[k].лог, а.лог + б.лог);
                вес[k].есть = true;
            }
        std::vector<double> доля(клетки.size());
        std::vector<char> может(клетки.size()), неМожет(клетки.size());
        const long long доДолей = группы[г].Работа();
        группы[г].Доли(вес, доля, может, неМожет);
        итог.работа += группы[г].Работа() - доДолей;
        for (std::size_t k = 0; k < клетки.size(); ++k)
            for (int i : состав[static_cast<std::size_t>(клетки[k])]) {
                const auto c = static_cast<std::size_t>(i);
                итог.шанс[c] = доля[k];
                итог.знание[c] = !может[k]     ? Знание::Безопасна
                                 : !неМожет[k] ? Знание::Мина
                                               : Знание::Неизвестна;
            }
    }
    const double шансСвободной = свободных == 0 || !свободнаМожетБыть
                                     ? 0.0
                                     : std::exp(ожиданиеСвободных - всего.лог) / свободных;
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

} // namespace Решатель
