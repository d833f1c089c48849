// The largest board, its drawing area bigger than the screen even at the smallest zoom, so that
// it scrolls in the window: what the game drew is what the window shows, whether a part was on
// the screen when drawn or came into view later, and in a grab. Run at DPR 1 and, from CTest,
// again at DPR 2.
#include "core/random.h"
#include "dialogs/fonts.h"
#include "drawing/painters.h"
#include "rules/rules.h"
#include "tests/support/board_pixels.h"
#include "windows/drawing_area.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Passes every call on to the window's surface and to a second one that rasters each call as
// it comes, all of the image as one tile: the picture as drawn before calls were kept for
// parts out of view.
class Двойник final : public Графический::Поверхность {
  public:
    Двойник(ПоверхностьQt& окна, ПоверхностьQt& сразу) : окна_(окна), сразу_(сразу) {
        оформление = окна.оформление;
    }
    void Линия(float x1, float y1, float x2, float y2, Графический::Цвет цвет,
               Графический::Вид вид) override {
        окна_.Линия(x1, y1, x2, y2, цвет, вид);
        сразу_.Линия(x1, y1, x2, y2, цвет, вид);
        сразу_.Картинка();
    }
    void Точка(float x, float y, Графический::Цвет цвет) override {
        окна_.Точка(x, y, цвет);
        сразу_.Точка(x, y, цвет);
        сразу_.Картинка();
    }
    void ЦветТекста(Графический::Цвет цвет) override {
        окна_.ЦветТекста(цвет);
        сразу_.ЦветТекста(цвет);
    }
    void Печать(std::int16_t значение) override {
        окна_.Печать(значение);
        сразу_.Печать(значение);
        сразу_.Картинка();
    }
    Графический::Цвет ЦветФона() override { return окна_.ЦветФона(); }
    void Очистить() override {
        окна_.Очистить();
        сразу_.Очистить();
        сразу_.Картинка();
    }
    void Картинка(Графический::Рисунок р, float x1, float y1, float x2, float y2) override {
        окна_.Картинка(р, x1, y1, x2, y2);
        сразу_.Картинка(р, x1, y1, x2, y2);
        сразу_.Картинка();
    }

  private:
    ПоверхностьQt& окна_;
    ПоверхностьQt& сразу_;
};

