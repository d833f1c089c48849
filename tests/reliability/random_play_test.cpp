// Random play: seeded events straight into the rules, on boards of every size, with the board's
// invariants checked after each event.
//   MIRVAK_RANDOM_PLAY_SEED   base seed (shard k plays seed + k); a failure prints both
//   MIRVAK_RANDOM_PLAY_EVENTS events over all shards (a million unless told)
#include "core/geometry.h"
#include "drawing/null_surface.h"
#include "rules/rules.h"
#include "tests/support/environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each shard is a test of its own with its own seed and an equal part of the events, so shards can
// run separately.
constexpr int Шардов = 8;
// The side of a cell in the window's units. Cell k covers k * 300 to (k + 1) * 300, so cell 1
// starts at 300, after a margin one cell wide.
constexpr int s = 300;

// Counts the victories and keeps what the window would show.
class ОкноСчёта final : public ОкноИгры {
  public:
    // Has to be set before the first victory, because ПоказатьПобеду reads the game's state
    // through it; the constructor of Партия does so.
    const Игра* игра = nullptr;
    // Index 0 is the mines-left label and index 1 the seconds, as the checks below read them.
    std::string подписи[2];
    bool часы = false;
    long long побед = 0;
    bool победаВоВремяИгры = false; // the victory window shown while a game still ran
    bool победаСЧасами = false;     // ... or with the clock still on

    void Подпись(int индекс, std::string_view текст) override {
        подписи[индекс] = std::string(текст);
    }
    void Часы(bool включены) override { часы = включены; }
    // The state is sampled at the moment of the call, since by the time the event returns the game
    // and the clock may have been stopped. Both flags stay set once raised.
    void ПоказатьПобеду() override {
        ++побед;
        if (игра->ИдётИгра != 0) победаВоВремяИгры = true;
        if (часы) победаСЧасами = true;
    }
    void Разместить(const Раскладка&) override {}
};

class СлучайныеИзГенератора final : public Случайные {
  public:
    explicit СлучайныеИзГенератора(std::mt19937_64& г) : г_(г) {}
    // Left empty so that the game cannot break the sequence the test's seed started.
    void Засеять() override {}
    // 24 random bits: exactly representable, never 1.
    float Следующее() override { return static_cast<float>(г_() >> 40) * 0x1p-24f; }

  private:
    // The same generator also chooses the player's events, so one seed fixes both the boards and
    // the play. It must outlive this object.
    std::mt19937_64& г_;
};

// The hit test worked out another way: a border belongs to the cell left of it or above it.
int Клетка(float координата, int клеток) {
    // Both ends count as inside, and the negated comparisons also send a NaN to 0, the answer for
    // "no cell".
    if (!(координата >= static_cast<float>(s)) ||
        !(координата <= static_cast<float>((клеток + 1) * s)))
        return 0;
    const double d = static_cast<double>(координата);
    int k = static_cast<int>(std::floor(d / s));
    // An exact border goes to the lower cell: 600 gives k = 2 and drops to 1, while 601 stays in
    // 2. The k > 1 test keeps 300, the board's outer edge, in cell 1.
    if (k * s == d && k > 1) --k;
    return std::min(k, клеток);
}

// One step of play; which fields count depends on вид. Играть fills an event by position, so the
// order of the fields matters.
struct Событие {
    enum Вид { Мышь, Клавиша, Тик, Новая, Размер, Большое } вид;
    int кнопка = 0;
    float X = 0, Y = 0;
    int код = 0;
    int ширина = 0, высота = 0, мины = 0;

    std::string Описание() const {
        std::ostringstream o;
        switch (вид) {
        case Мышь:
            o << "mouse button " << кнопка << " at " << X << ", " << Y;
            break;
        case Клавиша:
            o << "key " << код;
            break;
        case Тик:
            o << "tick";
            break;
        case Новая:
            o << "new game";
            break;
        case Размер:
            o << "field size " << ширина << " × " << высота << ", " << мины << " mines + new game";
            break;
        case Большое:
            o << "settings board " << ширина << " × " << высота << ", " << мины
              << " mines + new game";
            break;
        }
        return o.str();
    }
};

// What one shard did. событий is also what ends the loop in Играть; the rest feeds the printed
// summary and the final expectations.
struct Итоги {
    long long событий = 0, игр = 0, побед = 0, проигрышей = 0, большихИгр = 0, оборотовЧасов = 0;
};

