/*
 * Opens libzip at run time and fills a set of function pointers from it. A failed load still gives
 * an object, with the reason in m_problem, so that must be looked at before a pointer is called.
 */
#include "gtfs/libzip_functions.h"

#include <QCoreApplication>

#include <cstring>
#include <type_traits>

#include <dlfcn.h>

std::shared_ptr<const LibzipFunctions> LibzipFunctions::load(const char *library)
{
    if (std::strcmp(library, installedLibrary) != 0)
        return std::make_shared<const LibzipFunctions>(library);
    // Made once, on the first call, and held until the program ends. A failure is held as well: a
    // library installed later is not seen before a restart.
    static const std::shared_ptr<const LibzipFunctions> installed
        = std::make_shared<const LibzipFunctions>(installedLibrary);
    return installed;
}

LibzipFunctions::LibzipFunctions(const char *library)
    : m_library(dlopen(library, RTLD_NOW | RTLD_LOCAL))
{
    const QString name = QString::fromUtf8(library);
    if (!m_library) {
        m_problem = QCoreApplication::translate("GtfsFeed", "the zip library %1 is missing (install libzip4)").arg(name);
        return;
    }
    const char *missing = nullptr;
    // The search goes on after a miss, but only the first missing name is reported.
    const auto find = [this, &missing](const char *symbol, auto &function) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
            dlsym(m_library, symbol));
        if (!function && !missing)
            missing = symbol;
    };
    find("zip_open", open);
    find("zip_discard", discard);
    find("zip_fopen_index", fopenIndex);
    find("zip_fread", fread);
    find("zip_fclose", fclose);
    find("zip_name_locate", nameLocate);
    find("zip_stat_init", statInit);
    find("zip_stat_index", statIndex);
    find("zip_strerror", strerror);
    find("zip_file_strerror", fileStrerror);
    find("zip_error_init_with_code", errorInitWithCode);
    find("zip_error_strerror", errorStrerror);
    find("zip_error_fini", errorFini);
    if (missing)
        m_problem = QCoreApplication::translate("GtfsFeed", "the zip library %1 has no %2 (install libzip4)").arg(name, QString::fromUtf8(missing));
}

LibzipFunctions::~LibzipFunctions()
{
    // The function pointers lead into the library, so none may be called after this.
    if (m_library)
        dlclose(m_library);
}
