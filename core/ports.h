// What the rules need of the world outside: the window's parts, sound, chance.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

// The window positions a new game hands to the main window, in twips.
struct Раскладка {
    float левоСчётчикаМин; // Label1(0)
    float левоСекунд;      // Label1(1)
    float левоКартинки;    // Image1
    float внешняяШирина;   // the whole window, frame included
    float внешняяВысота;
};

// The parts of the main window that the rules touch.
class ОкноИгры {
  public:
    virtual ~ОкноИгры() = default;
    // Label1(индекс): 0 mines left, 1 seconds.
    virtual void Подпись(int индекс, std::string_view текст) = 0;
    virtual void Часы(bool включены) = 0;
    // Shows the victory window modally; returns when the player has closed it.
    virtual void ПоказатьПобеду() = 0;
    virtual void Разместить(const Раскладка& раскладка) = 0;
};

class Звуки {
  public:
    virtual ~Звуки() = default;
    virtual void ИгратьЗвук(std::string_view имя) = 0;
};

// Uniform single-precision values in [0, 1).
class Случайные {
  public:
    virtual ~Случайные() = default;
    // Called by every new game: from the time of day, or from a fixed seed when one was given.
    virtual void Засеять() = 0;
    virtual float Следующее() = 0;
    // The board's number: the seed of the last Засеять, from which its mines were laid.
    virtual std::uint64_t Номер() const { return 0; }
    // Whether that number was given (a fixed seed or СледующимНомером) rather than drawn from
    // the time of day: such a board is practice.
    virtual bool НомерЗадан() const { return false; }
    // The next Засеять, once, seeds from номер: a board played again or chosen by its number.
    virtual void СледующимНомером(std::uint64_t) {}
    // A copy at the same point of its sequence, for work on another thread, and taking such a
    // copy's point back. A source that cannot be copied returns none, and its work stays where
    // it is.
    virtual std::unique_ptr<Случайные> Копия() const { return nullptr; }
    virtual void Взять(const Случайные&) {}
};

// Stand-ins that do nothing, for code that runs the rules without a window or a speaker.
class ОкноБезОкна final : public ОкноИгры {
  public:
    void Подпись(int, std::string_view) override {}
    void Часы(bool) override {}
    void ПоказатьПобеду() override {}
    void Разместить(const Раскладка&) override {}
};

class Тишина final : public Звуки {
  public:
    void ИгратьЗвук(std::string_view) override {}
};