// Plays one shard: Следующее draws an event, and Сделать applies it and compares the board with a
// snapshot taken before. An empty string means all is well, and any other text is the failure,
// passed up unchanged to the test.
class Партия {
  public:
    explicit Партия(std::uint64_t семя) : г_(семя), случайные_(г_) {
        // The game is given pointers to this object's own members, so a Партия must not be copied
        // or moved: the new one's game would still use the old one's window and generator.
        игра_.окно = &поверхность_;
        игра_.форма = &окно_;
        игра_.случайные = &случайные_;
        окно_.игра = &игра_;
        история_.fill(0);
        миныИстории_.fill(0);
    }

    // Plays until событий events have been made, stopping at the first broken invariant.
    std::string Играть(long long событий, Итоги& итоги) {
        // Set before the first event, because Сделать counts into it. The opening 8 × 8 board with
        // 10 mines is itself an event and is counted.
        итоги_ = &итоги;
        if (auto о = Сделать({Событие::Размер, 0, 0, 0, 0, 8, 8, 10}); !о.empty()) return о;
        while (итоги.событий < событий) {
            const Событие с = Следующее();
            if (auto о = Сделать(с); !о.empty()) return о;
        }
        // Проверка compares the whole history only at every 4096th event, so the last stretch is
        // covered here.
        return Проверка(ПолнаяИстория());
    }

  private:
    // Every choice goes through the one generator, so adding, removing or moving a draw changes
    // what a given seed plays. The distributions' algorithms are left to the standard library, so
    // a seed is repeatable only with the same one.
    int Число(int от, int до) { return std::uniform_int_distribution<int>(от, до)(г_); }
    bool Шанс(double p) { return std::bernoulli_distribution(p)(г_); }

    Событие НовыйРазмер() {
        Событие с{Событие::Размер};
        const int выбор = Число(0, 9);
        // Three draws in ten pick a preset, with выбор as its row. The rest give random sizes,
        // with boards one cell wide or high made more common than chance would.
        if (выбор < 3) {
            static constexpr int пресеты[3][3] = {{8, 8, 10}, {16, 16, 40}, {30, 16, 99}};
            с.ширина = пресеты[выбор][0];
            с.высота = пресеты[выбор][1];
            с.мины = пресеты[выбор][2];
        } else {
            // What the dialog hands on: width 1..30, height 1..24, mines from 10 up.
            с.ширина = Шанс(0.1) ? 1 : Число(1, 30);
            с.высота = Шанс(0.1) ? 1 : Число(1, 24);
            // 32767 is more than any of these boards can hold, so the game has to cut the number
            // down: ПослеНовойИгры fails if ЧислоМин exceeds the cells.
            с.мины = Шанс(0.2) ? 32767 : Число(10, 400);
        }
        return с;
    }

    // A board only a settings file can give: up to the largest the game lays out, any mines.
    Событие БольшоеПоле() {
        Событие с{Событие::Большое};
        с.ширина = Шанс(0.5) ? НаибольшаяШирина : Число(31, НаибольшаяШирина);
        с.высота = Шанс(0.5) ? НаибольшаяВысота : Число(25, НаибольшаяВысота);
        const int клеток = с.ширина * с.высота;
        const int выбор = Число(0, 4);
        // Four draws in five are the edge cases and a free choice shares the rest: a board full of
        // mines, one with a single free cell, one with none, and two parts in five anything
        // between.
        с.мины = выбор == 0 ? клеток : выбор == 1 ? клеток - 1 : выбор == 2 ? 0 : Число(0, клеток);
        return с;
    }

