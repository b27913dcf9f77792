#pragma once

#include <QString>

#include <memory>

#include <zip.h>

// libzip's functions, found in the library when the first zip feed is read rather than linked,
// so that a program that reads no zip does not load it and the libraries it needs at start.
class LibzipFunctions
{
public:
    static constexpr const char *installedLibrary = "libzip.so.4";

    // The functions of the library by that name, loaded at the first call for each program
    // when it is the installed one, afresh otherwise.
    static std::shared_ptr<const LibzipFunctions> load(const char *library);

    explicit LibzipFunctions(const char *library);
    ~LibzipFunctions();
    LibzipFunctions(const LibzipFunctions &) = delete;
    LibzipFunctions &operator=(const LibzipFunctions &) = delete;

    // Empty when every function was found, otherwise why the library cannot be used ("the zip
    // library libzip.so.4 is missing (install libzip4)"); none of the functions may then be
    // called.
    const QString &problem() const { return m_problem; }

    decltype(&::zip_open) open = nullptr;
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_fopen_index) fopenIndex = nullptr;
    decltype(&::zip_fread) fread = nullptr;
    decltype(&::zip_fclose) fclose = nullptr;
    decltype(&::zip_name_locate) nameLocate = nullptr;
    decltype(&::zip_stat_init) statInit = nullptr;
    decltype(&::zip_stat_index) statIndex = nullptr;
    decltype(&::zip_strerror) strerror = nullptr;
    decltype(&::zip_file_strerror) fileStrerror = nullptr;
    decltype(&::zip_error_init_with_code) errorInitWithCode = nullptr;
    decltype(&::zip_error_strerror) errorStrerror = nullptr;
    decltype(&::zip_error_fini) errorFini = nullptr;

private:
    void *m_library = nullptr;
    QString m_problem;
};
