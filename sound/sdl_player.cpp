// SDL2 behind the player interface: one worker thread loads the library and owns the device.
#include "sound/sdl_player.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace Звуковой {

namespace {

using Часы = std::chrono::steady_clock;

// The library, opened once for the process and never closed: SDL's threads and the sound
// server's client may outlive any one player.
void* ОткрытьБиблиотеку(const std::string& имя) {
#ifdef _WIN32
    // The program's own folder and the system's only: never the current folder, where anyone
    // could leave an SDL2.dll.
    const int длина = MultiByteToWideChar(CP_UTF8, 0, имя.c_str(), -1, nullptr, 0);
    if (длина <= 0) return nullptr;
    std::wstring широкое(static_cast<std::size_t>(длина), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, имя.c_str(), -1, широкое.data(), длина);
    return reinterpret_cast<void*>(LoadLibraryExW(
        широкое.c_str(), nullptr,
        LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32));
#else
    return dlopen(имя.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
}

void* Найти(void* библиотека, const char* имя) {
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(библиотека), имя));
#else
    return dlsym(библиотека, имя);
#endif
}

#ifdef __linux__
using ОбработчикALSA = void (*)(const char*, int, const char*, int, const char*, ...);
void БезСловALSA(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA would print its failures on the terminal; sound is
// a nicety, so a missing device is no news for the player. SDL opens the same library later.
void ЗаглушитьALSA() {
    void* алса = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!алса) return;
    using Установить = int (*)(ОбработчикALSA);
    if (auto* установить = reinterpret_cast<Установить>(dlsym(алса, "snd_lib_error_set_handler")))
        установить(&БезСловALSA);
}
#else
void ЗаглушитьALSA() {}
#endif

// The part of SDL2 the player uses, found in the library at run time. The header gives the
// types only; nothing of SDL is linked.
struct ФункцииSDL {
#define MIRVAK_SDL(имя) decltype(&::SDL_##имя) имя = nullptr;
#define MIRVAK_SDL_ВСЕ                                                                         \
    MIRVAK_SDL(SetHint)                                                                        \
    MIRVAK_SDL(InitSubSystem)                                                                  \
    MIRVAK_SDL(QuitSubSystem)                                                                  \
    MIRVAK_SDL(OpenAudioDevice)                                                                \
    MIRVAK_SDL(PauseAudioDevice)                                                               \
    MIRVAK_SDL(CloseAudioDevice)                                                               \
    MIRVAK_SDL(QueueAudio)                                                                     \
    MIRVAK_SDL(ClearQueuedAudio)                                                               \
    MIRVAK_SDL(GetQueuedAudioSize)                                                             \
    MIRVAK_SDL(RWFromConstMem)                                                                 \
    MIRVAK_SDL(LoadWAV_RW)                                                                     \
    MIRVAK_SDL(FreeWAV)                                                                        \
    MIRVAK_SDL(NewAudioStream)                                                                 \
    MIRVAK_SDL(AudioStreamPut)                                                                 \
    MIRVAK_SDL(AudioStreamFlush)                                                               \
    MIRVAK_SDL(AudioStreamAvailable)                                                           \
    MIRVAK_SDL(AudioStreamGet)                                                                 \
    MIRVAK_SDL(FreeAudioStream)
    MIRVAK_SDL_ВСЕ
#undef MIRVAK_SDL

    // Every function or none: a library that lacks one is not the SDL2 we were built for.
    bool Загрузить(const std::string& имя) {
        void* библиотека = ОткрытьБиблиотеку(имя);
        if (!библиотека) return false;
        bool все = true;
#define MIRVAK_SDL(имя)                                                                        \
    имя = reinterpret_cast<decltype(имя)>(Найти(библиотека, "SDL_" #имя));                     \
    все = все && имя != nullptr;
        MIRVAK_SDL_ВСЕ
#undef MIRVAK_SDL
        return все;
    }
};

// One load for the process: a second player finds it done.
ФункцииSDL* ЗагрузитьSDL(const std::string& имя) {
    static std::mutex замок;
    static std::optional<ФункцииSDL> функции;
    static std::string загружено;
    std::lock_guard л(замок);
    if (функции && загружено == имя) return &*функции;
    ФункцииSDL новые;
    if (!новые.Загрузить(имя)) return nullptr;
    функции = новые;
    загружено = имя;
    return &*функции;
}

// SDL's audio is process-wide: the first live player owns it.
std::atomic<bool> микшерЗанят{false};

struct Запрос {
    bool играть = false;
    std::string образ; // a copy: the caller may replace its buffer once we return
    Часы::time_point когда{};
};

} // namespace

struct ПроигрывательSDL::Данные {
    Настройка настройка;
    std::mutex замок;
    std::condition_variable сигнал;
    std::optional<Запрос> запрос; // the latest request not yet carried out
    bool начать = false;          // the first frame is out: the library may load
    bool готов = false;           // the library has been tried
    bool загружена = false;
    bool занят = false; // a request is being carried out
    bool конец = false;
    bool звучит = false;
    bool владелец = false;
    bool открыто = false;
    int открытий = 0;
    std::chrono::microseconds открытие{0};
    std::thread поток;

