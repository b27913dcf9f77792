/*
 * Reads just enough of an ELF file to tell whether it can be mapped, and takes the text of one
 * named section from it. The constructor does all the work through read(), so fault() and stamp()
 * only hand back what was kept. Every offset and size taken from the file goes through inside()
 * before the bytes it names are read, and the stamp is stored only after the last check that can
 * fail.
 */
#include "engines/elf_module_file.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far beyond what a module's names of sections or its stamp take.
constexpr quint64 MaxNamesBytes = 1024 * 1024;
// A longer stamp section is read only up to this many bytes, not refused.
constexpr quint64 MaxStampBytes = 256;

// ElfW() picks the structures of this program's pointer size, so a file of the other class or byte
// order would be misread by everything after the identification bytes.
constexpr unsigned char NativeClass = sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char NativeData = __BYTE_ORDER == __LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;

// Whether count bytes from offset lie within the first size bytes.
bool inside(quint64 offset, quint64 count, quint64 size)
{
    // Subtracting after the first test cannot wrap, where offset + count could. With size 100 and
    // offset 90, a count of 10 passes and 20 fails; an offset of 100 passes only with a count of
    // 0.
    return offset <= size && count <= size - offset;
}

class ReadOnlyFile
{
public:
    // Not blocking, so that a FIFO in the module's place is refused rather than waited on.
    explicit ReadOnlyFile(const QString &path)
        : m_descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
        , m_openError(m_descriptor < 0 ? errno : 0)
    {
    }
    ~ReadOnlyFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // A copy would close the same descriptor a second time.
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    int descriptor() const { return m_descriptor; }
    int openError() const { return m_openError; }

    // Exactly count bytes from offset into target.
    bool readAt(void *target, quint64 count, quint64 offset) const
    {
        auto *bytes = static_cast<char *>(target);
        // pread may give fewer bytes than asked for, so the loop goes on from where it stopped. A
        // signal's interruption is retried; an error or the end of the file (0) fails the whole
        // read. A count of 0 succeeds without touching target, which may then be null, as with an
        // empty vector's data().
        while (count > 0) {
            const ssize_t got = ::pread(m_descriptor, bytes, count, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            bytes += got;
            count -= static_cast<quint64>(got);
            offset += static_cast<quint64>(got);
        }
        return true;
    }

private:
    // Declared before m_openError, whose initializer tests it; members are initialized in this
    // order.
    int m_descriptor;
    // Kept from the moment of opening, since later calls may overwrite errno.
    int m_openError;
};

QString cutShort(quint64 size, const char *what, quint64 end)
{
    return QCoreApplication::translate("EngineModule", "cut short: %1 bytes, and its %2 reach byte %3")
        .arg(size)
        .arg(QLatin1StringView(what))
        .arg(end);
}

} // namespace

ElfModuleFile::ElfModuleFile(const QString &path, const QByteArray &stampSection)
{
    m_fault = read(path, stampSection);
}

const QString &ElfModuleFile::fault() const
{
    return m_fault;
}

const QByteArray &ElfModuleFile::stamp() const
{
    return m_stamp;
}

