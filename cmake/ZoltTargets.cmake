# Helpers shared by the folders' CMakeLists.txt.

# zolt_folder_library(<name> [<linked library>...])
# A static library of every *.cpp in the calling folder except main.cpp. While a
# folder has no sources yet it is an interface library, so that targets linking
# it still build. The glob re-runs at build time, so new files need no CMake edit.
function(zolt_folder_library name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
    if(ARGN)
        target_link_libraries(${name} ${scope} ${ARGN})
    endif()
endfunction()

# zolt_program(<exe name> <library> <resource script>)
# The Windows program made of the calling folder's main.cpp, its library and
# its resources. Nothing is made until main.cpp exists.
function(zolt_program name library rc)
    set(main ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    if(NOT EXISTS ${main})
        return()
    endif()
    set(rc ${CMAKE_CURRENT_SOURCE_DIR}/${rc})
    get_filename_component(rc_dir ${rc} DIRECTORY)
    add_executable(${name} WIN32 ${main} ${rc})
    target_link_libraries(${name} PRIVATE ${library})
    target_link_options(${name} PRIVATE -municode)
    # What users download carries no symbols, and none of the sections that
    # nothing refers to: each object's compiler banner and the copies of the
    # type descriptions that every object keeps (the size limit is 600 KB).
    target_link_options(${name} PRIVATE "$<$<CONFIG:Release>:-s;-Wl,--gc-sections>")
    # The text tables of every folder are included from the repository's root.
    target_include_directories(${name} PRIVATE $<$<COMPILE_LANGUAGE:RC>:${rc_dir};${PROJECT_SOURCE_DIR}>)
    file(GLOB rc_inputs CONFIGURE_DEPENDS ${rc_dir}/*.manifest ${rc_dir}/*.ico)
    zolt_resource_depends(${rc} ${rc_inputs})
endfunction()

# zolt_resource_depends(<resource script> [<file>...])
# windres does not report the files a script pulls in: the script is built
# again when one of the given files or of the text tables changes.
function(zolt_resource_depends rc)
    file(GLOB text_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/*/res/texts.rc ${PROJECT_SOURCE_DIR}/*/res/text_ids.h)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${ARGN};${text_tables}")
endfunction()

# zolt_delay_loaded_library(<name> <def file>)
# The target <name>_delayed: an import library of the DLL and functions that
# the .def file lists (32-bit names with their @<stack size>), through which
# the DLL is loaded at the first call of one of them instead of with the
# program. Link it in place of <name>.
function(zolt_delay_loaded_library name def)
    set(def ${CMAKE_CURRENT_SOURCE_DIR}/${def})
    set(library ${CMAKE_CURRENT_BINARY_DIR}/lib${name}_delayed.a)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
    file(STRINGS ${def} functions REGEX "^[A-Za-z_][A-Za-z0-9_]*@[0-9]+$")
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        # 64-bit names carry no stack size.
        file(READ ${def} text)
        string(REGEX REPLACE "@[0-9]+" "" text "${text}")
        set(used_def ${CMAKE_CURRENT_BINARY_DIR}/${name}_delayed.def)
        file(WRITE ${used_def} "${text}")
        list(TRANSFORM functions REPLACE "@[0-9]+$" "")
        set(kill_at "")
    else()
        set(used_def ${def})
        set(kill_at --kill-at)
        # 32-bit C names start with an underscore.
        list(TRANSFORM functions PREPEND _)
    endif()
    add_custom_command(OUTPUT ${library}
        COMMAND ${CMAKE_DLLTOOL} ${kill_at} --input-def ${used_def} --output-delaylib ${library}
        DEPENDS ${used_def} VERBATIM)
    add_custom_target(${name}_delayed_import DEPENDS ${library})
    add_library(${name}_delayed INTERFACE)
    target_link_libraries(${name}_delayed INTERFACE ${library})
    add_dependencies(${name}_delayed ${name}_delayed_import)
    # The headers declare the functions dllimport, so the code calls through
    # their slots and never names the stubs that fill the slots at first; 32-bit
    # ld then drops the stubs and leaves every slot 0. Naming each stub keeps it.
    list(TRANSFORM functions PREPEND "LINKER:--undefined=")
    target_link_options(${name}_delayed INTERFACE ${functions})
endfunction()
