// Form1: the main window. Its handlers forward to the rules; it is the rules' window port.
#pragma once

#include "core/game_state.h"
#include "core/levels.h"
#include "core/twips.h"
#include "platform/day_best.h"
#include "platform/message_line.h"
#include "platform/options.h"
#include "play/match.h"
#include "rules/game_log.h"
#include "rules/pause.h"
#include "rules/play_options.h"
#include "rules/quick_mute.h"
#include "windows/background_work.h"
#include "windows/modern_pictures.h"
#include "windows/qt_surface.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QAction;
class QScreen;
class QStyle;
class QMenu;

// The modal windows that Form1 opens, wired by the program (and by tests with stand-ins).
struct МодальныеОкна {
    std::function<void(QWidget*)> размерПоля; // Dialog
    std::function<void(QWidget*)> победа;     // КонецИгры
    std::function<void(QWidget*)> звук;       // НастройкаЗвука
    std::function<void(QWidget*)> оПрограмме; // about
    std::function<void(QWidget*)> справка;    // Как играть
    std::function<void(QWidget*)> рекорды;    // Рекорды, from the menu
    // At the win, before the victory window opens: the time of the win in milliseconds, kept
    // at once (a kill while the victory window is open loses nothing). It gives what follows
    // the victory window (the name, the table), or nothing.
    std::function<std::function<void(QWidget*)>(std::int64_t)> рекорд;
    // Номер поля: shows the current board's number; the number typed to play, if any.
    std::function<std::optional<std::uint64_t>(QWidget*, std::uint64_t)> номерПоля;
};

// Reading and writing game.ini, and options.ini beside it, wired by the program.
struct ХранилищеНастроек {
    std::function<void(Игра&)> загрузить; // sets the five values, writing the defaults if new
    std::function<void(const Игра&)> сохранить;
    std::function<ФайлПараметров::Параметры()> загрузитьПараметры;            // at the start
    std::function<void(const ФайлПараметров::Параметры&)> сохранитьПараметры; // at each change
    // statistics.ini: each game that counts, as it ends, before any window opens.
    std::function<void(const Статистика::Итог&)> учестьИгру;
    // statistics-no-guess.ini: the same, for a game on a board laid without guessing; none:
    // such games go to учестьИгру.
    std::function<void(const Статистика::Итог&)> учестьИгруБезУгадывания = {};
    // board-of-the-day.ini: the day's best as kept, and a win of the day's board (the best
    // after it); none: the line below the board gives the number only.
    std::function<std::optional<ЛучшееДня::Лучшее>(const ЛучшееДня::Ключ&)> лучшееДня = {};
    std::function<std::optional<ЛучшееДня::Лучшее>(const ЛучшееДня::Ключ&,
                                                   const ЛучшееДня::Лучшее&)>
        победаДня = {};
};

class ОбластьРисования;
class ПрокруткаДоски;
class ДоступностьИгры;
class СтрокаОкна;

class Form1 final : public QMainWindow, public ОкноИгры {
  public:
    Form1(Игра& игра, МодальныеОкна окна, ХранилищеНастроек настройки, QImage картинка);
    ~Form1() override;

    void ОбозначениеУровня();

    // Handlers, named after control and event.
    void Form_Load();
    void Form_MouseDown(std::int16_t кнопка, std::int16_t shift, float X, float Y);
    void Form_KeyPress(std::int16_t код);
    void Form_Unload();
    void Timer1_Timer();
    void Image1_Click() { Newgame_Click(); }
    void Newgame_Click();
    // Сыграть это поле снова: the same number, the same mines, from the beginning.
    void СыгратьСнова_Click();
    // Номер поля…: the board of a number typed, at the current size.
    void НомерПоля_Click();
    // The board in play by the number it was laid from (СледующимНомером), a practice game.
    void ИгратьНомер(std::uint64_t номер, Партии::Почему почему = Партии::Почему::ПоНомеру);
    // A won board again, from the records: its level (Другой for any other board) and size
    // become the current ones as the menu would make them, and its number is played as
    // practice. Called from a modal window, it waits until the window has closed. A board the
    // size rule would change is not played.
    void ИгратьПоле(int ширина, int высота, int мины, std::uint64_t номер);
    // Поле дня: the board of today's date at the current level (the beginner's for another
    // board), counted as any game; its number and the day's best time are said below the board.
    void ПолеДня_Click();
    // Отменить ход, Ctrl+Z: the last press taken back, in a practice game only (a loss too).
    void Отменить_Click();
    bool МожноОтменить() const;
    // Разбор партии: the last game over, press by press.
    void Разбор_Click();
    void Новичок_Click();
    void Любитель_Click();
    void Специалист_Click();
    void Другой_Click();
    void Звук_Click();
    // Без звука, or the M key: no sound, or back to the scheme chosen before.
    void БезЗвука_Click();
    void Выход_Click();
    void ОПрограмме_Click();
    void КакИграть_Click(); // Справка → Как играть, F1
    void Рекорды_Click();
    // Пауза, P or the Pause key: pauses a game in progress, or resumes it.
    void Пауза_Click();
    // Подсказка, H: outlines a cell the board proves safe, or the least risky one; the game
    // then records nothing.
    void Подсказка_Click();
    // The keyboard's play: the cursor keys, Enter and the flag key F.
    void Курсор_KeyDown(Логический::ХодКурсора ход);
    // курсор: where a key put off while the board was being laid was pressed; else the cursor's.
    void Enter_KeyDown(std::optional<Логический::Курсор> курсор = std::nullopt);
    void Флаг_KeyDown(std::optional<Логический::Курсор> курсор = std::nullopt);

