#include "platform/texts.h"

std::string Подставить(std::string_view шаблон, const std::vector<std::string>& части) {
    std::string итог;
    итог.reserve(шаблон.size());
    for (std::size_t i = 0; i < шаблон.size(); ++i) {
        const char c = шаблон[i];
        if (c == '%' && i + 1 < шаблон.size() && шаблон[i + 1] >= '1' && шаблон[i + 1] <= '9') {
            const std::size_t номер = static_cast<std::size_t>(шаблон[i + 1] - '1');
            if (номер < части.size()) {
                итог += части[номер];
                ++i;
                continue;
            }
        }
        итог += c;
    }
    return итог;
}

namespace {
Переводчик переводчик = nullptr;
} // namespace

void УстановитьПереводчик(Переводчик п) {
    переводчик = п;
}

std::string ТекстИгрока(const char* контекст, const char* шаблон,
                        const std::vector<std::string>& части) {
    if (переводчик) return Подставить(переводчик(контекст, шаблон), части);
    return Подставить(шаблон, части);
}

std::string Сообщение::Текст() const {
    return ТекстИгрока(контекст, шаблон, части);
}