    // A point for the mouse: mostly inside cells, also exactly on borders, in the margins, in
    // the counters' strip and beyond the board.
    void Точка(Событие& с) {
        // Fills in the point and, where a branch has not chosen it, the button. The branches split
        // a draw of 0 to 99, and the size is read from the board as it is now.
        const int W = игра_.Ширина, H = игра_.Высота;
        // Both ends are included, so a point meant for cell 3 has X from 900 to 1200, and 900
        // itself belongs to cell 2. A careful player's press can therefore still hit a neighbour.
        auto внутри = [&](int x, int y) {
            с.X = static_cast<float>(x * s + Число(0, s));
            с.Y = static_cast<float>(y * s + Геометрия::Полоса + Число(0, s));
        };
        const int выбор = Число(0, 99);
        // стиль_ is drawn for each game: 0 makes 30 presses in 100 informed ones, 1 makes it 70.
        // The blind branch below takes whatever is left up to 80.
        if (выбор < 30 + 40 * стиль_) {
            // A player who knows the board: opens safe cells, flags mines, so games get won.
            const bool открыть = Шанс(0.7);
            int лучшийX = 0, лучшийY = 0, найдено = 0;
            // Twelve tries keep the cost bounded on large or nearly finished boards. If none fits,
            // any cell is taken, so a left press may well open a mine.
            for (int попытка = 0; попытка < 12 && !найдено; ++попытка) {
                const int x = Число(1, W), y = Число(1, H);
                const auto код = игра_.Поле(x, y);
                if ((открыть && код == Код::Закрыта) || (!открыть && код == Код::Мина)) {
                    лучшийX = x;
                    лучшийY = y;
                    найдено = 1;
                }
            }
            if (!найдено) {
                лучшийX = Число(1, W);
                лучшийY = Число(1, H);
            }
            с.кнопка = открыть ? 1 : 2;
            внутри(лучшийX, лучшийY);
        } else if (выбор < 80) {
            внутри(Число(1, W), Число(1, H));
        } else if (выбор < 88) {
            // Exactly on a border line or corner, and just either side of one.
            с.X = static_cast<float>(Число(0, W + 2) * s);
            с.Y = static_cast<float>(Число(0, H + 2) * s + Геометрия::Полоса);
            // The smallest possible step off the line: X = 600 belongs to column 1 and the next
            // float above it to column 2.
            if (Шанс(0.3)) с.X = std::nextafter(с.X, Шанс(0.5) ? 1e9f : -1e9f);
            if (Шанс(0.3)) с.Y = std::nextafter(с.Y, Шанс(0.5) ? 1e9f : -1e9f);
        } else if (выбор < 92) {
            // The left margin or the counters' strip.
            с.X = static_cast<float>(Число(0, (W + 2) * s));
            // Any Y below 600 is above the first row, because Изменения takes off 300 and Клетка
            // answers 0 below 300.
            с.Y = static_cast<float>(Число(0, 599));
            if (Шанс(0.5)) {
                с.X = static_cast<float>(Число(0, 299));
                с.Y = static_cast<float>(Число(0, (H + 2) * s + Геометрия::Полоса));
            }
        } else if (выбор < 97) {
            // Beyond the board, or anywhere at all in the window's twips.
            с.X = static_cast<float>(Число(-2000, (W + 4) * s));
            с.Y = static_cast<float>(Число(-2000, (H + 4) * s + Геометрия::Полоса));
        } else {
            с.X = std::uniform_real_distribution<float>(-40000.f, 40000.f)(г_);
            с.Y = std::uniform_real_distribution<float>(-40000.f, 40000.f)(г_);
        }
        // Zero means no branch chose a button. Half the presses are then left, 35 in 100 right, 7
        // are button 4 and the rest come from the table of odd values, which includes both ends of
        // the 16-bit range.
        if (с.кнопка == 0) {
            const int b = Число(0, 99);
            static constexpr int прочие[] = {0, 3, 5, 6, 7, 8, 16, -1, 32767, -32768};
            с.кнопка = b < 50 ? 1 : b < 85 ? 2 : b < 92 ? 4 : прочие[Число(0, 9)];
        }
    }

    Событие Следующее() {
        // A run of ticks once begun is played out before anything else, so no press or new game
        // can interrupt it before the seconds wrap.
        if (осталосьТиков_ > 0) {
            --осталосьТиков_;
            return {Событие::Тик};
        }
        // The counter rises only while the game is over, so at most four more events reach the
        // finished board. A tick redrawn below calls this method again and counts as well.
        if (игра_.ИдётИгра == 0 && ++послеКонца_ > 4) {
            // A few events on the finished board, then a new game, sometimes of another size.
            послеКонца_ = 0;
            if (Шанс(0.004)) return БольшоеПоле();
            return Шанс(0.15) ? НовыйРазмер() : Событие{Событие::Новая};
        }
        // Counts down the events allowed on a large board; the call that brings it to zero yields
        // a new size instead of another event.
        if (событийБольшойИгры_ > 0 && --событийБольшойИгры_ == 0) return НовыйРазмер();

        // Out of 1000: 5 new games, 3 new sizes, 52 keys, 100 ticks and 840 mouse presses.
        const int выбор = Число(0, 999);
        if (выбор < 5) return {Событие::Новая};
        if (выбор < 8) return НовыйРазмер();
        if (выбор < 60) {
            Событие с{Событие::Клавиша};
            static constexpr int прочие[] = {0, 13, 27, 31, 33, 97, 1093, -32};
            // 32 is Space, the one key that may change the board; the others have to leave it
            // alone.
            с.код = Шанс(0.8) ? 32 : прочие[Число(0, 7)];
            return с;
        }
        if (выбор < 160) {
            // The clock ticks only while it is on, as the window's timer does.
            if (!окно_.часы) return Следующее();
            // From 0 the thousandth tick brings the seconds back to 0, so only the longer runs
            // wrap when they start early in a game.
            if (Шанс(0.02)) осталосьТиков_ = Число(1, 1200); // long enough to wrap 999 to 0
            return {Событие::Тик};
        }
        Событие с{Событие::Мышь};
        Точка(с);
        return с;
    }

