/*
 * Turns text pictures into boards and back, and logs what the game asks of its window as short
 * strings a test can compare. A ТестоваяИгра first wires its recorders into its own game, then
 * Доска passes the picture to РазложитьДоску; the test plays and checks Картинка, подписи or
 * события. The two board functions take a plain Игра, so tests with a real window can use them as
 * well. The letters in both switches have to stay in step.
 */
#include "tests/support/fixtures.h"

#include "core/geometry.h"

#include <sstream>
#include <stdexcept>

void ЗаписьОкна::Подпись(int индекс, std::string_view текст) {
    подписи[индекс] = std::string(текст);
    события.push_back("label" + std::to_string(индекс) + " " + std::string(текст));
}

void ЗаписьОкна::Часы(bool включены) {
    часы = включены;
    события.push_back(включены ? "timer on" : "timer off");
}

// The count and the event are stored before приПобеде runs, so the callback already finds this
// victory in them.
void ЗаписьОкна::ПоказатьПобеду() {
    ++побед;
    события.push_back("victory");
    if (приПобеде) приПобеде();
}

// With 0.5 and 0.25 queued, the calls give 0.5, 0.25, 0.25 and so on; with nothing queued they
// give 0.
float ЗаданныеСлучайные::Следующее() {
    if (значения.empty()) return 0.0f;
    const float v = значения.front();
    if (значения.size() > 1) значения.pop_front();
    return v;
}

ТестоваяИгра::ТестоваяИгра() {
    // These pointers lead to members of this same object, so a copied game would still talk to the
    // source's recorders; that is why copying is deleted.
    игра.окно = &поверхность;
    игра.форма = &форма;
    игра.звуки = &звуки;
    игра.случайные = &случайные;
    игра.РазмерКлетки = 300;
}

ТестоваяИгра::ТестоваяИгра(const std::vector<std::string>& картинка) : ТестоваяИгра() {
    Доска(картинка);
}

namespace {
std::vector<char> КлеткиРяда(const std::string& ряд) {
    std::vector<char> клетки;
    for (char c : ряд)
        if (c != ' ') клетки.push_back(c);
    return клетки;
}
} // namespace

void ТестоваяИгра::Доска(const std::vector<std::string>& картинка) {
    РазложитьДоску(игра, картинка);
}

// The first row sets the width, and a row of another length throws. Cells are stored as they are
// read, so a throw midway leaves the size and some cells already changed. The rows "x F" and "f ."
// give a 2 by 2 board with 2 mines and 2 flags, since F counts as both.
void РазложитьДоску(Игра& игра, const std::vector<std::string>& картинка) {
    if (картинка.empty()) throw std::invalid_argument("пустая картинка");
    const auto ширина = КлеткиРяда(картинка[0]).size();
    игра.Высота = static_cast<std::int16_t>(картинка.size());
    игра.Ширина = static_cast<std::int16_t>(ширина);
    игра.ЧислоФлагов = 0;
    игра.ИдётИгра = -1;
    int мины = 0;
    for (int y = 1; y <= игра.Высота; ++y) {
        const auto ряд = КлеткиРяда(картинка[static_cast<std::size_t>(y - 1)]);
        if (ряд.size() != ширина) throw std::invalid_argument("ряды разной длины");
        for (int x = 1; x <= игра.Ширина; ++x) {
            std::int16_t код = 0;
            switch (ряд[static_cast<std::size_t>(x - 1)]) {
            case '.':
                код = Код::Закрыта;
                break;
            case 'x':
                код = Код::Мина;
                break;
            case 'o':
                код = Код::Открыта;
                break;
            case 'f':
                код = Код::Флаг;
                break;
            case 'F':
                код = Код::ФлагНаМине;
                break;
            default:
                throw std::invalid_argument("неизвестная клетка в картинке");
            }
            игра.Поле(x, y) = код;
            игра.Пометки(x, y) = 0;
            if (код == Код::Флаг || код == Код::ФлагНаМине) ++игра.ЧислоФлагов;
            if (код == Код::Мина || код == Код::ФлагНаМине) ++мины;
        }
    }
    игра.ЧислоМин = static_cast<std::int16_t>(мины);
}

std::vector<std::string> ТестоваяИгра::Картинка() const {
    return КартинкаДоски(игра);
}

std::vector<std::string> КартинкаДоски(const Игра& игра) {
    std::vector<std::string> картинка;
    for (int y = 1; y <= игра.Высота; ++y) {
        std::string ряд;
        for (int x = 1; x <= игра.Ширина; ++x) {
            if (x > 1) ряд += ' ';
            switch (игра.Поле(x, y)) {
            case Код::Закрыта:
                ряд += '.';
                break;
            case Код::Мина:
                ряд += 'x';
                break;
            case Код::Открыта:
                ряд += 'o';
                break;
            case Код::Флаг:
                ряд += 'f';
                break;
            case Код::ФлагНаМине:
                ряд += 'F';
                break;
            default:
                // A code outside the five letters shows as '?', which РазложитьДоску refuses, so
                // such a picture can't be laid again.
                ряд += '?';
            }
        }
        картинка.push_back(ряд);
    }
    return картинка;
}

void НовичокБезЗвука(Игра& игра) {
    игра.СхемаЗвука = 0;
    игра.Уровень = 1;
    игра.Высота = 8;
    игра.Ширина = 8;
    игра.ЧислоМин = 10;
}

float ЦентрX(int x) {
    return Геометрия::Центр(x, 1).x;
}
float ЦентрY(int y) {
    return Геометрия::Центр(1, y).y;
}