    // The worker's own, never under the lock.
    ФункцииSDL* sdl = nullptr;
    bool подсистема = false; // SDL's audio part is running
    SDL_AudioDeviceID устройство = 0;
    SDL_AudioSpec вид{}; // the device's format, as asked: no changes allowed
    Часы::time_point закрыть{}; // when the running audio part is looked at again

    bool Запустить() {
        ЗаглушитьALSA();
        sdl = ЗагрузитьSDL(настройка.библиотека);
        {
            std::lock_guard л(замок);
            загружена = sdl != nullptr;
        }
        if (!sdl) return false;
        // Qt owns the signals: without this hint SDL would catch SIGINT and SIGTERM and
        // turn them into quit events that no one reads, and the game could not be stopped.
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        вид.freq = 44100;
        вид.format = AUDIO_S16SYS;
        вид.channels = 2;
        вид.samples = 1024;
        // Tried once here, so a machine without a driver is known silent at once.
        if (!Подсистема()) return false;
        закрыть = Часы::now() + настройка.послеЗвука;
        return true;
    }

    // SDL's audio part runs only while the device may be wanted: some of its drivers keep a
    // thread of their own that wakes the machine many times a second (ALSA's looks for new
    // devices ten times a second).
    bool Подсистема() {
        if (!подсистема) подсистема = sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
        return подсистема;
    }

    bool Открыть() {
        if (!Подсистема()) return false;
        SDL_AudioSpec нужен = вид;
        SDL_AudioSpec дан{};
        устройство = sdl->OpenAudioDevice(nullptr, 0, &нужен, &дан, 0);
        if (устройство == 0) return false;
        sdl->PauseAudioDevice(устройство, 0);
        std::lock_guard л(замок);
        открыто = true;
        ++открытий;
        return true;
    }

    void Отдыхать() {
        if (устройство) {
            sdl->ClearQueuedAudio(устройство);
            sdl->CloseAudioDevice(устройство);
            устройство = 0;
            std::lock_guard л(замок);
            открыто = false;
        }
        if (подсистема) sdl->QuitSubSystem(SDL_INIT_AUDIO);
        подсистема = false;
    }

    // The wave image in the device's format; empty for an image SDL refuses.
    std::vector<Uint8> Перевести(const std::string& образ) {
        std::vector<Uint8> выход;
        SDL_RWops* память = sdl->RWFromConstMem(образ.data(), static_cast<int>(образ.size()));
        if (!память) return выход;
        SDL_AudioSpec волна{};
        Uint8* отсчёты = nullptr;
        Uint32 длина = 0;
        if (!sdl->LoadWAV_RW(память, 1, &волна, &отсчёты, &длина)) return выход; // 1 closes
        if (SDL_AudioStream* перевод = sdl->NewAudioStream(
                волна.format, волна.channels, волна.freq, вид.format, вид.channels, вид.freq)) {
            if (sdl->AudioStreamPut(перевод, отсчёты, static_cast<int>(длина)) == 0 &&
                sdl->AudioStreamFlush(перевод) == 0) {
                выход.resize(static_cast<std::size_t>(sdl->AudioStreamAvailable(перевод)));
                const int взято =
                    sdl->AudioStreamGet(перевод, выход.data(), static_cast<int>(выход.size()));
                выход.resize(static_cast<std::size_t>(std::max(взято, 0)));
            }
            sdl->FreeAudioStream(перевод);
        }
        sdl->FreeWAV(отсчёты);
        return выход;
    }

    // How long the queued samples take to play.
    Часы::duration Звучания(Uint32 байт) const {
        const auto вСекунду = static_cast<std::int64_t>(вид.freq) * вид.channels * 2;
        return std::chrono::microseconds(static_cast<std::int64_t>(байт) * 1'000'000 / вСекунду);
    }

    // False once the device could not be opened: the game is silent from then on, as on a
    // machine without one, rather than trying again at every sound.
    bool Выполнить(const Запрос& з) {
        if (устройство) sdl->ClearQueuedAudio(устройство); // cuts off the sound in progress
        if (з.играть) {
            // The queue keeps a copy, so the image in з may go as soon as this returns.
            std::vector<Uint8> отсчёты;
            try {
                отсчёты = Перевести(з.образ);
            } catch (const std::bad_alloc&) {
                // an image too big to convert plays nothing, as the decoder refuses it
            }
            if (!отсчёты.empty()) {
                const bool открыли = !устройство;
                if (!устройство && !Открыть()) return false;
                sdl->QueueAudio(устройство, отсчёты.data(), static_cast<Uint32>(отсчёты.size()));
                if (открыли) {
                    std::lock_guard л(замок);
                    открытие = std::chrono::duration_cast<std::chrono::microseconds>(
                        Часы::now() - з.когда);
                }
            }
        }
        закрыть = Часы::now() + настройка.послеЗвука +
                  (устройство ? Звучания(sdl->GetQueuedAudioSize(устройство)) : Часы::duration{});
        return true;
    }

