// A game wired to recorders, and boards written as pictures, one string a row.
#pragma once

#include "core/game_state.h"
#include "tests/support/recording_surface.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class ЗаписьОкна final : public ОкноИгры {
  public:
    std::string подписи[2];
    bool часы = false;
    int побед = 0;
    std::vector<Раскладка> раскладки;
    std::vector<std::string> события; // "timer on", "timer off", "victory", "label0 010", ...
    // Runs when the victory window would show (the game is still as the win test left it).
    std::function<void()> приПобеде;

    void Подпись(int индекс, std::string_view текст) override;
    void Часы(bool включены) override;
    void ПоказатьПобеду() override;
    void Разместить(const Раскладка& р) override { раскладки.push_back(р); }
};

class ЗаписьЗвуков final : public Звуки {
  public:
    std::vector<std::string> звуки;
    void ИгратьЗвук(std::string_view имя) override { звуки.emplace_back(имя); }
};

// Hands out the given values in turn, then keeps handing out the last.
class ЗаданныеСлучайные final : public Случайные {
  public:
    std::deque<float> значения;
    int засеяно = 0;
    void Засеять() override { ++засеяно; }
    float Следующее() override;
};

// A game with every port recorded. The board picture: one string a row, cells apart by blanks:
//   .  closed        x  closed mine     o  open
//   f  flag, no mine F  flagged mine
struct ТестоваяИгра {
    ЗаписьПоверхности поверхность;
    ЗаписьОкна форма;
    ЗаписьЗвуков звуки;
    ЗаданныеСлучайные случайные;
    Игра игра;

    ТестоваяИгра();
    explicit ТестоваяИгра(const std::vector<std::string>& картинка);
    ТестоваяИгра(const ТестоваяИгра&) = delete;
    ТестоваяИгра& operator=(const ТестоваяИгра&) = delete;

    // Lays the picture onto the board, sets the size, the flag count and a game in progress.
    void Доска(const std::vector<std::string>& картинка);
    std::vector<std::string> Картинка() const;
};

// Lays a board picture onto any game: its size, codes, mine and flag counts, a game in progress.
void РазложитьДоску(Игра& игра, const std::vector<std::string>& картинка);
std::vector<std::string> КартинкаДоски(const Игра& игра);

// The settings a window test starts from: the beginner's board, sound off.
void НовичокБезЗвука(Игра& игра);

// The twips of the centre of cell (x, y), as the mouse handler receives them.
float ЦентрX(int x);
float ЦентрY(int y);
