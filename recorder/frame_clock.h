#pragma once

#include <QtGlobal>

// The times of a video's frames, in whole microseconds from its start: frame k at k/fps seconds,
// rounded down, so that no rounding error adds up over a long ride.
class FrameClock {
public:
    explicit FrameClock(int fps)
        : m_fps(fps)
    {
    }

    int fps() const { return m_fps; }
    qint64 frameTime(qint64 frame) const { return frame * 1'000'000 / m_fps; }
    // The first frame that shows what happened at time: the one at or after it.
    qint64 firstFrameAt(qint64 microseconds) const { return (microseconds * m_fps + 999'999) / 1'000'000; }
    // Enough frames to show a video of this length: every frame that starts before its end.
    qint64 frameCount(qint64 microseconds) const { return firstFrameAt(microseconds); }

private:
    int m_fps;
};