// The first pixel where the two differ inside where, as text; empty when none does.
std::string Отличие(const QImage& а, const QImage& б, const QRect& где) {
    for (int y = где.top(); y <= где.bottom(); ++y)
        for (int x = где.left(); x <= где.right(); ++x)
            if (а.pixel(x, y) != б.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(а.pixel(x, y) & 0xFFFFFF) + " instead of " +
                       std::to_string(б.pixel(x, y) & 0xFFFFFF);
    return {};
}

struct БольшоеОкно {
    Игра игра;
    ГенераторСлучайных случайные{7};
    std::unique_ptr<Form1> форма;
    ОбластьРисования* область = nullptr;
    ПоверхностьQt* поверхность = nullptr;
    std::unique_ptr<ПоверхностьQt> сразу;
    std::unique_ptr<Двойник> двойник;

    explicit БольшоеОкно(bool современный) {
        игра.случайные = &случайные;
        ХранилищеНастроек настройки;
        настройки.загрузитьПараметры = [современный] {
            ФайлПараметров::Параметры п;
            п.СовременныйВид = современный;
            return п;
        };
        настройки.загрузить = [](Игра& и) {
            и.Уровень = 4;
            и.Ширина = 106;
            и.Высота = 103;
            и.ЧислоМин = 3;
        };
        форма = std::make_unique<Form1>(игра, МодальныеОкна{}, настройки,
                                        QImage(24, 22, QImage::Format_RGB32));
        форма->Form_Load();
        форма->move(0, 0);
        форма->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
        область = static_cast<ОбластьРисования*>(форма->Область());
        EXPECT_TRUE(область->Показана());
        поверхность = static_cast<ПоверхностьQt*>(игра.окно);
        сразу = std::make_unique<ПоверхностьQt>(
            [this] { return форма->palette().color(QPalette::Window); }, Шрифты::Окна(), 1 << 20);
        сразу->оформление = поверхность->оформление;
        сразу->Размер(поверхность->ЛогическийРазмер(), поверхность->ПлотностьПикселей(),
                      поверхность->МасштабТвипов().Увеличение());
        EXPECT_EQ(сразу->МасштабТвипов(), поверхность->МасштабТвипов());
        двойник = std::make_unique<Двойник>(*поверхность, *сразу);
        игра.окно = двойник.get();
        // Three mines in the far corner: a press in the top-left corner opens all the rest.
        for (int x = 1; x <= 106; ++x)
            for (int y = 1; y <= 103; ++y)
                игра.Поле(x, y) = Код::Закрыта;
        for (auto [x, y] : {std::pair{106, 103}, {105, 103}, {106, 102}})
            игра.Поле(x, y) = Код::Мина;
        Графический::НарисоватьПоле(игра);
        QApplication::processEvents();
    }
    ~БольшоеОкно() { игра.окно = поверхность; }

    // The drawing area as a grab paints it, without the counters and the face over it.
    QImage Снимок() const {
        const qreal dpr = поверхность->ПлотностьПикселей();
        QImage снимок(область->size() * dpr, QImage::Format_RGB32);
        снимок.setDevicePixelRatio(dpr);
        QPainter p(&снимок);
        область->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        p.end();
        return снимок.convertToFormat(QImage::Format_RGB32);
    }
};

class БольшоеПоле : public ::testing::TestWithParam<bool> {};

TEST_P(БольшоеПоле, ПослеКаскадаОкноПоказываетНарисованное) {
    БольшоеОкно о(GetParam());
    const QImage до = о.сразу->Картинка().copy();
    ASSERT_TRUE(о.форма->Прокручивается());
    QTest::mouseClick(о.область, Qt::LeftButton, {},
                      ЦентрКлеткиВПикселях(1, 1, о.поверхность->МасштабТвипов()));
    QApplication::processEvents();
    ASSERT_EQ(о.игра.Поле(100, 100), Код::Открыта) << "the press opened no cascade";
    const QImage& ожидается = о.сразу->Картинка();
    const QRect всё = ожидается.rect();
    ASSERT_NE(Отличие(до, ожидается, всё), "") << "the cascade drew nothing";

    // Most of the board is beyond the offscreen screen: its repaint waits.
    const QRegion видно = о.область->Видимое();
    EXPECT_FALSE(видно.isEmpty());
    EXPECT_FALSE(о.область->Отложено().isEmpty()) << "the part beyond the screen was repainted";
    EXPECT_TRUE((о.область->Отложено() & видно).isEmpty());

    // A grab of the whole area shows every part as drawn, pixel for pixel.
    EXPECT_EQ(Отличие(о.Снимок(), ожидается, всё), "");

    // Scrolled so that the far corner shows, the window repaints it there.
    auto* вид = qobject_cast<QScrollArea*>(о.форма->centralWidget());
    ASSERT_NE(вид, nullptr);
    вид->horizontalScrollBar()->setValue(вид->horizontalScrollBar()->maximum());
    вид->verticalScrollBar()->setValue(вид->verticalScrollBar()->maximum());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (о.область->Отложено() & о.область->Видимое()).isEmpty(); }, 2000));
    QApplication::processEvents();
    const qreal dpr = о.поверхность->ПлотностьПикселей();
    // The window's backing store, what the screen is given: the offscreen platform keeps it
    // as one image.
    QPaintDevice* хранилище = о.форма->backingStore()->paintDevice();
    ASSERT_EQ(хранилище->devType(), QInternal::Image);
    const QImage окно = static_cast<QImage*>(хранилище)->convertToFormat(QImage::Format_RGB32);
    const QPoint начало = о.область->mapTo(о.форма.get(), QPoint(0, 0)) * dpr;
    ASSERT_GE(окно.width(), начало.x() + всё.width());
    ASSERT_GE(окно.height(), начало.y() + всё.height());
    const QRect угол(всё.width() - 400, всё.height() - 300, 400, 300);
    EXPECT_EQ(Отличие(окно.copy(угол.translated(начало)), ожидается.copy(угол),
                      QRect(QPoint(0, 0), угол.size())),
              "")
        << "the far corner on the screen is not what was drawn";
}

INSTANTIATE_TEST_SUITE_P(Вид, БольшоеПоле, ::testing::Values(false, true),
                         [](const auto& с) { return с.param ? "Modern" : "Classic"; });

} // namespace
