# cmake -DLUPDATE=... -DSOURCES=FILE.lst -DOPTIONS=... -DCATALOGUE=FILE.ts -DCOPY=FILE.ts -P check_translations.cmake
# Fails with the messages that have no translation, new in the sources or left unfinished.
file(COPY_FILE ${CATALOGUE} ${COPY})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} -silent @${SOURCES} -ts ${COPY}
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "lupdate failed: ${output}")
endif()
file(READ ${COPY} catalogue)
string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\"" unfinished "${catalogue}")
string(REGEX MATCHALL "<translation>\\s*</translation>" empty "${catalogue}")
list(LENGTH unfinished unfinished_count)
list(LENGTH empty empty_count)
if(unfinished_count OR empty_count)
    string(REPLACE ";" "\n" unfinished "${unfinished}")
    message(FATAL_ERROR "${unfinished_count} messages without a translation in ${CATALOGUE}, "
        "${empty_count} empty (cmake --build build --target update_translations, then translate them):\n${unfinished}")
endif()
