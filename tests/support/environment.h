// The few calls the tests make that POSIX and Windows spell differently.
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace Тест {

// Sets the variable, or removes it for nullptr. Windows cannot hold an empty value: "" removes
// it there too.
inline void Переменная(const char* имя, const char* значение) {
#ifdef _WIN32
    _putenv_s(имя, значение ? значение : "");
#else
    if (значение)
        ::setenv(имя, значение, 1);
    else
        ::unsetenv(имя);
#endif
}

// Sets or clears one environment variable for the life of the object. A path goes in as the
// system spells it (UTF-16 on Windows), so a folder named in Cyrillic arrives whole.
class Окружение {
  public:
    Окружение(const char* имя, const char* значение) : имя_(имя) {
        Запомнить();
        Переменная(имя, значение);
    }
    Окружение(const char* имя, const std::filesystem::path& путь) : имя_(имя) {
        Запомнить();
#ifdef _WIN32
        _wputenv_s(Широкое(имя).c_str(), путь.c_str());
#else
        ::setenv(имя, путь.c_str(), 1);
#endif
    }
    ~Окружение() {
#ifdef _WIN32
        _wputenv_s(Широкое(имя_).c_str(), было_ ? было_->c_str() : L"");
#else
        Переменная(имя_, было_ ? было_->c_str() : nullptr);
#endif
    }
    Окружение(const Окружение&) = delete;
    Окружение& operator=(const Окружение&) = delete;

  private:
#ifdef _WIN32
    static std::wstring Широкое(const char* ascii) {
        return {ascii, ascii + std::strlen(ascii)};
    }
    void Запомнить() {
        if (const wchar_t* было = _wgetenv(Широкое(имя_).c_str())) было_ = было;
    }
#else
    void Запомнить() {
        if (const char* было = std::getenv(имя_)) было_ = было;
    }
#endif
    const char* имя_;
    std::optional<std::filesystem::path::string_type> было_;
};

// A whole number from the environment, or the default when it is unset or not a number: the
// slower builds run a share of the long seeded runs.
inline long long ЧислоИзОкружения(const char* имя, long long умолчание) {
    const char* v = std::getenv(имя);
    if (!v || !*v) return умолчание;
    char* конец = nullptr;
    const long long n = std::strtoll(v, &конец, 10);
    return (конец && *конец == '\0') ? n : умолчание;
}

inline unsigned long НомерПроцесса() {
#ifdef _WIN32
    return static_cast<unsigned long>(_getpid());
#else
    return static_cast<unsigned long>(::getpid());
#endif
}

// True where mode bits keep this user out of a file or folder: not for root, and not on
// Windows, whose read-only attribute neither stops reading nor guards a folder.
inline bool ПраваДоступаДействуют() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() != 0;
#endif
}

} // namespace Тест
