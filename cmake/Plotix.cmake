# The functions that every folder's CMakeLists.txt is written in. Each builds the sources of the calling folder:
# *.cpp and *.rc, where *_win32.cpp belongs to the Windows build alone and *_posix.cpp to the native one.
# PORTABLE marks code that also builds natively, under sanitizers.

set(PLOTIX_STAGE "${PROJECT_SOURCE_DIR}/build/stage")
set(PLOTIX_I386_RUNNER "${PROJECT_SOURCE_DIR}/scripts/lib/run-i386")
set(PLOTIX_GOOGLETEST "/usr/src/googletest" CACHE PATH "GoogleTest's sources")

find_program(PLOTIX_CCACHE ccache)
if(PLOTIX_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${PLOTIX_CCACHE}")
endif()

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
    add_link_options(-static -s)
endif()

set(INSTALL_GTEST OFF)
add_subdirectory("${PLOTIX_GOOGLETEST}" googletest EXCLUDE_FROM_ALL SYSTEM)
include(GoogleTest)

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror>")

# Builds everything that belongs in the stage.
add_custom_target(stage ALL)

function(_plotix_sources out)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.rc)
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
    else()
        list(FILTER sources EXCLUDE REGEX "_win32\\.cpp$")
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The repository's root is on nobody's include path. A target gets a root of its own that holds links to its folder's
# headers only, so an include that its USES do not allow does not compile.
function(_plotix_expose_headers target scope)
    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE folder)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.h)
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}/${folder}")
    foreach(header IN LISTS headers)
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${header}" "${root}/${folder}/${header}" SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} "${root}")
endfunction()

# plotix_library(<name> [PORTABLE] [OBJECT] [USES <target or system library>...])
# A static library, or only headers when the folder has no sources. OBJECT is for code that nothing refers to (exports,
# resources): it goes whole into each module or program that names it directly in its own USES.
function(plotix_library name)
    cmake_parse_arguments(arg "PORTABLE;OBJECT" "" "USES" ${ARGN})
    _plotix_sources(sources)
    set(scope PUBLIC)
    if(NOT sources)
        set(scope INTERFACE)
        add_library(${name} INTERFACE)
    elseif(arg_OBJECT)
        add_library(${name} OBJECT ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    _plotix_expose_headers(${name} ${scope})
    target_link_libraries(${name} ${scope} ${arg_USES})
endfunction()

# plotix_import_library(<name> <file.def>)
# The import library of a DLL that we do not own, from its .def file; stdcall names are written there as Name@N.
function(plotix_import_library name def)
    set(library "${CMAKE_CURRENT_BINARY_DIR}/lib${name}.a")
    add_custom_command(OUTPUT "${library}" DEPENDS "${def}" VERBATIM
        COMMAND "${CMAKE_DLLTOOL}" --kill-at -d "${CMAKE_CURRENT_SOURCE_DIR}/${def}" -l "${library}")
    add_custom_target(${name}_file DEPENDS "${library}")
    add_library(${name} STATIC IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${library}")
    add_dependencies(${name} ${name}_file)
endfunction()

# plotix_module(<name> FILE <path in the stage> [DEF <file.def>] [UNSTAGED] [USES ...])
# A DLL whose __stdcall exports have their plain names. An UNSTAGED one, for a test, stays in its build folder.
function(plotix_module name)
    cmake_parse_arguments(arg "UNSTAGED" "FILE;DEF" "USES" ${ARGN})
    _plotix_sources(sources)
    add_library(${name} SHARED ${sources} ${arg_DEF})
    _plotix_expose_headers(${name} PUBLIC)
    target_link_libraries(${name} PRIVATE module_runtime ${arg_USES})
    target_link_options(${name} PRIVATE -Wl,--kill-at -Wl,--exclude-all-symbols)
    cmake_path(GET arg_FILE PARENT_PATH folder)
    cmake_path(GET arg_FILE STEM stem)
    cmake_path(GET arg_FILE EXTENSION extension)
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME "${stem}" SUFFIX "${extension}")
    if(NOT arg_UNSTAGED)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PLOTIX_STAGE}/${folder}")
        add_dependencies(stage ${name})
    endif()