    // ---- Applying an event and checking what it did ----------------------------------------

    std::string Сделать(const Событие& с) {
        // Stored before it is applied, so the event that breaks something is itself the last in
        // the report. The array is a ring that overwrites its oldest entry.
        последние_[номер_ % последние_.size()] = с;
        ++номер_;
        ++итоги_->событий;
        // Has to be taken before the rules run, as Изменения works out from it what the event was
        // allowed to do.
        const auto было = Снимок();
        try {
            switch (с.вид) {
            case Событие::Мышь:
                Логический::НажатиеМыши(игра_, static_cast<std::int16_t>(с.кнопка), 0, с.X, с.Y);
                break;
            case Событие::Клавиша:
                Логический::НажатиеКлавиши(игра_, static_cast<std::int16_t>(с.код));
                break;
            case Событие::Тик:
                Логический::ТикЧасов(игра_);
                break;
            case Событие::Размер:
                // Goes through the call that sets a size, while the large boards below write the
                // fields directly and so skip whatever limits that call applies.
                Главный::УстановитьРазмерПоля(игра_, с.ширина, с.высота, с.мины);
                Логический::НоваяИгра(игра_);
                break;
            case Событие::Большое:
                игра_.Ширина = static_cast<std::int16_t>(с.ширина);
                игра_.Высота = static_cast<std::int16_t>(с.высота);
                игра_.ЧислоМин = static_cast<std::int16_t>(с.мины);
                Логический::НоваяИгра(игра_);
                ++итоги_->большихИгр;
                break;
            case Событие::Новая:
                Логический::НоваяИгра(игра_);
                break;
            }
        } catch (const std::exception& e) {
            // An exception becomes an ordinary failure, so the report still carries the seed and
            // the last events.
            return Проверка(std::string("the rules threw: ") + e.what());
        }
        // A new board may differ in size and in every cell, so it is checked on its own, not
        // compared with the snapshot.
        if (с.вид == Событие::Новая || с.вид == Событие::Размер || с.вид == Событие::Большое) {
            // Has to run before the large board's allowance is set, because it resets that counter
            // to zero.
            std::string о = ПослеНовойИгры();
            // A large board costs much per event: play a few hundred on it, then move on.
            if (с.вид == Событие::Большое) событийБольшойИгры_ = 300;
            return Проверка(о);
        }
        // The event's own effect is checked first, and the invariants only if that passed, so the
        // message names the nearest cause.
        std::string о = Изменения(с, было);
        if (о.empty()) о = Инварианты();
        return Проверка(о);
    }

    struct Состояние {
        std::vector<std::int16_t> поле;
        int флагов, мин, идёт, секунды;
        long long побед;
    };

    Состояние Снимок() const {
        // Filled by position, so the order must match the fields of Состояние.
        Состояние с{{},         игра_.ЧислоФлагов, игра_.ЧислоМин, игра_.ИдётИгра, игра_.Секунды,
                    окно_.побед};
        с.поле.reserve(static_cast<std::size_t>(игра_.Ширина * игра_.Высота));
        // Column by column, the order Было relies on.
        for (int x = 1; x <= игра_.Ширина; ++x)
            for (int y = 1; y <= игра_.Высота; ++y)
                с.поле.push_back(игра_.Поле(x, y));
        return с;
    }

    std::int16_t Было(const Состояние& было, int x, int y) const {
        // With a height of 8, cell 2, 3 is at 1 * 8 + 2 = 10. The present height is used, so it
        // holds only while the size is unchanged, which Изменения checks first.
        return было.поле[static_cast<std::size_t>((x - 1) * игра_.Высота + (y - 1))];
    }

