// Рекорды, the table of best times, and Новый рекорд, the window that asks for a name.
#pragma once

#include "core/game_state.h"
#include "platform/figures_file.h"
#include "platform/records.h"
#include "platform/records_file.h"
#include "platform/statistics.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// The boards laid without guessing, kept apart: each board with a time or a game there has an
// entry of its own among the other boards, "8 × 8, 10 — без угадывания".
struct БезУгадыванияОкна {
    Рекорды::Таблица* таблица = nullptr;            // none: the window has no such entries
    const Статистика::Таблица* статистика = nullptr; // none: their times only
    std::function<void(const Рекорды::Доска&)> сбросить;           // the times, where kept
    std::function<void(const Рекорды::Доска&)> сброситьСтатистику; // its statistics
    // The game in play is laid without guessing: the window opens on its board's entry.
    bool текущая = false;
    // Their best 3BV a second and average efficiency, shown when the others' are.
    const СтатистикаПоказателей::Таблица* показатели = nullptr;
};

// What the table shows besides the times: each board's statistics under its table, and why the
// game in play is practice.
struct СтатистикаОкна {
    const Статистика::Таблица* таблица = nullptr; // none: the window shows the times only
    // Empties a board's statistics where they are kept; таблица follows.
    std::function<void(const Рекорды::Доска&)> сбросить;
    QString практика; // said above the tabs when the game in play is practice
    // Each board's best 3BV a second and average efficiency, with its statistics; none: not shown.
    const СтатистикаПоказателей::Таблица* показатели = nullptr;
    БезУгадыванияОкна безУгадывания = {};
};

class ОкноРекордов final : public QDialog {
  public:
    // What Сбросить empties, as the player chose.
    enum class ЧтоСбросить { Ничего, Времена, Статистику, Всё };

    // One tab for each preset, then each other board with a record, and the current board
    // when it has none; the window opens on the current board's tab with отмечено marked.
    // сбросить empties a board where the records are kept, and таблица follows; without it
    // the window empties the board in таблица itself.
    // сыграть plays a row's board again by its number, as the window closes; without it the
    // window has no Сыграть снова.
    using Сброс = std::function<void(const Рекорды::Доска&)>;
    using Сыграть = std::function<void(const Рекорды::Доска&, std::uint64_t номер)>;
    ОкноРекордов(Рекорды::Таблица& таблица, const Рекорды::Доска& текущая,
                 std::optional<std::size_t> отмечено, bool практика, Сброс сбросить,
                 QWidget* родитель = nullptr, СтатистикаОкна статистика = {},
                 Сыграть сыграть = {});

    static void Показать(Рекорды::Таблица& таблица, const Рекорды::Доска& текущая,
                         std::optional<std::size_t> отмечено, bool практика, Сброс сбросить,
                         QWidget* родитель, const QString& извещение = {},
                         СтатистикаОкна статистика = {}, Сыграть сыграть = {});

    // The tab's title: the preset's name, or "9 × 9, 10 мин".
    static QString Название(const Рекорды::Доска& доска);
    // "8 × 8, 10 мин", the mines counted in the player's language.
    static QString НазваниеРазмера(int ширина, int высота, int мины);
    // The entry of a board laid without guessing: "8 × 8, 10 — без угадывания".
    static QString НазваниеБезУгадывания(const Рекорды::Доска& доска);

    // Asks before a reset; a message box unless a test puts its own in.
    std::function<bool(const QString& вопрос)> подтвердить;
    // With statistics: asks what to empty of the board (the times, the statistics or both);
    // a message box unless a test puts its own in. есть: what the board holds.
    std::function<ЧтоСбросить(const QString& вопрос, bool естьВремена, bool естьСтатистика)>
        выбратьСброс;

    // A tab for each preset, then, when there are other boards, one tab for the other board
    // chosen in ДругиеПоля beside the tabs: the tabs never need to scroll, and only the pages
    // shown are built, however many boards the files hold.
    QTabWidget* Вкладки;
    QComboBox* ДругиеПоля = nullptr; // only when there are other boards, in the table's order
    QLabel* Практика; // "Игры с --seed не входят в рекорды", shown in a --seed run only
    // Hidden but for a word the player must read: a damaged records.ini was set aside.
    QLabel* Извещение;
    void Известить(const QString& текст);
    QPushButton* СброситьButton;
    // Сыграть снова: the board of the chosen row (the current one of the tab's table) again,
    // greyed out for a row without a number.
    QPushButton* СыгратьButton;
    QPushButton* OKButton;

    // The board a tab shows now, and whether it is the table of boards laid without guessing.
    const Рекорды::Доска& ДоскаВкладки(int индекс) const;
    bool БезУгадыванияВкладки(int индекс) const;
    // Shows the board's page, as the player would choose it (its tab, or another board through
    // ДругиеПоля); false when the window has no such board.
    bool ПоказатьДоску(const Рекорды::Доска& доска, bool безУгадывания = false);
    QTreeWidget* Список(int индекс) const;
    // The board's statistics under its table; nothing when the window shows none.
    QLabel* СтатистикаПоля(int индекс) const;
    // The text of a board's statistics, as the window shows it.
    // With показатели, a line of the best 3BV a second and the average efficiency follows.
    static QString ТекстСтатистики(const Статистика::Счёт& счёт,
                                   const СтатистикаПоказателей::Счёт* показатели = nullptr);
    // A record's 3BV a second ("3,41") and efficiency ("88 %"); empty for a record without
    // figures, "—" for one that cannot be had.
    static QString ТекстВСекунду(const Рекорды::Запись& запись);
    static QString ТекстЭффективности(const Рекорды::Запись& запись);

  protected:
    // An access key typed on the other alphabet's layout.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Заполнить(int индекс);
    void СброситьButton_Click();
    void СыгратьButton_Click();
    // The number of the chosen row of the shown board, when it can be played.
    std::optional<std::uint64_t> НомерСтроки() const;
    void ОбновитьКнопку();
    void ПоказатьДругое(int индекс); // the page of another board: its tab in view, current
    void ВыровнятьКолонки();

    // A page: a board, of the table of boards that may need a guess or of those laid without.
    struct Страница {
        Рекорды::Доска доска;
        bool безУгадывания = false;
        friend auto operator<=>(const Страница&, const Страница&) = default;
    };
    const Страница& СтраницаВкладки(int индекс) const;
    QString НазваниеСтраницы(const Страница& страница) const;
    Рекорды::Таблица& Таблица(const Страница& страница) const;
    const Статистика::Таблица* СтатистикаСтраницы(const Страница& страница) const;
    const СтатистикаПоказателей::Таблица* ПоказателиСтраницы(const Страница& страница) const;

    Рекорды::Таблица& таблица_;
    Сброс сбросить_;
    Сыграть сыграть_;
    СтатистикаОкна статистика_;
    std::vector<Страница> доски_; // presets first, then the others in ДругиеПоля's order
    std::size_t другая_ = 0;             // the board of the other tab, in доски_
    Страница текущая_;
    std::optional<std::size_t> отмечено_; // the new row, on текущая_
};

class ОкноИмени final : public QDialog {
  public:
    ОкноИмени(const QString& предложение, std::int64_t мс, std::size_t место,
              QWidget* родитель = nullptr);

    // The name typed, or nothing when the player cancelled (the record is kept without one).
    static std::optional<QString> Спросить(const QString& предложение, std::int64_t мс,
                                           std::size_t место, QWidget* родитель);

    QLabel* Надпись;
    QLineEdit* Имя;
    QPushButton* OKButton;
    QPushButton* CancelButton;
};
