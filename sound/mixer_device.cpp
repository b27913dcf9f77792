#include "sound/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <mutex>

#include <dlfcn.h>

namespace {

// SDL's audio subsystem and SDL_mixer keep the device and its channel list in process-wide
// state that nothing in them guards, and the sound player and the speech channel open theirs
// on threads of their own: unguarded, two opens at once leave two devices or join one thread
// twice, and a channel added meanwhile moves the list another thread is reading.
std::mutex &deviceLock()
{
    static std::mutex lock;
    return lock;
}

void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

// Without a sound card ALSA writes a block of lines on standard error for each device SDL
// tries; the program says in one line of its own that nothing is heard. SDL links ALSA, so
// it is loaded when there is one.
void keepAlsaQuiet()
{
    void *alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa)
        return;
    using ErrorHandler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    if (const auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(&ignoreAlsaError);
    dlclose(alsa);
}

// With the lock held.
bool openOn(const QByteArray &driver)
{
    // A hint rather than the environment, which other threads read meanwhile; an empty one
    // leaves the choice to SDL.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.constData(), SDL_HINT_OVERRIDE);
    const bool initialized = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialized)
        return false;
    int frequency = MIX_DEFAULT_FREQUENCY;
    Uint16 format = MIX_DEFAULT_FORMAT;
    int channels = 2;
    // Asking for the format already open only counts one more user of the device.
    Mix_QuerySpec(&frequency, &format, &channels);
    if (Mix_OpenAudio(frequency, format, channels, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// With the lock held and the device open.
SDL_AudioSpec openedFormat()
{
    SDL_AudioSpec device{};
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&device.freq, &format, &channels);
    device.format = format;
    device.channels = static_cast<Uint8>(channels);
    device.silence = SDL_AUDIO_ISSIGNED(format) ? 0 : 0x80;
    return device;
}

} // namespace

std::unique_ptr<MixerDevice> MixerDevice::open(const QByteArray &driver)
{
    const std::lock_guard lock(deviceLock());
    keepAlsaQuiet();
    // No sound device here: keep the sounds working, silently.
    if (!openOn(driver) && !openOn(QByteArrayLiteral("dummy")))
        return nullptr;
    // Also when an earlier user fell back to it: this one joined that device.
    const char *opened = SDL_GetCurrentAudioDriver();
    const bool silent = driver != "dummy" && opened && std::strcmp(opened, "dummy") == 0;
    const SDL_AudioSpec format = openedFormat();
    std::vector<unsigned char> silence(4096, format.silence);
    Mix_Chunk *silentChunk = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
    if (!silentChunk) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerDevice>(new MixerDevice(format, std::move(silence), silentChunk, silent));
}

MixerDevice::MixerDevice(const SDL_AudioSpec &format, std::vector<unsigned char> silence,
                         Mix_Chunk *silentChunk, bool withoutSoundDevice)
    : m_format(format)
    , m_silence(std::move(silence))
    , m_silentChunk(silentChunk)
    , m_withoutSoundDevice(withoutSoundDevice)
{
}

MixerDevice::~MixerDevice()
{
    const std::lock_guard lock(deviceLock());
    Mix_FreeChunk(m_silentChunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerDevice::addChannel()
{
    const std::lock_guard lock(deviceLock());
    const int number = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(number + 1);
    return number;
}

bool MixerDevice::isPlaying(int channel) const
{
    const std::lock_guard lock(deviceLock());
    return Mix_Playing(channel) != 0;
}
