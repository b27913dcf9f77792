# Run at every build (cmake -P): writes the version of what is built, the project's, and in a
# git checkout also the time (UTC) and the hash of its commit: 0.1.0+git20260101120000.1a2b3c4.
# Each later commit's package then has a newer version, so installing it replaces the old one.
# Files are rewritten only when the version changes, so nothing rebuilds without a new commit.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
        git -C ${SOURCE_DIR} log -1 --date=format-local:%Y%m%d%H%M%S --format=%cd.%h
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET RESULT_VARIABLE failed)
set(version ${BASE_VERSION})
if(failed EQUAL 0 AND commit MATCHES "^[0-9]+\\.[0-9a-f]+$")
    set(version "${BASE_VERSION}+git${commit}")
endif()
file(CONFIGURE OUTPUT ${OUTPUT_DIR}/build_version.h
    CONTENT "#pragma once\n#define UNARIO_BUILD_VERSION \"${version}\"\n")
file(CONFIGURE OUTPUT ${OUTPUT_DIR}/build_version.txt CONTENT "${version}")
