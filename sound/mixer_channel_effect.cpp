/*
 * Mixes the sound into the channel's buffer and, when mix returns true, notes the sounding.
 */
#include "sound/mixer_channel_effect.h"

#include "sound/mixer_device.h"
#include "sound/streamed_sound.h"

void mixStreamedSound(int, void *stream, int length, void *sound)
{
    if (static_cast<StreamedSound *>(sound)->mix(static_cast<Uint8 *>(stream), length))
        MixerDevice::noteSounding();
}