    // Cleared means no unflagged cell is left closed. A wrong flag cannot slip through: every mine
    // must then be flagged, and Инварианты allows no more flags than mines.
    bool Расчищено() const {
        for (int x = 1; x <= игра_.Ширина; ++x)
            for (int y = 1; y <= игра_.Высота; ++y)
                if (игра_.Поле(x, y) == Код::Закрыта || игра_.Поле(x, y) == Код::Мина) return false;
        return true;
    }

    std::string ПослеНовойИгры() {
        ++итоги_->игр;
        // The victories so far, from which later checks tell how many this game has shown. Like
        // the fields below it is renewed for every game; история_ is left alone.
        побед_ = окно_.побед;
        исключения_.clear();
        стиль_ = Число(0, 1);
        послеКонца_ = 0;
        осталосьТиков_ = 0;
        событийБольшойИгры_ = 0;
        // ИдётИгра is -1 while a game runs and 0 once it is over.
        if (игра_.ИдётИгра != -1) return "a new game is not in progress";
        if (игра_.ЧислоФлагов != 0 || игра_.Секунды != 0)
            return "a new game keeps flags or seconds";
        if (окно_.часы) return "a new game leaves the clock on";
        if (окно_.подписи[1] != "000") return "the seconds label of a new game is not 000";
        int мин = 0;
        for (int x = 1; x <= игра_.Ширина; ++x)
            for (int y = 1; y <= игра_.Высота; ++y) {
                const auto код = игра_.Поле(x, y);
                if (код != Код::Закрыта && код != Код::Мина)
                    return "a new game leaves code " + std::to_string(код);
                if (игра_.Пометки(x, y) != 0) return "a new game leaves a mark";
                // Adding the code counts the mines, since only 0 for closed and 1 for a mine get
                // past the test above.
                мин += код;
            }
        if (мин != игра_.ЧислоМин)
            return std::to_string(мин) + " mines laid for " + std::to_string(игра_.ЧислоМин);
        if (игра_.ЧислоМин > игра_.Ширина * игра_.Высота) return "more mines than cells";
        return Инварианты();
    }