    // At закрыть: rests once the queue has drained, or sets when to look again.
    void Проверить() {
        const Uint32 осталось = устройство ? sdl->GetQueuedAudioSize(устройство) : 0;
        if (осталось == 0)
            Отдыхать();
        else
            закрыть = Часы::now() + Звучания(осталось) + настройка.послеЗвука;
    }

    void Работать() {
        {
            std::unique_lock л(замок);
            if (настройка.ждатьНачала)
                сигнал.wait_for(л, настройка.задержка, [&] { return начать || конец; });
        }
        bool есть = владелец && !конец && Запустить();
        {
            std::lock_guard л(замок);
            звучит = есть;
            готов = true;
        }
        сигнал.notify_all();
        for (;;) {
            Запрос з;
            {
                std::unique_lock л(замок);
                const auto есть_ли = [&] { return запрос.has_value() || конец; };
                if (подсистема)
                    сигнал.wait_until(л, закрыть, есть_ли);
                else
                    сигнал.wait(л, есть_ли);
                if (конец) break;
                if (!запрос) {
                    л.unlock();
                    Проверить();
                    continue;
                }
                з = std::move(*запрос);
                запрос.reset();
                занят = true;
            }
            if (есть && !Выполнить(з)) {
                есть = false;
                Отдыхать();
            }
            {
                std::lock_guard л(замок);
                занят = false;
                звучит = есть;
            }
            сигнал.notify_all();
        }
        // At the program's end the process takes the device with it: tearing SDL down would
        // only keep the player waiting for its threads.
        if (есть && настройка.убрать) Отдыхать();
    }

    void Поставить(Запрос з) {
        з.когда = Часы::now();
        {
            std::lock_guard л(замок);
            запрос = std::move(з);
        }
        сигнал.notify_all();
    }
};

std::string ПроигрывательSDL::БиблиотекаSDL() {
#ifdef _WIN32
    return "SDL2.dll";
#elif defined(__APPLE__)
    return "libSDL2-2.0.0.dylib";
#else
    return "libSDL2-2.0.so.0";
#endif
}

ПроигрывательSDL::ПроигрывательSDL() : ПроигрывательSDL(Настройка{БиблиотекаSDL()}) {}

ПроигрывательSDL::ПроигрывательSDL(Настройка настройка) : д_(std::make_shared<Данные>()) {
    д_->настройка = std::move(настройка);
    bool свободен = false;
    д_->владелец = микшерЗанят.compare_exchange_strong(свободен, true);
    // The thread holds the data too: the program's player may leave it running at the end.
    д_->поток = std::thread([д = д_] { д->Работать(); });
}

ПроигрывательSDL::~ПроигрывательSDL() {
    {
        std::lock_guard л(д_->замок);
        д_->конец = true;
    }
    д_->сигнал.notify_all();
    if (д_->настройка.убрать)
        д_->поток.join();
    else
        д_->поток.detach();
    // A player that leaves SDL's audio running keeps it to the end of the process.
    if (д_->владелец && д_->настройка.убрать) микшерЗанят = false;
}

void ПроигрывательSDL::Начать() {
    {
        std::lock_guard л(д_->замок);
        д_->начать = true;
    }
    д_->сигнал.notify_all();
}

void ПроигрывательSDL::Остановить() {
    д_->Поставить(Запрос{});
}

void ПроигрывательSDL::Играть(std::string_view образ) {
    // SDL reads memory through an int length; a bigger image is no sound of ours.
    if (образ.empty() || образ.size() > 0x7fffffffu) return;
    д_->Поставить(Запрос{true, std::string(образ), {}});
}

void ПроигрывательSDL::Дождаться() {
    std::unique_lock л(д_->замок);
    д_->сигнал.wait(л, [&] { return д_->готов && !д_->запрос && !д_->занят; });
}

bool ПроигрывательSDL::Звучит() {
    std::unique_lock л(д_->замок);
    д_->сигнал.wait(л, [&] { return д_->готов; });
    return д_->звучит;
}

bool ПроигрывательSDL::Загружена() {
    std::lock_guard л(д_->замок);
    return д_->загружена;
}

bool ПроигрывательSDL::УстройствоОткрыто() {
    std::lock_guard л(д_->замок);
    return д_->открыто;
}

int ПроигрывательSDL::Открытий() {
    std::lock_guard л(д_->замок);
    return д_->открытий;
}

std::chrono::microseconds ПроигрывательSDL::ПоследнееОткрытие() {
    std::lock_guard л(д_->замок);
    return д_->открытие;
}

std::unique_ptr<Проигрыватель> СоздатьПроигрыватель() {
    ПроигрывательSDL::Настройка настройка{ПроигрывательSDL::БиблиотекаSDL()};
    настройка.ждатьНачала = true;
    настройка.убрать = false;
    return std::make_unique<ПроигрывательSDL>(std::move(настройка));
}

} // namespace Звуковой
