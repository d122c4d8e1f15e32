include(GoogleTest)

set(DAVO_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector>)

function(davo_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# davo_library(FOLDER [PUBLIC library...] [PRIVATE library...])
#
# Its users write #include "FOLDER/Header.h". They get an include root that holds a link to this one folder,
# and never src/ itself, so including a library that one does not link fails to compile.
# A folder that holds no source yet makes no library.
function(davo_library folder)
    file(GLOB_RECURSE any_source CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT any_source)
        return()
    endif()
    set(include_root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)

    add_library(${folder} STATIC)
    davo_sources(${folder} ${folder})
    target_include_directories(${folder} PUBLIC ${include_root})
    target_link_libraries(${folder} ${ARGN})
    target_precompile_headers(${folder} PRIVATE ${DAVO_COMMON_HEADERS})
endfunction()

# Components register themselves, and nothing names some of them but content: keep the linker from dropping them.
function(davo_link_whole library)
    target_link_options(${library} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${library}>,--no-whole-archive")
endfunction()

# davo_tests(NAME FOLDER library...): the program NAME-tests, whose tests carry the label NAME. Its folder's support/
# is left to a library of its own, which other tests may share. NAME_TEST_ENVIRONMENT, when set, is the tests'
# environment; NAME_TEST_PROCESSORS, when set, the processors that each of them keeps busy, which ctest counts against
# its --parallel; NAME_TEST_TIMEOUT, when set, the seconds that each may take in place of the presets' bound.
function(davo_tests name folder)
    add_executable(${name}-tests)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/${folder}/support/")
    target_sources(${name}-tests PRIVATE ${sources})
    target_link_libraries(${name}-tests PRIVATE test-support GTest::gmock_main ${ARGN})
    target_precompile_headers(${name}-tests PRIVATE ${DAVO_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
    set(properties LABELS ${name})
    if(DEFINED ${name}_TEST_ENVIRONMENT)
        list(APPEND properties ENVIRONMENT "${${name}_TEST_ENVIRONMENT}")
    endif()
    if(DEFINED ${name}_TEST_PROCESSORS)
        list(APPEND properties PROCESSORS ${${name}_TEST_PROCESSORS})
    endif()
    if(DEFINED ${name}_TEST_TIMEOUT)
        list(APPEND properties TIMEOUT ${${name}_TEST_TIMEOUT})
    endif()
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ${properties})
endfunction()

# davo_fuzzer(NAME library...): the program fuzz-NAME, from fuzz/NAMEFuzzer.cpp. The other builds only compile it.
add_custom_target(fuzzers)
function(davo_fuzzer name)
    if(DAVO_FUZZERS)
        add_executable(fuzz-${name} fuzz/${name}Fuzzer.cpp fuzz/Fuzzer.cpp)
        target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzzers fuzz-${name})
    else()
        add_library(fuzz-${name} OBJECT fuzz/${name}Fuzzer.cpp)
    endif()
    target_include_directories(fuzz-${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(fuzz-${name} PRIVATE ${ARGN})
endfunction()

# davo_game_fuzzer(NAME [source...]): the program fuzz-game-NAME, from fuzz/game/NAMEFuzzer.cpp, which plays the whole
# game against the sandbox as the journeys do. ./check --fuzz runs it in the sanitize build.
add_custom_target(game-fuzzers)
function(davo_game_fuzzer name)
    add_executable(fuzz-game-${name} fuzz/game/${name}Fuzzer.cpp fuzz/game/GameFuzzer.cpp ${ARGN})
    target_include_directories(fuzz-game-${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(fuzz-game-${name} PRIVATE journeys-support engine-test-support packer)
    target_compile_definitions(fuzz-game-${name} PRIVATE DAVO_SANDBOX_PROGRAM="$<TARGET_FILE:davo-sandbox>")
    set_target_properties(fuzz-game-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/game-fuzzers)
    add_dependencies(fuzz-game-${name} journeys-content davo davo-sandbox)
    add_dependencies(game-fuzzers fuzz-game-${name})
endfunction()
