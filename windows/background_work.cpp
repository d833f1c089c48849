/*
 * Runs one task at a time on a detached thread, brings its result back through a queued call, then
 * plays the actions put off meanwhile. Each run has its own shared state with a cancel flag, and
 * comparing that pointer with состояние_ tells the current run from a dropped one. The laying, the
 * hint and the look back at a loss copy the game on the calling thread and compute on the copy;
 * the laying alone writes its result into the real game, in the delivery.
 */
#include "windows/background_work.h"

#include "core/tr_noop.h"
#include "rules/no_guess.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <thread>
#include <utility>

ФоноваяРабота::~ФоноваяРабота() {
    // Doesn't call приКонце: the handler ФоноваяЗакладка sets uses задержка_, a member declared
    // after работа_ and so already destroyed by now.
    if (состояние_) состояние_->отмена = true;
}

void ФоноваяРабота::Запустить(std::function<void(const std::atomic<bool>&)> работа,
                              std::function<void()> готово) {
    // Ends the previous run first, so its приКонце comes before the new приНачале and the queue
    // starts empty.
    Отменить();
    auto состояние = std::make_shared<Состояние>();
    состояние_ = состояние;
    if (приНачале) приНачале();
    // The thread holds only what it shares with this object through состояние and its own
    // captures, so the window may go first; the delivery checks the flag on the window's
    // thread, where the flag is set, before it touches this object.
    std::thread([this, состояние, работа = std::move(работа), готово = std::move(готово)] {
        работа(состояние->отмена);
        if (состояние->отмена) return;
        auto* приложение = QCoreApplication::instance();
        if (!приложение) return;
        QMetaObject::invokeMethod(
            приложение,
            [this, состояние, готово] {
                if (!состояние->отмена) Завершить(состояние, готово);
            },
            Qt::QueuedConnection);
    }).detach();
}

void ФоноваяРабота::Завершить(const std::shared_ptr<Состояние>& состояние,
                              const std::function<void()>& готово) {
    if (состояние != состояние_) return;
    // Cleared before готово runs, so that Идёт() is false there and it may start new work.
    состояние_.reset();
    // Taken out before готово, as work started from there calls Отменить, which empties отложено_.
    auto отложено = std::exchange(отложено_, {});
    if (приКонце) приКонце();
    готово();
    // What was put off, in order; should one of them start work again, the rest waits for it.
    while (!отложено.empty()) {
        if (Идёт()) {
            // If A of A, B, C starts work, B and C go behind whatever A itself put off.
            отложено_.insert(отложено_.end(), отложено.begin(), отложено.end());
            return;
        }
        auto действие = std::move(отложено.front());
        отложено.pop_front();
        действие();
    }
}

void ФоноваяРабота::Отменить() {
    отложено_.clear();
    if (!состояние_) return;
    // The state is dropped before приКонце, so the handler sees Идёт() as false.
    состояние_->отмена = true;
    состояние_.reset();
    if (приКонце) приКонце();
}

bool ФоноваяРабота::Отложить(std::function<void()> действие) {
    if (!Идёт()) return false;
    отложено_.push_back(std::move(действие));
    return true;
}

ФоноваяЗакладка::ФоноваяЗакладка(Игра& игра) : игра_(игра) {
    задержка_.setSingleShot(true);
    задержка_.setInterval(100);
    QObject::connect(&задержка_, &QTimer::timeout, [this] {
        // Work of 60 ms stops the timer first and shows nothing; work of 300 ms shows что_ at
        // about 100 ms and, through сказано_, gets занята(nullptr) at its end.
        if (!работа_.Идёт()) return;
        сказано_ = true;
        if (занята) занята(что_);
    });
    работа_.приНачале = [this] { задержка_.start(); };
    работа_.приКонце = [this] {
        задержка_.stop();
        if (std::exchange(сказано_, false) && занята) занята(nullptr);
    };
}

