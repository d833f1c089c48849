// SDL2_mixer behind the player interface: one worker thread owns the device and the chunk.
#include "sound/sdl_player.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#ifdef __linux__
#include <dlfcn.h>
#endif

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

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

// SDL's audio and the mixer are process-wide: the first live player owns them.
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
    Mix_Chunk* звук = nullptr; // the chunk last played; touched by the worker only
    std::thread поток;

    bool Открыть() {
        // Qt owns the signals: without this hint SDL would catch SIGINT and SIGTERM and
        // turn them into quit events that no one reads, and the game could not be stopped.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ЗаглушитьALSA();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(1);
        return true;
    }

    void Закрыть() {
        Mix_HaltChannel(-1);
        Освободить();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Only after a halt: the mixer must not be reading the chunk we free.
    void Освободить() {
        if (звук) Mix_FreeChunk(звук);
        звук = nullptr;
    }

    void Выполнить(const Запрос& з) {
        Mix_HaltChannel(-1);
        Освободить();
        if (!з.играть) return;
        SDL_RWops* память = SDL_RWFromConstMem(з.образ.data(), static_cast<int>(з.образ.size()));
        if (!память) return;
        // Decodes into a buffer of the mixer's own (the 1 closes the stream), so the copy
        // in з may go as soon as this returns. A refused image gives null: nothing plays.
        звук = Mix_LoadWAV_RW(память, 1);
        if (звук) Mix_PlayChannel(0, звук, 0);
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
