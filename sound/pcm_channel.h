#pragma once

#include "sound/pcm_source.h"

#include <functional>
#include <future>
#include <memory>
#include <vector>

class MixerDevice;
class StreamedSound;

// A mixer channel of its own for sound made by the program rather than read from a file.
// It shares the audio device the sound player opened, or opens it when nobody has. The device
// is opened on a thread of its own, as another user of it may be opening it slowly meanwhile;
// the first use waits for it. The samples are made on the sound's own thread, so the caller
// never waits for them.
class PcmChannel
{
public:
    // Runs on the sound's thread; null plays as an immediate end.
    using Producer = std::function<std::unique_ptr<PcmSource>()>;

    PcmChannel();
    ~PcmChannel();
    PcmChannel(const PcmChannel &) = delete;
    PcmChannel &operator=(const PcmChannel &) = delete;

    // Waits for the device the first time.
    bool isReady() const { return m_ready.get(); }
    // Cuts off what was playing and plays what producer makes; false when nothing can play.
    bool play(Producer producer);
    void stop();
    bool isPlaying() const;

private:
    void forgetFinishedSounds();

    // Set by the thread that opens the device, with the channel.
    std::unique_ptr<MixerDevice> m_device;
    int m_number = -1;
    std::shared_future<bool> m_ready;
    std::unique_ptr<StreamedSound> m_sound;
    // Stopped sounds whose thread has yet to end; nobody waits for it.
    std::vector<std::unique_ptr<StreamedSound>> m_stopped;
};
