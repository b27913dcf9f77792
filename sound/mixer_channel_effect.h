#pragma once

#include <SDL_audio.h>

// What every mixer channel of ours shares: the format of the opened device, and the channel
// effect through which a StreamedSound replaces the silence the channel loops.
SDL_AudioSpec openedMixerDevice();
// A Mix_EffectFunc_t; `sound` is the channel's StreamedSound.
void mixStreamedSound(int channel, void *stream, int length, void *sound);