    // The window port of the rules.
    void Подпись(int индекс, std::string_view текст) override;
    void Часы(bool включены) override;
    void ПоказатьПобеду() override;
    void Разместить(const Раскладка& раскладка) override;

    // For tests and the program: the parts a player sees.
    QLabel* Label1(int индекс) const { return индекс == 0 ? счётчикМин_ : секунды_; }
    QLabel* Image1() const { return картинка_; }
    QTimer& Timer1() { return таймер_; }
    // What assistive technology sees of the board and the game.
    ДоступностьИгры& Доступность() const { return *доступность_; }
    QWidget* Область() const;
    // Runs что once, just after the board's first frame has reached the screen.
    void ПриПервомКадре(std::function<void()> что);
    QAction* Пункт(const QString& имя) const;
    const ПоверхностьQt& Поверхность() const { return *поверхность_; }
    const Логический::Курсор& Курсор() const { return курсор_; }
    bool НаПаузе() const { return пауза_.Идёт(); }
    // The game in play: its stopwatch, whether and where it counts.
    Партии::Партия& Партия() { return партия_; }
    const Партии::Партия& Партия() const { return партия_; }
    // The number the board in play was laid from, and whether it is practice, played again or
    // chosen by its number.
    std::uint64_t НомерПоля() const { return партия_.Номер(); }
    bool Практика() const { return партия_.ПрактикаПоля(); }
    // The presses of the game in play, or of the last one once it is over.
    const Логический::ЖурналПартии& Журнал() const { return журнал_; }
    // The game in play left unfinished now (the session ends, the display is gone): counted
    // as lost once a cell was opened, and not again.
    void БроситьИгру();
    // The submenu Параметры of the Игра menu, and the options it shows.
    QMenu* МенюПараметров() const { return менюПараметров_; }
    const ФайлПараметров::Параметры& Параметры() const { return параметры_; }
    // Sets one option, its check mark and options.ini (written only when the value changes).
    void УстановитьПараметр(bool ФайлПараметров::Параметры::*поле, bool включён);
    // The time of a record: from the press that started the clock to the press that won, modal
    // windows left out. A pause of the game calls its Пауза and Продолжить.
    Секундомер& СекундомерРекорда() { return партия_.СекундомерПобеды(); }
    // The face the new-game button shows in the modern look (the classic one has only one).
    Лицо ТекущееЛицо() const;

    // The line below the board: what it says (a change shows at once) and its widget, hidden
    // while it is empty, when the window measures exactly as without it.
    СтрокаСообщений& Сообщения() { return сообщения_; }
    QLabel* СтрокаСообщенийОкна() const;

    // The width the menu bar needs to show every title on one line, in logical pixels.
    int ШиринаМеню() const;

