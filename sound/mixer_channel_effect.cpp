/*
 * Forwards the channel's buffer to the StreamedSound registered as effect data.
 */
#include "sound/mixer_channel_effect.h"

#include "sound/streamed_sound.h"

#include <SDL_mixer.h>

void mixStreamedSound(int, void *stream, int length, void *sound)
{
    static_cast<StreamedSound *>(sound)->mix(static_cast<Uint8 *>(stream), length);
}
