#include "sound/mixer_channel_effect.h"

#include "sound/streamed_sound.h"

#include <SDL_mixer.h>

SDL_AudioSpec openedMixerDevice()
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

void mixStreamedSound(int, void *stream, int length, void *sound)
{
    static_cast<StreamedSound *>(sound)->mix(static_cast<Uint8 *>(stream), length);
}
