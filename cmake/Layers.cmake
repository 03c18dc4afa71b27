# A layer is a static library made of every source under one folder.
#
# src/ itself is on no include path. Each layer publishes a link to its own folder instead, so a header is
# found only by the layers that depend on it, and an include against the layering fails to compile.

function(blockmerge_sources out folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# blockmerge_layer(<target> <root> <folder under root> [USES <layers>...] [PRIVATE <libraries>...]
#                  [PRECOMPILE <headers>...])
# A layer that precompiles no headers of its own shares those of the layer below it.
function(blockmerge_layer target root folder)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE;PRECOMPILE" ${ARGN})
    blockmerge_sources(sources "${root}/${folder}")

    set(published "${PROJECT_BINARY_DIR}/layers/${target}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${published}/${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${root}/${folder}" "${published}/${folder}" SYMBOLIC)

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${published}")
    target_link_libraries(${target} PUBLIC common ${ARG_USES} PRIVATE ${ARG_PRIVATE})

    # Compiling a folder as one unit makes a clean build about three times as fast. The price: file-private
    # names must differ within a folder. The debug preset compiles file by file.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${BLOCKMERGE_UNITY} UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH group)
        cmake_path(GET group FILENAME group)
        set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${group}")
    endforeach()

    set(precompiler common)
    if(ARG_PRECOMPILE)
        set(precompiler ${target})
        target_precompile_headers(${target} PRIVATE ${STANDARD_HEADERS} ${ARG_PRECOMPILE})
    else()
        if(ARG_USES)
            list(GET ARG_USES 0 below)
            get_target_property(precompiler ${below} PRECOMPILER)
        endif()
        target_precompile_headers(${target} REUSE_FROM ${precompiler})
    endif()
    set_target_properties(${target} PROPERTIES PRECOMPILER ${precompiler})
endfunction()

# blockmerge_program(<target> <main source> <libraries>...)
function(blockmerge_program target main)
    add_executable(${target} ${main})
    target_link_libraries(${target} PRIVATE common ${ARGN})
    target_precompile_headers(${target} REUSE_FROM common)
endfunction()
