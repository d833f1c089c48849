/*
 * Keeps at most one message a slot and builds the line from the filled slots in index order.
 * Changes go through Задать, Убрать and НоваяИгра, which call приИзменении after the slots are
 * updated and only if something changed, so the callback can read the new state.
 */
#include "platform/message_line.h"

namespace {

// Context and template are compared as text, not as pointers, since equal literals may have
// different addresses.
bool Равны(const std::optional<Сообщение>& a, const std::optional<Сообщение>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return std::string_view(a->контекст) == b->контекст &&
           std::string_view(a->шаблон) == b->шаблон && a->части == b->части;
}

} // namespace

void СтрокаСообщений::Задать(Слот слот, Сообщение сообщение) {
    // A value outside the enum makes at() throw std::out_of_range.
    auto& место = слоты_.at(static_cast<std::size_t>(слот));
    std::optional<Сообщение> новое(std::move(сообщение));
    if (Равны(место, новое)) return;
    место = std::move(новое);
    if (приИзменении) приИзменении();
}

void СтрокаСообщений::Убрать(Слот слот) {
    auto& место = слоты_.at(static_cast<std::size_t>(слот));
    if (!место) return;
    место.reset();
    if (приИзменении) приИзменении();
}

void СтрокаСообщений::НоваяИгра() {
    bool изменилась = false;
    for (std::size_t i = 0; i < ЧислоСлотов; ++i)
        if (i != static_cast<std::size_t>(Слот::Практика) && слоты_[i]) {
            // Emptied directly rather than through Убрать, so clearing several slots ends in one
            // call of приИзменении, not one for each.
            слоты_[i].reset();
            изменилась = true;
        }
    if (изменилась && приИзменении) приИзменении();
}

const std::optional<Сообщение>& СтрокаСообщений::В(Слот слот) const {
    return слоты_.at(static_cast<std::size_t>(слот));
}

bool СтрокаСообщений::Пуста() const {
    for (const auto& с : слоты_)
        if (с) return false;
    return true;
}

std::vector<Сообщение> СтрокаСообщений::Видимые() const {
    std::vector<Сообщение> итог;
    for (const auto& с : слоты_)
        if (с) итог.push_back(*с);
    return итог;
}

std::string СтрокаСообщений::Текст(std::string_view разделитель) const {
    std::string итог;
    for (const auto& с : Видимые()) {
        // The separator goes in only after some text, so a single message stands without one.
        if (!итог.empty()) итог += разделитель;
        итог += с.Текст();
    }
    return итог;
}

Сообщение СтрокаСообщений::Практика() {
    return {"СтрокаСообщений", MIRVAK_TR_NOOP("СтрокаСообщений", "Практика: без рекордов"), {}};
}
