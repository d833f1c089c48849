// Built against the records of the earliest builds by older_build_test.sh, from before the store
// and the board numbers: only the text's reader and writer, which every build has had.
//   old_text_reader IN OUT  prints the records IN holds as that build shows them, and writes
//                           them to OUT as that build writes the file
#include "platform/records.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::ifstream вход(argv[1], std::ios::binary);
    const std::string текст{std::istreambuf_iterator<char>(вход), {}};
    const Рекорды::Разбор р = Рекорды::Разобрать(текст);
    if (р.повреждён) std::cout << "повреждён: " << *р.повреждён << "\n";
    for (const auto& с : р.сообщения)
        std::cout << "сообщение: " << с << "\n";
    std::cout << "имя «" << р.таблица.последнееИмя << "»\n";
    for (const auto& д : р.таблица.Доски())
        for (const auto& з : р.таблица.Записи(д))
            std::cout << "[" << д.ширина << " x " << д.высота << ", " << д.мины << "] " << з.мс
                      << " " << з.дата.год << "-" << з.дата.месяц << "-" << з.дата.день << " «"
                      << з.имя << "»\n";
    std::ofstream(argv[2], std::ios::binary) << Рекорды::Текст(р.таблица);
    return 0;
}
