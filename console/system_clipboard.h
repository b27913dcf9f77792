#pragma once

#include "console/clipboard.h"

// The application's clipboard.
class SystemClipboard final : public Clipboard
{
public:
    void Clear() override;
    void SetData(const QImage &picture) override;
};
