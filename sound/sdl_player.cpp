// SDL2 behind the player interface: one worker thread loads the library and owns the device.
#include "sound/sdl_player.h"
#include "sound/wave_conversion.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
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
    MIRVAK_SDL(GetAudioDeviceStatus)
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

// The samples of a wave image as SDL decodes it (any of its wave forms: PCM of 8 to 32 bits,
// floats, ADPCM, µ-law), in −1 .. 1; nothing for an image it refuses.
Отсчёты Разобрать(const ФункцииSDL& sdl, std::string_view образ) {
    Отсчёты выход;
    SDL_RWops* память = sdl.RWFromConstMem(образ.data(), static_cast<int>(образ.size()));
    if (!память) return выход;
    SDL_AudioSpec волна{};
    Uint8* буфер = nullptr;
    Uint32 длина = 0;
    if (!sdl.LoadWAV_RW(память, 1, &волна, &буфер, &длина)) return выход; // 1 closes
    struct Освободить {
        const ФункцииSDL& sdl;
        Uint8* буфер;
        ~Освободить() { sdl.FreeWAV(буфер); }
    } освободить{sdl, буфер};
    const int бит = SDL_AUDIO_BITSIZE(волна.format);
    const int байт = бит / 8;
    if ((бит != 8 && бит != 16 && бит != 32) || волна.channels == 0 || волна.freq <= 0)
        return выход;
    const bool дробные = SDL_AUDIO_ISFLOAT(волна.format) != 0;
    const bool сЗнаком = SDL_AUDIO_ISSIGNED(волна.format) != 0;
    const bool старшийПервым = SDL_AUDIO_ISBIGENDIAN(волна.format) != 0;
    const std::size_t отсчётов = длина / static_cast<Uint32>(байт) / волна.channels * волна.channels;
    выход.данные.resize(отсчётов);
    const double масштаб = 1.0 / static_cast<double>(std::uint64_t{1} << (бит - 1));
    for (std::size_t i = 0; i < отсчётов; ++i) {
        const Uint8* b = буфер + i * static_cast<std::size_t>(байт);
        std::uint32_t v = 0;
        for (int k = 0; k < байт; ++k)
            v |= std::uint32_t{b[старшийПервым ? байт - 1 - k : k]} << (8 * k);
        double x;
        if (дробные) {
            float f;
            std::memcpy(&f, &v, sizeof f);
            x = std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
        } else if (сЗнаком) {
            const std::int64_t знак = std::int64_t{1} << (бит - 1);
            x = static_cast<double>((static_cast<std::int64_t>(v) ^ знак) - знак) * масштаб;
        } else {
            x = (static_cast<double>(v) - static_cast<double>(std::uint64_t{1} << (бит - 1))) *
                масштаб;
        }
        выход.данные[i] = static_cast<float>(x);
    }
    выход.частота = волна.freq;
    выход.каналов = волна.channels;
    return выход;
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
    int попыток = 0;
    std::chrono::microseconds открытие{0};
    std::thread поток;

    // The worker's own, never under the lock.
    ФункцииSDL* sdl = nullptr;
    bool подсистема = false; // SDL's audio part is running
    SDL_AudioDeviceID устройство = 0;
    SDL_AudioSpec вид{}; // the device's format: as asked, or the rate and channels it had last
    Часы::time_point закрыть{}; // when the running audio part is looked at again
    Часы::time_point следующаяПопытка{}; // no device before this, after one failed to open
    std::optional<Передискретизатор> передискретизатор; // the last pair of rates

    // Loads the library and tries SDL's audio once; false only without the library.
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
        if (Подсистема())
            закрыть = Часы::now() + настройка.послеЗвука;
        else
            следующаяПопытка = Часы::now() + настройка.повтор;
        return true;
    }

    // SDL's audio part runs only while the device may be wanted: some of its drivers keep a
    // thread of their own that wakes the machine many times a second (ALSA's looks for new
    // devices ten times a second). Started anew, it also looks for the drivers anew: a sound
    // server that has come back is found.
    bool Подсистема() {
        if (!подсистема) подсистема = sdl->InitSubSystem(SDL_INIT_AUDIO) == 0;
        {
            std::lock_guard л(замок);
            звучит = подсистема;
        }
        return подсистема;
    }

    // A sound server that went away (killed, restarted, a headset gone) leaves the device
    // stopped for good: SDL no longer takes its queue, which would never drain.
    bool Потеряно() const {
        return устройство && sdl->GetAudioDeviceStatus(устройство) == SDL_AUDIO_STOPPED;
    }

    // A device once more, unless the last attempt failed less than настройка.повтор ago: a
    // missing sound server costs a sound nothing, and one that comes back is heard again.
    bool Открыть() {
        if (Часы::now() < следующаяПопытка) return false;
        {
            std::lock_guard л(замок);
            ++попыток;
        }
        if (Подсистема()) {
            SDL_AudioSpec нужен{};
            нужен.freq = 44100;
            нужен.format = AUDIO_S16SYS;
            нужен.channels = 2;
            нужен.samples = 1024;
            SDL_AudioSpec дан{};
            // The device's own rate and channels: the sound is converted once, by us, whole;
            // SDL's converter in between would keep back the end of every sound.
            устройство = sdl->OpenAudioDevice(
                nullptr, 0, &нужен, &дан,
                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
            if (устройство != 0 && (дан.freq <= 0 || дан.channels == 0)) {
                sdl->CloseAudioDevice(устройство);
                устройство = 0;
            }
            if (устройство != 0) {
                // Left paused until the sound is queued (by Выполнить).
                вид = дан;
                вид.format = AUDIO_S16SYS;
                следующаяПопытка = {};
                std::lock_guard л(замок);
                открыто = true;
                ++открытий;
                return true;
            }
        }
        // The next attempt starts SDL's audio anew, so that it picks its driver again.
        Отдыхать();
        следующаяПопытка = Часы::now() + настройка.повтор;
        return false;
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

    // The decoded sound in the device's format.
    std::vector<std::int16_t> Перевести(const Отсчёты& звук) {
        if (!передискретизатор || передискретизатор->Из() != звук.частота ||
            передискретизатор->В() != вид.freq)
            передискретизатор.emplace(звук.частота, вид.freq);
        return ВЦелые16(Звуковой::Перевести(звук, вид.freq, вид.channels, &*передискретизатор));
    }

    // How long the queued samples take to play.
    Часы::duration Звучания(Uint32 байт) const {
        const auto вСекунду = static_cast<std::int64_t>(вид.freq) * вид.channels * 2;
        return std::chrono::microseconds(static_cast<std::int64_t>(байт) * 1'000'000 / вСекунду);
    }

    void Выполнить(const Запрос& з) {
        if (Потеряно()) Отдыхать();
        if (устройство) sdl->ClearQueuedAudio(устройство); // cuts off the sound in progress
        if (з.играть) {
            try {
                // Decoded first: an image that is no sound opens nothing.
                const Отсчёты звук = Разобрать(*sdl, з.образ);
                const bool открыли = !устройство;
                const bool можно = устройство || Часы::now() >= следующаяПопытка;
                // Converted before the device opens, for the format it had last (or was asked
                // for): an open device plays at once, and a buffer of silence goes out first
                // unless the sound is queued in the moment after it opens.
                const int частота = вид.freq, каналов = вид.channels;
                std::vector<std::int16_t> отсчёты;
                if (звук.Кадров() > 0 && можно) отсчёты = Перевести(звук);
                if (звук.Кадров() > 0 && можно && (устройство || Открыть())) {
                    if (вид.freq != частота || вид.channels != каналов) отсчёты = Перевести(звук);
                    // The queue keeps a copy, so the image in з may go as soon as this returns.
                    sdl->QueueAudio(устройство, отсчёты.data(),
                                    static_cast<Uint32>(отсчёты.size() * sizeof(std::int16_t)));
                    if (открыли) {
                        sdl->PauseAudioDevice(устройство, 0);
                        std::lock_guard л(замок);
                        открытие = std::chrono::duration_cast<std::chrono::microseconds>(
                            Часы::now() - з.когда);
                    }
                }
            } catch (const std::bad_alloc&) {
                // an image too big to convert plays nothing, as the decoder refuses it
            }
        }
        закрыть = Часы::now() + настройка.послеЗвука +
                  (устройство ? Звучания(sdl->GetQueuedAudioSize(устройство)) : Часы::duration{});
    }

    // At закрыть: rests once the queue has drained (or the device is lost), or sets when to
    // look again.
    void Проверить() {
        const Uint32 осталось = устройство ? sdl->GetQueuedAudioSize(устройство) : 0;
        if (осталось == 0 || Потеряно())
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
        // Without the library, or without the mixer, nothing is ever tried; without a device
        // now, one is tried again at a later sound.
        const bool есть = владелец && !конец && Запустить();
        {
            std::lock_guard л(замок);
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
            if (есть) Выполнить(з);
            {
                std::lock_guard л(замок);
                занят = false;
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

int ПроигрывательSDL::Попыток() {
    std::lock_guard л(д_->замок);
    return д_->попыток;
}

std::vector<std::int16_t> ПроигрывательSDL::ПеревестиОбраз(std::string_view образ, int частота,
                                                          int каналов) {
    const ФункцииSDL* sdl = ЗагрузитьSDL(БиблиотекаSDL());
    if (!sdl || образ.size() > 0x7fffffffu) return {};
    return ВЦелые16(Перевести(Разобрать(*sdl, образ), частота, каналов));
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
