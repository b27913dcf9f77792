# unario_write_library_links(FILE): writes what docs/architecture.md's library table must show,
# for its test (docs/check_architecture.cmake), one line each:
#   folder FOLDER/                      every folder the top level adds
#   library NAME FOLDER/: LINK LINK...  every library of the project and what it links itself
# Called at the end of the top level, once every target exists. The tests', benchmarks' and fuzz
# targets' own libraries have no row, nor `unario_strict`, which carries the flags every target
# shares and no code, nor the objects qt_add_resources makes for a library's resources.
function(unario_write_library_links file)
    set(lines)
    get_property(folders DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
    set(top_folders)
    foreach(folder IN LISTS folders)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
        string(REGEX REPLACE "/.*" "" top ${relative})
        list(APPEND top_folders ${top}/)
    endforeach()
    list(REMOVE_DUPLICATES top_folders)
    foreach(top IN LISTS top_folders)
        list(APPEND lines "folder ${top}")
    endforeach()

    set(libraries)
    set(pending ${folders})
    list(REMOVE_ITEM pending ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/bench
        ${PROJECT_SOURCE_DIR}/fuzz)
    while(pending)
        list(POP_FRONT pending folder)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type MATCHES "_LIBRARY$" AND target MATCHES "^unario")
                list(APPEND libraries ${target})
            endif()
        endforeach()
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND pending ${subfolders})
    endwhile()

    foreach(library IN LISTS libraries)
        get_target_property(type ${library} TYPE)
        if(type STREQUAL OBJECT_LIBRARY AND library MATCHES "^(.+)_resources_[0-9]+$"
                AND CMAKE_MATCH_1 IN_LIST libraries)
            continue()
        endif()
        # An interface library's links are all it has; a built one's own are in LINK_LIBRARIES,
        # private ones too.
        if(type STREQUAL INTERFACE_LIBRARY)
            get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
        else()
            get_target_property(links ${library} LINK_LIBRARIES)
        endif()
        if(NOT links)
            set(links)
        endif()
        list(REMOVE_ITEM links unario_strict)
        get_target_property(source ${library} SOURCE_DIR)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source})
        list(JOIN links " " links)
        list(APPEND lines "library ${library} ${folder}/: ${links}")
    endforeach()

    list(JOIN lines "\n" content)
    file(CONFIGURE OUTPUT ${file} CONTENT "${content}\n" @ONLY)
endfunction()
