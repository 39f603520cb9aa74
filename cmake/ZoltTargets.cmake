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
    target_include_directories(${name} PRIVATE $<$<COMPILE_LANGUAGE:RC>:${rc_dir}>)
    # windres does not report the files a script pulls in.
    file(GLOB rc_inputs CONFIGURE_DEPENDS ${rc_dir}/*.manifest ${rc_dir}/*.ico)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${rc_inputs}")
endfunction()