QString ElfModuleFile::read(const QString &path, const QByteArray &stampSection)
{
    const ReadOnlyFile file(path);
    if (file.descriptor() < 0)
        return QCoreApplication::translate("EngineModule", "cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(file.openError())));
    struct stat status = {};
    // Asked of the open descriptor, not the path, so the answer holds for the very file that is
    // read below.
    if (::fstat(file.descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
        return QCoreApplication::translate("EngineModule", "not a file");
    const auto size = static_cast<quint64>(status.st_size);

    ElfW(Ehdr) header = {};
    // The identification bytes and e_type lie at the same offsets in 32-bit and 64-bit headers, so
    // they can be judged before the class is known to match.
    if (!inside(0, sizeof header, size) || !file.readAt(&header, sizeof header, 0)
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_type != ET_DYN)
        return QCoreApplication::translate("EngineModule", "not a shared object");
    // The header tables are read straight into arrays of these structures, so the entry sizes the
    // file states must equal theirs.
    if (header.e_ident[EI_CLASS] != NativeClass || header.e_ident[EI_DATA] != NativeData
        || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_shentsize != sizeof(ElfW(Shdr)))
        return QCoreApplication::translate("EngineModule", "not a shared object of this machine");

    const quint64 programHeadersBytes = quint64{header.e_phnum} * sizeof(ElfW(Phdr));
    if (!inside(header.e_phoff, programHeadersBytes, size))
        return cutShort(size, "program headers", header.e_phoff + programHeadersBytes);
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!file.readAt(segments.data(), programHeadersBytes, header.e_phoff))
        return QCoreApplication::translate("EngineModule", "cannot be read");
    for (const ElfW(Phdr) &segment : segments) {
        // p_filesz counts the bytes taken from the file. p_memsz may rightly be larger, the rest
        // being zero-filled memory, so it is not tested against the file's size.
        if (segment.p_type == PT_LOAD && !inside(segment.p_offset, segment.p_filesz, size))
            return cutShort(size, "segments", segment.p_offset + segment.p_filesz);
    }

    // From 65280 sections on, the counts stand in the first section header; no module has as many.
    if (header.e_shnum == 0 || header.e_shstrndx == SHN_UNDEF || header.e_shstrndx >= header.e_shnum)
        return QCoreApplication::translate("EngineModule", "has no names of sections");
    const quint64 sectionHeadersBytes = quint64{header.e_shnum} * sizeof(ElfW(Shdr));
    if (!inside(header.e_shoff, sectionHeadersBytes, size))
        return cutShort(size, "section headers", header.e_shoff + sectionHeadersBytes);
    std::vector<ElfW(Shdr)> sections(header.e_shnum);
    if (!file.readAt(sections.data(), sectionHeadersBytes, header.e_shoff))
        return QCoreApplication::translate("EngineModule", "cannot be read");

    // The index was checked against e_shnum above, and sections holds exactly that many entries.
    const ElfW(Shdr) &namesSection = sections.at(header.e_shstrndx);
    // Tested before the buffer is allocated, so that a damaged size cannot ask for a huge one.
    if (namesSection.sh_size > MaxNamesBytes)
        return QCoreApplication::translate("EngineModule", "has no names of sections");
    if (!inside(namesSection.sh_offset, namesSection.sh_size, size))
        return cutShort(size, "names of sections", namesSection.sh_offset + namesSection.sh_size);
    // One NUL more than the table holds ends a last name that has none.
    QByteArray names(static_cast<qsizetype>(namesSection.sh_size) + 1, '\0');
    if (!file.readAt(names.data(), namesSection.sh_size, namesSection.sh_offset))
        return QCoreApplication::translate("EngineModule", "cannot be read");
    for (const ElfW(Shdr) &section : sections) {
        // A name offset outside the table would point past the buffer. Such a section is passed
        // over, not taken as a fault.
        if (section.sh_name >= namesSection.sh_size)
            continue;
        const QByteArrayView name(names.constData() + section.sh_name);
        // A section without bits takes no room in the file, so its offset and size describe
        // nothing that could be read.
        if (name != stampSection || section.sh_type == SHT_NOBITS)
            continue;
        const quint64 count = std::min<quint64>(section.sh_size, MaxStampBytes);
        if (!inside(section.sh_offset, count, size))
            return cutShort(size, "sections", section.sh_offset + count);
        QByteArray stamp(static_cast<qsizetype>(count), '\0');
        if (!file.readAt(stamp.data(), count, section.sh_offset))
            return QCoreApplication::translate("EngineModule", "cannot be read");
        // The text ends at its first NUL: the bytes "1.2", NUL, NUL give "1.2". Without a NUL all
        // the bytes read are the stamp.
        const qsizetype end = stamp.indexOf('\0');
        m_stamp = end < 0 ? stamp : stamp.first(end);
        break;
    }
    // No fault, even when no section had the wanted name; the stamp is then empty, and the caller
    // decides what that means.
    return {};
}
