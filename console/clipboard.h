#pragma once

class QImage;

// The system clipboard, behind a seam so tests can read what was put on it.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void Clear() = 0;
    virtual void SetData(const QImage &picture) = 0;

protected:
    Clipboard() = default;
    Clipboard(const Clipboard &) = default;
    Clipboard &operator=(const Clipboard &) = default;
};
