#include "rules/no_guess.h"

#include "rules/cursor.h"
#include "rules/play_options.h"
#include "rules/rules.h"
#include "rules/solver.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Логический {

namespace {

// The game as the generator plays it: the mines, what is open, and what has been proven. The
// press opens the whole empty region at once; the game's own cascade may open less, but every
// cell it leaves closed beside an open 0 is proven safe, so both reach the same positions.
class Проба {
  public:
    Проба(int W, int H, int M, std::vector<std::uint8_t> мины)
        : W_(W), H_(H), M_(M), мины_(std::move(мины)) {
        const auto N = static_cast<std::size_t>(W * H);
        открыта_.assign(N, 0);
        доказана_.assign(N, 0);
        число_.assign(N, 0);
        for (int x = 1; x <= W; ++x)
            for (int y = 1; y <= H; ++y) {
                int n = 0;
                Соседи(x, y, [&](int i) { n += мины_[static_cast<std::size_t>(i)]; });
                число_[static_cast<std::size_t>(И(x, y))] = static_cast<std::int8_t>(n);
            }
    }

    bool Выиграть(int x, int y) {
        Открыть(И(x, y));
        while (открыто_ < W_ * H_ - M_) {
            if (Простые()) continue;
            if (!Полный()) return false;
        }
        return true;
    }

  private:
    int И(int x, int y) const { return (y - 1) * W_ + (x - 1); }
    template <class F> void Соседи(int x, int y, F&& f) const {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int nx = x + dx, ny = y + dy;
                if ((dx || dy) && nx >= 1 && nx <= W_ && ny >= 1 && ny <= H_) f(И(nx, ny));
            }
    }

    void Открыть(int начало) {
        std::vector<int> стопка{начало};
        while (!стопка.empty()) {
            const int i = стопка.back();
            стопка.pop_back();
            const auto k = static_cast<std::size_t>(i);
            if (открыта_[k]) continue;
            открыта_[k] = 1;
            ++открыто_;
            if (число_[k] > 0) {
                край_.push_back(i);
                continue;
            }
            Соседи(i % W_ + 1, i / W_ + 1, [&](int j) {
                if (!открыта_[static_cast<std::size_t>(j)]) стопка.push_back(j);
            });
        }
    }

    // One number at a time: all its unproven cells safe, or all mines. Whether anything new
    // was learned.
    bool Простые() {
        bool узнали = false;
        std::vector<int> безопасные;
        std::size_t оставить = 0;
        for (std::size_t n = 0; n < край_.size(); ++n) {
            const int c = край_[n];
            int мин = 0;
            std::vector<int> неизвестные;
            Соседи(c % W_ + 1, c / W_ + 1, [&](int j) {
                const auto k = static_cast<std::size_t>(j);
                if (открыта_[k]) return;
                if (доказана_[k])
                    ++мин;
                else
                    неизвестные.push_back(j);
            });
            if (неизвестные.empty()) continue; // settled: drop it from the edge
            край_[оставить++] = c;
            const int нужно = число_[static_cast<std::size_t>(c)] - мин;
            if (нужно == 0) {
                безопасные.insert(безопасные.end(), неизвестные.begin(), неизвестные.end());
            } else if (нужно == static_cast<int>(неизвестные.size())) {
                for (int j : неизвестные)
                    доказана_[static_cast<std::size_t>(j)] = 1;
                узнали = true;
            }
        }
        край_.resize(оставить);
        for (int j : безопасные) {
            Открыть(j);
            узнали = true;
        }
        return узнали;
    }

    // The exact count, when no single number decides: whether it proved a cell safe.
    bool Полный() {
        Решатель::Вид вид;
        вид.ширина = W_;
        вид.высота = H_;
        вид.мин = M_;
        вид.число.resize(мины_.size());
        for (std::size_t k = 0; k < мины_.size(); ++k)
            вид.число[k] = открыта_[k] ? число_[k] : std::int8_t{-1};
        вид.доказанаМина = доказана_;
        const auto итог = Решатель::Решить(вид);
        if (!итог.согласован || !итог.полный) return false;
        std::vector<int> безопасные;
        for (std::size_t k = 0; k < мины_.size(); ++k) {
            if (итог.знание[k] == Решатель::Знание::Безопасна)
                безопасные.push_back(static_cast<int>(k));
            if (итог.знание[k] == Решатель::Знание::Мина) доказана_[k] = 1;
        }
        for (int j : безопасные)
            Открыть(j);
        return !безопасные.empty();
    }

    int W_, H_, M_;
    std::vector<std::uint8_t> мины_, открыта_, доказана_;
    std::vector<std::int8_t> число_;
    std::vector<int> край_; // open numbers that may still have unproven neighbours
    int открыто_ = 0;
};

bool ВБлоке(int x, int y, int cx, int cy) {
    return std::abs(x - cx) <= 1 && std::abs(y - cy) <= 1;
}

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
    const int W = игра.Ширина, H = игра.Высота;
    std::vector<std::uint8_t> мины(static_cast<std::size_t>(W * H));
    for (int i = 1; i <= W; ++i)
        for (int j = 1; j <= H; ++j)
            мины[static_cast<std::size_t>((j - 1) * W + (i - 1))] =
                Клетки::ЕстьМина(игра.Поле(i, j)) ? 1 : 0;
    if (ЧислоМинВБлоке(игра, x, y) != 0) return false;
    return Проба(W, H, игра.ЧислоМин, std::move(мины)).Выиграть(x, y);
}

bool ЗаложитьБезУгадывания(Игра& игра, int x, int y) {
    ОсвободитьБлок(игра, x, y);
    int внеБлока = 0;
    for (int i = 1; i <= игра.Ширина; ++i)
        for (int j = 1; j <= игра.Высота; ++j)
            if (!ВБлоке(i, j, x, y)) ++внеБлока;
    if (ЧислоМинВБлоке(игра, x, y) != 0 || внеБлока < игра.ЧислоМин) return false;
    for (int попытка = 0; попытка < ПопытокДоски; ++попытка) {
        if (попытка > 0) Переложить(игра, x, y);
        if (БезУгадывания(игра, x, y)) return true;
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
