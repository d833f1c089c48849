// A Form1 on screen as the widget tests of its games start it: the beginner's board without
// sound, a stand-in for the victory window, each record asked for and each game's end counted.
// A test's own fixture sets what else it needs in окна and хранилище, then calls Открыть.
#pragma once

#include "core/random.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"
#include "windows/main_window.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ФормаНаЭкране {
    Игра игра;
    ГенераторСлучайных случайные;        // the time of day unless a seed is given
    int рекордов = 0;                    // the records asked for
    std::vector<Статистика::Итог> итоги; // each game's end, as the statistics get it
    МодальныеОкна окна;
    ХранилищеНастроек хранилище;
    std::unique_ptr<Form1> форма;

    ФормаНаЭкране() { Обычные(); }
    explicit ФормаНаЭкране(std::uint64_t семя) : случайные(семя) { Обычные(); }

    // Makes the window, runs доЗагрузки (wiring that needs the window before it loads), loads
    // and shows it, and waits until it is on screen.
    void Открыть(const std::function<void()>& доЗагрузки = {}) {
        форма =
            std::make_unique<Form1>(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
        if (доЗагрузки) доЗагрузки();
        форма->Form_Load();
        форма->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
    }

  private:
    void Обычные() {
        игра.случайные = &случайные;
        окна.победа = [](QWidget*) {};
        окна.рекорд = [this](std::int64_t) {
            ++рекордов;
            return std::function<void(QWidget*)>{};
        };
        хранилище.загрузить = НовичокБезЗвука;
        хранилище.учестьИгру = [this](const Статистика::Итог& и) { итоги.push_back(и); };
    }
};

// The mines of a board, a row a string of 'x' and '.'.
inline std::vector<std::string> МиныРядами(const Игра& игра) {
    std::vector<std::string> ряды;
    for (int y = 1; y <= игра.Высота; ++y) {
        std::string ряд;
        for (int x = 1; x <= игра.Ширина; ++x)
            ряд += Клетки::ЕстьМина(игра.Поле(x, y)) ? 'x' : '.';
        ряды.push_back(ряд);
    }
    return ряды;
}

// The board (the beginner's unless told) as a --seed run of that number lays it.
inline std::vector<std::string> ДоскаНомера(std::uint64_t номер, int ширина = 8, int высота = 8,
                                            int мины = 10) {
    ТестоваяИгра т;
    ГенераторСлучайных г(номер);
    т.игра.случайные = &г;
    т.игра.Ширина = static_cast<std::int16_t>(ширина);
    т.игра.Высота = static_cast<std::int16_t>(высота);
    т.игра.ЧислоМин = static_cast<std::int16_t>(мины);
    Логический::НоваяИгра(т.игра);
    return МиныРядами(т.игра);
}