    // What the event may change, worked out from the board before it.
    std::string Изменения(const Событие& с, const Состояние& было) {
        // Tested before anything else, because Было would read the wrong cells if the size had
        // changed.
        const int W = игра_.Ширина, H = игра_.Высота;
        if (W * H != static_cast<int>(было.поле.size()) || игра_.ЧислоМин != было.мин)
            return "the board's size or mine count changed";
        int изменено = 0, открыто = 0, флагов = 0;
        for (int x = 1; x <= W; ++x)
            for (int y = 1; y <= H; ++y) {
                const auto до = Было(было, x, y), после = игра_.Поле(x, y);
                if (до == после) continue;
                ++изменено;
                // The permitted moves: closed to open (0 to -1), a flag put on (0 to 3, 1 to 4) or
                // taken off (3 to 0, 4 to 1). A mine or a flagged cell that turns open is an
                // error. A jump to an unknown code such as 2 is left to Инварианты.
                if (до == Код::Закрыта && после == Код::Открыта)
                    ++открыто;
                else if (после == до + 3)
                    ++флагов;
                else if (после == до - 3)
                    --флагов;
                else
                    return "cell " + std::to_string(x) + ", " + std::to_string(y) + " went from " +
                           std::to_string(до) + " to " + std::to_string(после);
            }
        // Judged by the state before the event, since a press may itself end the game.
        const bool шла = было.идёт == -1;
        const long long новыхПобед = окно_.побед - было.побед;

        if (с.вид == Событие::Тик) {
            if (изменено) return "a tick changed the board";
            // After 999 comes 0: a tick at 998 must show 999, and the next one 0.
            const int секунды = было.секунды + 1 > 999 ? 0 : было.секунды + 1;
            if (игра_.Секунды != секунды)
                return "the clock went to " + std::to_string(игра_.Секунды);
            if (секунды == 0) ++итоги_->оборотовЧасов;
            int наМинах = 0;
            for (int x = 1; x <= W; ++x)
                for (int y = 1; y <= H; ++y)
                    наМинах += игра_.Поле(x, y) == Код::ФлагНаМине;
            // The entry for the second just reached holds the mines correctly flagged at that
            // tick. After a wrap or in a new game it is overwritten, so the mine count is kept
            // beside it: later games may have fewer mines.
            история_[static_cast<std::size_t>(секунды)] = наМинах;
            миныИстории_[static_cast<std::size_t>(секунды)] = игра_.ЧислоМин;
            if (игра_.История[static_cast<std::size_t>(секунды)] != наМинах)
                return "История(" + std::to_string(секунды) + ") is " +
                       std::to_string(игра_.История[static_cast<std::size_t>(секунды)]) + ", not " +
                       std::to_string(наМинах);
            if (окно_.подписи[1] != Формат000(секунды))
                return "the seconds label shows " + окно_.подписи[1];
            if (новыхПобед) return "a tick showed the victory window";
            return {};
        }
        if (игра_.Секунды != было.секунды) return "the clock moved without a tick";

        // Once a game is over, presses and keys must leave the board, flags, victories and state
        // as they were.
        if (!шла) {
            if (изменено || игра_.ЧислоФлагов != было.флагов || новыхПобед || игра_.ИдётИгра != 0)
                return "a finished game changed";
            return {};
        }
        // флагов is the net change, so the counter must move by exactly what the cells show.
        if (игра_.ЧислоФлагов - было.флагов != флагов)
            return "ЧислоФлагов moved by " + std::to_string(игра_.ЧислоФлагов - было.флагов) +
                   ", the board's flags by " + std::to_string(флагов);

        if (с.вид == Событие::Клавиша) {
            // Together with the permitted moves above, this leaves a key one possible effect:
            // flagging mines that are not flagged yet.
            for (int x = 1; x <= W; ++x)
                for (int y = 1; y <= H; ++y)
                    if (Было(было, x, y) != игра_.Поле(x, y) && Было(было, x, y) != Код::Мина)
                        return "a key changed something other than a closed mine";
            if (с.код != 32 && изменено) return "a key other than Space changed the board";
        }

        bool проигрыш = false;
        if (с.вид == Событие::Мышь) {
            // The 300 taken off is the counters' strip above the board. If either answer is 0 the
            // press missed, and it is treated like one on an open cell, which also keeps Было from
            // being asked about a cell 0.
            const int x = Клетка(с.X, W), y = Клетка(с.Y - 300.0f, H);
            const auto код = x && y ? Было(было, x, y) : Код::Открыта;
            // Any press in a running game must start the clock, even one that misses the board or
            // uses an odd button.
            if (!окно_.часы && игра_.ИдётИгра == -1) return "a press did not start the clock";
            if (код == Код::Открыта || (с.кнопка != 1 && с.кнопка != 2) ||
                (с.кнопка == 1 && (код == Код::Флаг || код == Код::ФлагНаМине))) {
                if (изменено) return "a press that should change nothing changed the board";
            } else if (с.кнопка == 1 && код == Код::Мина) {
                // Remembered so that the win checks further down are skipped: a lost game is over
                // although its board is not cleared.
                проигрыш = true;
                ++итоги_->проигрышей;
                if (изменено) return "opening a mine changed the board";
                if (игра_.ИдётИгра != 0 || окно_.часы) return "opening a mine did not end the game";
                if (новыхПобед) return "a lost game showed the victory window";
            } else if (с.кнопка == 1) {
                // More cells may open along with this one, so their number is not limited here;
                // which ones may open is settled by the permitted moves and Инварианты.
                if (игра_.Поле(x, y) != Код::Открыта) return "the cell pressed did not open";
                if (флагов) return "opening a cell moved flags";
            } else {
                // Holds for a cell without a flag, while there are fewer flags than mines.
                const bool флагМожно = код <= Код::Мина && было.флагов < было.мин;
                // With flags to spare a mine goes from 1 to 4, and a second press returns it to 1.
                // With 10 flags out for 10 mines, a closed cell stays 0.
                const int ждём = код >= Код::Флаг ? код - 3 : флагМожно ? код + 3 : код;
                if (игра_.Поле(x, y) != ждём || изменено > 1)
                    return "the right press left code " + std::to_string(игра_.Поле(x, y)) +
                           ", not " + std::to_string(ждём);
                // A flag taken off next to an expanded empty cell leaves a closed cell there,
                // which no later sweep opens: the player has to open it.
                if (код == Код::Флаг && РядомПустаяОткрытая(x, y)) исключения_.push_back({x, y});
            }
        }

        // Keys come through here as well as presses, since flagging the last mine can also win.
        // The game must end exactly when the board is cleared.
        const bool расчищено = Расчищено();
        if (!проигрыш) {
            if (расчищено && игра_.ИдётИгра != 0) return "a cleared board is still in play";
            if (!расчищено && игра_.ИдётИгра != -1) return "the game ended on an uncleared board";
            if (расчищено) {
                ++итоги_->побед;
                // Exactly one victory for this event and one for the whole game, so neither a
                // repeated nor a late window passes.
                if (новыхПобед != 1 || окно_.побед - побед_ != 1)
                    return "a win showed the victory window " + std::to_string(новыхПобед) +
                           " times";
                if (окно_.победаВоВремяИгры || окно_.победаСЧасами)
                    return "the victory window showed before the game and the clock stopped";
                if (окно_.часы) return "the clock runs after a win";
            } else if (новыхПобед) {
                return "the victory window showed on an uncleared board";
            }
        }
        return {};
    }

