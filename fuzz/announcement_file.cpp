#include "announce/announcement_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const AnnouncementFileRead read = readAnnouncementFile(
        QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    // A refused file gives no entries to show.
    if (!read.ok() && !read.entries.empty())
        std::abort();
    return 0;
}
