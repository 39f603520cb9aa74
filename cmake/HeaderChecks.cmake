# zolt_header_checks(<folder>...)
# The object library header_checks: every header of the folders compiled on
# its own, from a file that includes only that header. The dependency file
# that the compiler writes for it lists exactly what the header pulls in,
# which scripts/check-layers.sh judges; and a header that does not compile on
# its own fails the build.
function(zolt_header_checks)
    set(sources "")
    foreach(folder ${ARGN})
        file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        foreach(header ${headers})
            set(source ${CMAKE_BINARY_DIR}/header_checks/${header}.cpp)
            file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
            list(APPEND sources ${source})
        endforeach()
    endforeach()
    add_library(header_checks OBJECT ${sources})
    target_include_directories(header_checks PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