void ФоноваяЗакладка::НоваяИгра() {
    работа_.Отменить();
    заложена_ = false;
    неВышло_ = false;
}

bool ФоноваяЗакладка::Начать(const Логический::Варианты& варианты, std::int16_t кнопка, float X,
                             float Y, std::function<void()> нажатьСнова) {
    if (заложена_ || работа_.Идёт()) return false;
    const auto [x, y] = Логический::ЗакладкаПриНажатии(игра_, варианты, кнопка, X, Y);
    // 16 × 16 = 256 cells stay in place; 30 × 16 = 480 go to the thread.
    if (x == 0 || !Большая() || !игра_.случайные) return false;
    std::shared_ptr<Случайные> случайные = игра_.случайные->Копия();
    if (!случайные) return false;
    struct Итог {
        Сетка поле;
        bool годна = false;
    };
    auto копия = Копия();
    // The copy holds a plain pointer, so both lambdas capture случайные to keep the source alive.
    копия->случайные = случайные.get();
    что_ = MIRVAK_TR_NOOP("Подсказка", "Закладываю доску без угадывания…");
    работа_.Начать<Итог>(
        [копия, случайные, x = x, y = y](const std::atomic<bool>& отмена) {
            Итог итог;
            итог.годна = Логический::ЗаложитьБезУгадывания(*копия, x, y, &отмена);
            итог.поле = std::move(копия->Поле);
            return итог;
        },
        [this, случайные, нажатьСнова = std::move(нажатьСнова)](Итог& итог) {
            игра_.Поле = std::move(итог.поле);
            игра_.случайные->Взять(*случайные);
            // Set before нажатьСнова, or the repeated press would start laying again. The board is
            // taken even when годна is false.
            заложена_ = true;
            неВышло_ = !итог.годна;
            нажатьСнова();
        });
    return true;
}

std::shared_ptr<Игра> ФоноваяЗакладка::Копия() const {
    // Fields not listed here keep their defaults, so one that the rules begin to read must be
    // added. случайные is left for Начать to set.
    auto копия = std::make_shared<Игра>();
    копия->Ширина = игра_.Ширина;
    копия->Высота = игра_.Высота;
    копия->ЧислоМин = игра_.ЧислоМин;
    копия->ИдётИгра = игра_.ИдётИгра;
    копия->ЧислоФлагов = игра_.ЧислоФлагов;
    копия->ПодорванаX = игра_.ПодорванаX;
    копия->ПодорванаY = игра_.ПодорванаY;
    копия->Поле = игра_.Поле;
    копия->Вопросы = игра_.Вопросы;
    return копия;
}

bool ФоноваяЗакладка::Подсказка(const Логический::Варианты& варианты,
                                std::function<void(const Логический::Подсказка&)> готово) {
    if (!Большая() || работа_.Идёт()) return false;
    что_ = MIRVAK_TR_NOOP("Подсказка", "Ищу подсказку…");
    // The flag is not looked at here: a cancelled search runs to its end on its own copy and the
    // result is dropped.
    работа_.Начать<Логический::Подсказка>(
        [копия = Копия(), варианты](const std::atomic<bool>&) {
            return Логический::НайтиПодсказку(*копия, варианты);
        },
        [готово = std::move(готово)](Логический::Подсказка& п) { готово(п); });
    return true;
}

bool ФоноваяЗакладка::Разбор(std::function<void(const Логический::РазборПроигрыша&)> готово) {
    // Also false while a laying or a hint runs, as all three share работа_.
    if (!Большая() || работа_.Идёт()) return false;
    что_ = MIRVAK_TR_NOOP("Подсказка", "Разбираю проигрыш…");
    работа_.Начать<Логический::РазборПроигрыша>(
        [копия = Копия()](const std::atomic<bool>&) {
            return Логический::РазобратьПроигрыш(*копия);
        },
        [готово = std::move(готово)](Логический::РазборПроигрыша& р) { готово(р); });
    return true;
}
