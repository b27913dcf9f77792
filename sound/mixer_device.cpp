#include "sound/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "sound/resting_device.h"

#include <atomic>
#include <mutex>

#include <dlfcn.h>

namespace {

// A burst of steps plays as one sound, without reopening the device for each.
constexpr auto Linger = std::chrono::milliseconds(1500);

// SDL's audio subsystem and SDL_mixer keep the device and its channel list in process-wide
// state that nothing in them guards, and the sound player and the speech channel open theirs
// on threads of their own: unguarded, two opens at once leave two devices or join one thread
// twice. Once open, the device's own thread opens and closes it (see RestingDevice).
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

// Since a clock's start, so that an atomic holds it.
std::atomic<RestingDevice::Clock::rep> lastSounded{0};

// Reopens the device as its first user opened it, on the driver SDL's audio subsystem keeps.
class SdlDriver final : public RestingDevice::Driver
{
public:
    explicit SdlDriver(const SDL_AudioSpec &format)
        : m_format(format)
    {
    }

    bool open() override { return Mix_OpenAudio(m_format.freq, m_format.format, m_format.channels, 1024) == 0; }
    void haltAll() override { Mix_HaltChannel(-1); }
    void close() override { Mix_CloseAudio(); }
    RestingDevice::Clock::time_point lastSounded() const override
    {
        return RestingDevice::Clock::time_point(RestingDevice::Clock::duration(::lastSounded.load()));
    }

private:
    const SDL_AudioSpec m_format;
};

} // namespace

struct SharedMixerDevice
{
    SharedMixerDevice(const SDL_AudioSpec &format, QByteArray driver)
        : format(format)
        , driver(std::move(driver))
        , channels(Mix_AllocateChannels(-1))
        , sdl(format)
        , rest(sdl, Linger)
    {
    }

    const SDL_AudioSpec format;
    // The one that opened, SDL's silent one when the asked one did not.
    const QByteArray driver;
    int users = 1;
    // Handed out so far; SDL_mixer forgets them when the device closes.
    std::atomic_int channels;
    SdlDriver sdl;
    RestingDevice rest;
};

namespace {

// With the lock held.
std::unique_ptr<SharedMixerDevice> &sharedDevice()
{
    static std::unique_ptr<SharedMixerDevice> device;
    return device;
}

} // namespace

std::unique_ptr<MixerDevice> MixerDevice::open(const QByteArray &driver)
{
    const std::lock_guard lock(deviceLock());
    std::unique_ptr<SharedMixerDevice> &shared = sharedDevice();
    if (shared) {
        ++shared->users;
        return std::unique_ptr<MixerDevice>(new MixerDevice(*shared, driver));
    }
    keepAlsaQuiet();
    // No sound device here: keep the sounds working, silently.
    if (!openOn(driver) && !openOn(QByteArrayLiteral("dummy")))
        return nullptr;
    shared = std::make_unique<SharedMixerDevice>(openedFormat(), QByteArray(SDL_GetCurrentAudioDriver()));
    return std::unique_ptr<MixerDevice>(new MixerDevice(*shared, driver));
}

MixerDevice::MixerDevice(SharedMixerDevice &shared, const QByteArray &askedDriver)
    : m_shared(shared)
    , m_format(shared.format)
    , m_silence(4096, shared.format.silence)
    // Also when an earlier user fell back to it: this one joined that device.
    , m_withoutSoundDevice(askedDriver != "dummy" && shared.driver == "dummy")
{
    m_silentChunk.abuf = m_silence.data();
    m_silentChunk.alen = static_cast<Uint32>(m_silence.size());
    m_silentChunk.volume = MIX_MAX_VOLUME;
}

MixerDevice::~MixerDevice()
{
    const std::lock_guard lock(deviceLock());
    if (--m_shared.users > 0)
        return;
    // Closes the device if it is open.
    sharedDevice().reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerDevice::addChannel()
{
    return m_shared.channels++;
}

void MixerDevice::start(int channel, std::function<void()> play)
{
    m_shared.rest.start(channel, [&shared = m_shared, channel, play = std::move(play)] {
        if (Mix_AllocateChannels(-1) <= channel)
            Mix_AllocateChannels(shared.channels);
        play();
    });
}

void MixerDevice::halt(int channel)
{
    m_shared.rest.halt(channel, [channel] { Mix_HaltChannel(channel); });
}

bool MixerDevice::isPlaying(int channel) const
{
    const RestingDevice &rest = m_shared.rest;
    return rest.isWaitingToStart(channel) || rest.askOpen([channel] { return Mix_Playing(channel) != 0; });
}

bool MixerDevice::isAwake()
{
    const std::lock_guard lock(deviceLock());
    return sharedDevice() && sharedDevice()->rest.isOpen();
}

void MixerDevice::noteSounding()
{
    lastSounded.store(RestingDevice::Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
}