    bool РядомПустаяОткрытая(int x, int y) const {
        bool есть = false;
        // Called just after the flag came off, so the cell itself is closed and cannot be mistaken
        // for an empty open one.
        Логический::ОбойтиБлок(игра_, x, y, [&](int nx, int ny) {
            if (игра_.Поле(nx, ny) == Код::Открыта &&
                Логический::ЧислоМинВБлоке(игра_, nx, ny) == 0)
                есть = true;
        });
        return есть;
    }

    bool Исключена(int x, int y) const {
        // Entries stay until the next new game; one whose cell has since been opened does no harm,
        // as only closed neighbours are looked up.
        return std::find(исключения_.begin(), исключения_.end(), std::pair{x, y}) !=
               исключения_.end();
    }

    // What must hold after every event, worked out from the board alone and then compared with the
    // game's counters and labels.
    std::string Инварианты() const {
        const int W = игра_.Ширина, H = игра_.Высота;
        int мин = 0, флагов = 0;
        for (int x = 1; x <= W; ++x)
            for (int y = 1; y <= H; ++y) {
                const auto код = игра_.Поле(x, y);
                if (код != -1 && код != 0 && код != 1 && код != 3 && код != 4)
                    return "code " + std::to_string(код) + " at " + std::to_string(x) + ", " +
                           std::to_string(y);
                // Flagged mines count as mines and as flags, so both totals can be compared
                // directly with the game's own.
                мин += код == Код::Мина || код == Код::ФлагНаМине;
                флагов += код == Код::Флаг || код == Код::ФлагНаМине;
                // Only an open cell with no mines around it goes further, because its neighbours
                // should have been opened with it.
                if (код != Код::Открыта || Логический::ЧислоМинВБлоке(игра_, x, y) != 0) continue;
                std::string о;
                Логический::ОбойтиБлок(игра_, x, y, [&](int nx, int ny) {
                    const auto сосед = игра_.Поле(nx, ny);
                    // Flagged neighbours are accepted, as opening passes flags by. Only the first
                    // offender is kept for the message.
                    if (о.empty() && (сосед == Код::Закрыта || сосед == Код::Мина) &&
                        !Исключена(nx, ny))
                        о = "the empty open cell " + std::to_string(x) + ", " + std::to_string(y) +
                            " has the closed neighbour " + std::to_string(nx) + ", " +
                            std::to_string(ny);
                });
                if (!о.empty()) return о;
            }
        if (мин != игра_.ЧислоМин)
            return std::to_string(мин) + " mines on the board, ЧислоМин " +
                   std::to_string(игра_.ЧислоМин);
        if (флагов != игра_.ЧислоФлагов || флагов > игра_.ЧислоМин || флагов < 0)
            return std::to_string(флагов) + " flags on the board, ЧислоФлагов " +
                   std::to_string(игра_.ЧислоФлагов);
        // With 10 mines and 3 flags the label must show 7 in the game's own format.
        if (окно_.подписи[0] != Формат000(игра_.ЧислоМин - игра_.ЧислоФлагов))
            return "the mines-left label shows " + окно_.подписи[0];
        if (игра_.Секунды < 0 || игра_.Секунды > 999) return "Секунды out of range";
        if (окно_.побед - побед_ > 1) return "one game showed the victory window twice";
        return {};
    }

    std::string ПолнаяИстория() const {
        // Covers all 1001 entries, so a write to the wrong second is found too. Ticks reach 0 to
        // 999, so entry 1000 must still be zero.
        for (std::size_t k = 0; k < история_.size(); ++k) {
            if (игра_.История[k] != история_[k])
                return "История(" + std::to_string(k) + ") is " + std::to_string(игра_.История[k]) +
                       ", the ticks gave " + std::to_string(история_[k]);
            if (история_[k] < 0 || история_[k] > миныИстории_[k])
                return "История(" + std::to_string(k) + ") is beyond its game's mines";
        }
        return {};
    }