    // Игра → Масштаб: шаг +1 Крупнее, −1 Мельче, 0 Обычный; kept in options.ini.
    void Масштаб_Click(int шаг);
    // The player's zoom in percent, and whether the board scrolls (too large for the screen
    // even at the smallest zoom).
    int Увеличение() const { return параметры_.Увеличение; }
    bool Прокручивается() const { return прокручивать_; }

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* объект, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void СоздатьМеню();
    // A preset level of the table: its board and a new game.
    void Уровень(std::int16_t уровень);
    void НоваяИграИлиОбычная();
    void Нарисовать();
    // Runs a modal window; no handler of this window runs meanwhile (the clock stands).
    void Модально(const std::function<void(QWidget*)>& показать);
    // Sizes the retained image for the screen's density; true when that made a new image.
    bool ОбновитьПлотность();
    // Sizes the window to the board, or wider where the menu bar needs it.
    void ПодогнатьШирину();
    // Lays the counters, the picture and the image out for the last layout at the player's
    // zoom, or smaller where the window would not fit the screen; true when that made a new
    // image (windows/zoom.cpp).
    bool Разложить();
    // Twips of the drawing area in its logical pixels, at the zoom drawn.
    int Лог(float твипы) const;
    // The largest outer size of the window within the screen's available area, frame left out.
    QSize ВЭкране() const;
    void ОтметитьПараметры();
    void ОтметитьЗвук(); // Без звука checked exactly while the scheme is none
    // The look chosen in the options: the board's painters and the button's face follow it.
    void ПрименитьВид();
    void ОбновитьЛицо();
    const Логический::Варианты& ВариантыИгры() const;
    void Приостановить();
    void Продолжить();
    void ПоказатьКурсор();
    QRect ПанельПаузы() const;
    // A move of the player, told to assistive technology by what it changed.
    template <class Ход> void Сходить(Ход&& ход);
    QRect КлеткаВПикселях(int x, int y) const;
    // Before a press or key that changes the board: the hint's ring and lines are stale after it.
    void СнятьПодсказку();
    // After one: the line for a board without guessing that could not be laid, and the look
    // back at a loss, which waits for the press's own repaint.
    void ПослеХода(bool шлаИгра, bool безДогадокНеВышло);
    // What the hint found, and what the look back at a loss found, on the board and the line.
    void ПоказатьПодсказку(const Логический::Подсказка& п);
    void ПоказатьРазбор(const Логический::РазборПроигрыша& р);

    Игра& игра_;
    МодальныеОкна окна_;
    ХранилищеНастроек настройки_;
    std::unique_ptr<ПоверхностьQt> поверхность_;
    ОбластьРисования* область_ = nullptr;
    QLabel* счётчикМин_ = nullptr;
    QLabel* секунды_ = nullptr;
    QLabel* картинка_ = nullptr;
    QTimer таймер_;
    Партии::Партия партия_;
    std::array<QAction*, ТаблицаУровней.size()> пунктыУровней_{}; // in the table's order
    QMenu* менюПараметров_ = nullptr;
    std::array<QAction*, ТаблицаПараметров.size()> пунктыПараметров_{}; // in the table's order
    QPixmap классическоеЛицо_;
    std::optional<std::pair<Лицо, qreal>> показаноЛицо_; // in the modern look
    std::array<QPixmap, 4> лица_; // drawn once each, for лицаПлотность_
    qreal лицаПлотность_ = 0;
    bool зажата_ = false; // a mouse button is held down on the board
    ФайлПараметров::Параметры параметры_;
    QAction* пунктПаузы_ = nullptr;
    QAction* безЗвука_ = nullptr;
    Логический::БыстраяТишина тишина_;
    Логический::Пауза пауза_;
    Логический::Курсор курсор_;
    QSize размерДоски_; // the drawing area the board's layout asks for, in logical pixels
    std::optional<Раскладка> раскладка_; // the last one the rules gave
    ПрокруткаДоски* прокрутка_ = nullptr;
    bool прокручивать_ = false;
    QPointer<QScreen> экранВписан_; // the screen whose free area the board was fitted to
    int ширинаПолосы_ = 0; // the width the counters and the picture need, in logical pixels
    СтрокаСообщений сообщения_;
    СтрокаОкна* строка_ = nullptr;
    QStyle* стильМеню_ = nullptr;
    bool подгоняем_ = false;
    int модальных_ = 0;
    bool сохранено_ = false;
    bool следимЗаЭкраном_ = false;
    bool свояПрактика_ = false; // the line's practice word was put there for a board by number
    struct ПолеНомера {
        int ширина, высота, мины;
        std::uint64_t номер;
    };
    std::optional<ПолеНомера> отложенноеПоле_; // asked for from a modal window
    std::unique_ptr<ДоступностьИгры> доступность_;
    // The first press's board without guessing, on large boards laid off the window's thread.
    ФоноваяЗакладка закладка_{игра_};
    Логический::ЖурналПартии журнал_;
    QAction* пунктОтмены_ = nullptr;
    QAction* пунктРазбора_ = nullptr;
    // Presses of the player, kept in the journal: the board's cell, or 0, 0 for Space.
    void Записать(Логический::ВидНажатия вид, int x, int y, const std::function<void()>& ход);
    void СоздатьПунктыЖурнала(QMenu* игра);
    void ОбновитьПунктыЖурнала();
    // After a win: the figures on the line below the board, and the day's best time.
    void ИтогиПобеды(std::int64_t мс);
    // The line of the board of the day: its date, level and number, and the day's best; what
    // it says, translated.
    QString СтрокаПоляДня(const std::optional<ЛучшееДня::Лучшее>& лучшее, bool своё = false);
    std::optional<ЛучшееДня::Ключ> КлючДня() const;
};
