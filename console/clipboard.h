#pragma once

class QImage;

// The system clipboard, behind a seam so tests can read what was put on it.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void clear() = 0;
    virtual void setImage(const QImage &picture) = 0;

protected:
    Clipboard() = default;
    Clipboard(const Clipboard &) = default;
    Clipboard &operator=(const Clipboard &) = default;
};