endfunction()

# plotix_program(<name> [STAGED] [USES ...])
function(plotix_program name)
    cmake_parse_arguments(arg "STAGED" "" "USES" ${ARGN})
    _plotix_sources(sources)
    add_executable(${name} ${sources})
    _plotix_expose_headers(${name} PRIVATE)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    if(arg_STAGED)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PLOTIX_STAGE}")
        add_dependencies(stage ${name})
    endif()
endfunction()

# plotix_test(<name> [PORTABLE] [STAGE] [WINDOWS] [USES ...])
# A GoogleTest program; every test is a process of its own. With STAGE each runs inside a fresh copy of the stage.
# WINDOWS tests need the keyboard focus or C:\BC, so each has one of scripts/test's desks to itself.
function(plotix_test name)
    cmake_parse_arguments(arg "PORTABLE;STAGE;WINDOWS" "" "USES" ${ARGN})
    plotix_program(${name} USES ${arg_USES} GTest::gmock_main)
    # Optimising the tests' own code would only make the build slower.
    target_compile_options(${name} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-O0>")
    if(arg_STAGE)
        add_dependencies(${name} stage)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/in-stage")
    endif()
    set(properties LABELS ${name})
    if(arg_WINDOWS)
        list(APPEND properties RESOURCE_GROUPS desks:1)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES PROPERTIES ${properties})
endfunction()

# plotix_benchmark(<name> [USES ...]): a program that scripts/bench runs inside a fresh copy of the stage.
function(plotix_benchmark name)
    plotix_program(${name} ${ARGN})
    add_dependencies(${name} stage)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/benchmarks")
endfunction()

# plotix_fuzzer(<name> PORTABLE [USES ...]): a libFuzzer target of the native build, for scripts/fuzz. As a test it
# replays the folder's corpus.
function(plotix_fuzzer name)
    cmake_parse_arguments(arg "PORTABLE" "" "USES" ${ARGN})
    if(WIN32)
        return()
    endif()
    plotix_program(${name}_fuzzer USES ${arg_USES})
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    file(GLOB corpus CONFIGURE_DEPENDS corpus/*)
    add_test(NAME Corpus.${name} COMMAND ${name}_fuzzer ${corpus})
endfunction()

# plotix_stage_files(<name> TO <folder in the stage> [FROM <folder>] [ANSI <extension>...] FILES <file>...)
# Copies files, named relative to FROM, into the stage. We keep texts in UTF-8; those with an extension listed under
# ANSI (without the dot) are staged as Windows programs write them, in code page 1251 with CR LF.
function(plotix_stage_files name)
    cmake_parse_arguments(arg "" "TO;FROM" "ANSI;FILES" ${ARGN})
    set(outputs)
    foreach(file IN LISTS arg_FILES)
        cmake_path(APPEND CMAKE_CURRENT_SOURCE_DIR "${arg_FROM}" "${file}" OUTPUT_VARIABLE source)
        set(output "${PLOTIX_STAGE}/${arg_TO}/${file}")
        cmake_path(GET output PARENT_PATH folder)
        string(REGEX REPLACE ".*\\." "" extension "${file}")
        set(copy "${CMAKE_COMMAND}" -E copy)
        if(extension IN_LIST arg_ANSI)
            set(copy "${PROJECT_SOURCE_DIR}/scripts/lib/to-ansi")
        endif()
        add_custom_command(OUTPUT "${output}" DEPENDS "${source}" VERBATIM
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
            COMMAND ${copy} "${source}" "${output}")
        list(APPEND outputs "${output}")
    endforeach()
    add_custom_target(${name} DEPENDS ${outputs})
    add_dependencies(stage ${name})
endfunction()

# plotix_stage_folder(<name> FROM <folder> TO <folder in the stage> [ANSI <extension>...]): a whole tree.
function(plotix_stage_folder name)
    cmake_parse_arguments(arg "" "FROM" "" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/${arg_FROM}" "${arg_FROM}/*")
    plotix_stage_files(${name} ${ARGN} FILES ${files})
endfunction()
