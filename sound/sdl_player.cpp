// SDL2 behind the player interface: one worker thread owns the device and its queue.
#include "sound/sdl_player.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#ifdef __linux__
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

// SDL's audio is process-wide: the first live player owns it.
std::atomic<bool> микшерЗанят{false};

struct Запрос {
    bool играть = false;
    std::string образ; // a copy: the caller may replace its buffer once we return
};

} // namespace

struct ПроигрывательSDL::Данные {
    std::mutex замок;
    std::condition_variable сигнал;
    std::optional<Запрос> запрос; // the latest request not yet carried out
    bool готов = false;           // the device has been tried
    bool занят = false;           // a request is being carried out
    bool конец = false;
    bool звучит = false;
    bool владелец = false;
    SDL_AudioDeviceID устройство = 0; // touched by the worker only
    SDL_AudioSpec вид{};              // the device's format
    std::thread поток;

    bool Открыть() {
        // Qt owns the signals: without this hint SDL would catch SIGINT and SIGTERM and
        // turn them into quit events that no one reads, and the game could not be stopped.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ЗаглушитьALSA();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec нужен{};
        нужен.freq = 44100;
        нужен.format = AUDIO_S16SYS;
        нужен.channels = 2;
        нужен.samples = 1024;
        // No changes allowed: SDL converts to this format if the hardware wants another.
        устройство = SDL_OpenAudioDevice(nullptr, 0, &нужен, &вид, 0);
        if (устройство == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(устройство, 0); // an empty queue plays silence
        return true;
    }

    void Закрыть() {
        SDL_ClearQueuedAudio(устройство);
        SDL_CloseAudioDevice(устройство);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The wave image in the device's format; empty for an image SDL refuses.
    std::vector<Uint8> Перевести(const std::string& образ) {
        std::vector<Uint8> выход;
        SDL_RWops* память = SDL_RWFromConstMem(образ.data(), static_cast<int>(образ.size()));
        if (!память) return выход;
        SDL_AudioSpec волна{};
        Uint8* отсчёты = nullptr;
        Uint32 длина = 0;
        if (!SDL_LoadWAV_RW(память, 1, &волна, &отсчёты, &длина)) return выход; // 1 closes
        if (SDL_AudioStream* перевод = SDL_NewAudioStream(волна.format, волна.channels, волна.freq,
                                                          вид.format, вид.channels, вид.freq)) {
            if (SDL_AudioStreamPut(перевод, отсчёты, static_cast<int>(длина)) == 0 &&
                SDL_AudioStreamFlush(перевод) == 0) {
                выход.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(перевод)));
                const int взято =
                    SDL_AudioStreamGet(перевод, выход.data(), static_cast<int>(выход.size()));
                выход.resize(static_cast<std::size_t>(std::max(взято, 0)));
            }
            SDL_FreeAudioStream(перевод);
        }
        SDL_FreeWAV(отсчёты);
        return выход;
    }

    void Выполнить(const Запрос& з) {
        SDL_ClearQueuedAudio(устройство); // cuts off the sound in progress
        if (!з.играть) return;
        // The queue keeps a copy, so the image in з may go as soon as this returns.
        std::vector<Uint8> отсчёты;
        try {
            отсчёты = Перевести(з.образ);
        } catch (const std::bad_alloc&) {
            return; // an image too big to convert plays nothing, as the decoder refuses it
        }
        if (!отсчёты.empty())
            SDL_QueueAudio(устройство, отсчёты.data(), static_cast<Uint32>(отсчёты.size()));
    }

    void Работать() {
        const bool открыт = владелец && Открыть();
        {
            std::lock_guard з(замок);
            звучит = открыт;
            готов = true;
        }
        сигнал.notify_all();
        for (;;) {
            Запрос з;
            {
                std::unique_lock л(замок);
                сигнал.wait(л, [&] { return запрос.has_value() || конец; });
                if (конец) break;
                з = std::move(*запрос);
                запрос.reset();
                занят = true;
            }
            if (открыт) Выполнить(з);
            {
                std::lock_guard л(замок);
                занят = false;
            }
            сигнал.notify_all();
        }
        if (открыт) Закрыть();
    }

    void Поставить(Запрос з) {
        {
            std::lock_guard л(замок);
            запрос = std::move(з);
        }
        сигнал.notify_all();
    }
};

ПроигрывательSDL::ПроигрывательSDL() : д_(std::make_unique<Данные>()) {
    bool свободен = false;
    д_->владелец = микшерЗанят.compare_exchange_strong(свободен, true);
    д_->поток = std::thread([д = д_.get()] { д->Работать(); });
}

ПроигрывательSDL::~ПроигрывательSDL() {
    {
        std::lock_guard л(д_->замок);
        д_->конец = true;
    }
    д_->сигнал.notify_all();
    д_->поток.join();
    if (д_->владелец) микшерЗанят = false;
}

void ПроигрывательSDL::Остановить() {
    д_->Поставить(Запрос{});
}

void ПроигрывательSDL::Играть(std::string_view образ) {
    // SDL reads memory through an int length; a bigger image is no sound of ours.
    if (образ.empty() || образ.size() > 0x7fffffffu) return;
    д_->Поставить(Запрос{true, std::string(образ)});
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

std::unique_ptr<Проигрыватель> СоздатьПроигрыватель() {
    return std::make_unique<ПроигрывательSDL>();
}

} // namespace Звуковой
