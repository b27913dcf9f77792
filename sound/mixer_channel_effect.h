#pragma once

// The channel effect through which a StreamedSound replaces the silence its channel loops:
// a Mix_EffectFunc_t; `sound` is the channel's StreamedSound. While the sound lasts it keeps
// the device from resting.
void mixStreamedSound(int channel, void *stream, int length, void *sound);