    std::string Проверка(std::string о) {
        // Comparing the whole history at every event would be slow, so it is done now and then;
        // each tick already checks the entry it writes.
        if (о.empty() && номер_ % 4096 == 0) о = ПолнаяИстория();
        if (о.empty()) return о;
        std::ostringstream текст;
        текст << о << "\n  after event " << номер_ << " on a " << игра_.Ширина << " × "
              << игра_.Высота << " board with " << игра_.ЧислоМин << " mines; the last events:\n";
        // Early on there are fewer events than slots. After 30 events, indexes 6 to 29 are printed
        // as events 7 to 30, oldest first.
        const auto n = std::min<std::size_t>(номер_, последние_.size());
        for (std::size_t i = номер_ - n; i < номер_; ++i)
            текст << "    " << i + 1 << ": " << последние_[i % последние_.size()].Описание()
                  << "\n";
        // Wider boards are left out, as their rows would be too long to read in a report.
        if (игра_.Ширина <= 40) {
            текст << "  the board now (x mine, . closed, o open, f flag, F flagged mine):\n";
            for (int y = 1; y <= игра_.Высота; ++y) {
                текст << "    ";
                for (int x = 1; x <= игра_.Ширина; ++x) {
                    const auto код = игра_.Поле(x, y);
                    текст << (код == 0    ? '.'
                              : код == 1  ? 'x'
                              : код == 3  ? 'f'
                              : код == 4  ? 'F'
                              : код == -1 ? 'o'
                                          : '?');
                }
                текст << "\n";
            }
        }
        return текст.str();
    }

    // Declared before случайные_, which holds a reference to it: members are built in this order
    // and destroyed in reverse.
    std::mt19937_64 г_;
    СлучайныеИзГенератора случайные_;
    НулеваяПоверхность поверхность_;
    ОкноСчёта окно_;
    Игра игра_;
    Итоги* итоги_ = nullptr;

    // The test's own copy of what История should hold, carried across games and compared by
    // ПолнаяИстория.
    std::array<int, 1001> история_{};
    std::array<int, 1001> миныИстории_{};
    // Closed cells that may lie beside an empty open one, because the player took a flag off them.
    std::vector<std::pair<int, int>> исключения_;
    std::array<Событие, 24> последние_{};
    std::size_t номер_ = 0;
    long long побед_ = 0;
    int стиль_ = 0;
    int послеКонца_ = 0;
    int осталосьТиков_ = 0;
    int событийБольшойИгры_ = 0;
};

class СлучайнаяИгра : public testing::TestWithParam<int> {};

TEST_P(СлучайнаяИгра, ИнвариантыДержатсяПослеКаждогоСобытия) {
    const auto база =
        static_cast<std::uint64_t>(Тест::ЧислоИзОкружения("MIRVAK_RANDOM_PLAY_SEED", 20261222));
    const long long всего = Тест::ЧислоИзОкружения("MIRVAK_RANDOM_PLAY_EVENTS", 1'000'000);
    const int шард = GetParam();
    const std::uint64_t семя = база + static_cast<std::uint64_t>(шард);
    // Rounded up, so the shards together play at least the number asked for, except that a total
    // of 1,000,000 gives 125,000 each and 10 gives 2 each.
    const long long событий = (всего + Шардов - 1) / Шардов;

    Партия партия(семя);
    Итоги итоги;
    const std::string ошибка = партия.Играть(событий, итоги);
    EXPECT_TRUE(ошибка.empty()) << "seed " << семя << " (MIRVAK_RANDOM_PLAY_SEED=" << база
                                << ", shard " << шард << "): " << ошибка;
    std::printf("seed %llu: %lld events, %lld games (%lld on settings-file boards), %lld won, "
                "%lld lost, the clock wrapped %lld times\n",
                static_cast<unsigned long long>(семя), итоги.событий, итоги.игр, итоги.большихИгр,
                итоги.побед, итоги.проигрышей, итоги.оборотовЧасов);
    // Skipped after a failure, since play that stopped early may not have reached a win. A very
    // small number of events can fail these for the same reason.
    if (ошибка.empty()) {
        EXPECT_GT(итоги.побед, 0) << "the player never won: the play is too blind to test much";
        EXPECT_GT(итоги.проигрышей, 0);
    }
}

// The end of the range is not included, so the shards are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Шарды, СлучайнаяИгра, testing::Range(0, Шардов),
                         [](const auto& п) { return "shard" + std::to_string(п.param); });

} // namespace
