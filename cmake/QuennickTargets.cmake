# One helper for a library and one for a test, so each target is a few lines.

set(QE_SOURCE_ROOT ${CMAKE_SOURCE_DIR})

option(QE_PRECOMPILED_HEADERS
    "Compile the Qt, standard and GoogleTest headers once and reuse them in every target" ON)
option(QE_FULL_DEBUG_INFO
    "Full debug information in RelWithDebInfo (otherwise line tables: backtraces, no locals)" OFF)

# Every test is a program of its own, so the build links hundreds of them: mold links one in
# a tenth of the time of the default linker, gold in a quarter. The first one present wins.
include(CheckLinkerFlag)
set(QE_LINKER_FLAG "")
foreach(linker mold gold)
    check_linker_flag(CXX -fuse-ld=${linker} QE_HAVE_LINKER_${linker})
    if(QE_HAVE_LINKER_${linker})
        set(QE_LINKER_FLAG -fuse-ld=${linker})
        break()
    endif()
endforeach()

function(qe_set_common target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    # ccache hashes the precompiled header itself instead of preprocessing what it holds.
    target_compile_options(${target} PRIVATE -fpch-preprocess)
    # Full type and variable information costs a third of the compile time of a file; the
    # line tables keep backtraces and profiles readable. Debug builds keep everything.
    if(NOT QE_FULL_DEBUG_INFO)
        target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_KEYWORDS)
    target_include_directories(${target} PUBLIC ${QE_SOURCE_ROOT})
    target_link_options(${target} PRIVATE ${QE_LINKER_FLAG})
    # Qt asks for position-independent code everywhere; saying so here keeps libraries,
    # programs and the precompiled headers on the same flags, which reuse requires.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# The precompiled headers: built once each, by a target of their own that has the same
# flags and definitions as the targets that reuse them (the common settings above and the
# Qt modules Platform brings). Only headers from outside the project go in, so they never
# rebuild when a frame changes.
set(QE_PCH_DIR ${QE_SOURCE_ROOT}/cmake/pch)
set(QE_QT_MODULES Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql)
if(QE_PRECOMPILED_HEADERS)
    add_library(qe_pch OBJECT ${QE_PCH_DIR}/Precompiled.cpp)
    qe_set_common(qe_pch)
    target_link_libraries(qe_pch PRIVATE ${QE_QT_MODULES})
    target_precompile_headers(qe_pch PRIVATE ${QE_PCH_DIR}/Common.h)

    add_library(qe_test_pch OBJECT ${QE_PCH_DIR}/Precompiled.cpp)
    qe_set_common(qe_test_pch)
    target_link_libraries(qe_test_pch PRIVATE ${QE_QT_MODULES} GTest::gtest)
    target_precompile_headers(qe_test_pch PRIVATE ${QE_PCH_DIR}/Test.h)
endif()

# qe_use_precompiled(target [TEST]): the target reuses the common precompiled header, or
# the test one (which adds GoogleTest) with TEST.
function(qe_use_precompiled target)
    if(NOT QE_PRECOMPILED_HEADERS)
        return()
    endif()
    if("${ARGV1}" STREQUAL "TEST")
        target_precompile_headers(${target} REUSE_FROM qe_test_pch)
    else()
        target_precompile_headers(${target} REUSE_FROM qe_pch)
    endif()
endfunction()

# qe_add_library(Name [DEPENDS target...] SOURCES file...)
# Libraries hold the windows, so moc runs over them. Their moc step does not wait for the
# libraries they link, so their files compile while those are still being linked.
function(qe_add_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    qe_set_common(${name})
    qe_use_precompiled(${name})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# qe_add_test(Name [MOC] [RETRIED] [SHARDS n] [DEPENDS target...] SOURCES file...)
# Every test program links the shared fixture, which gives it a database of its own.
# MOC: the test declares a QObject class of its own (most do not, and skipping moc saves a
# step per program).
# RETRIED: the program runs a second time (Name_retried, label "retried") with the first run
# of every outermost operation failing at its commit as a deadlock would, so each save the
# tests check is checked as its trap's second run stores it.
# Every test program added while QE_TESTS_RETRIED is on is RETRIED.
# SHARDS: the program's cases are split over n test runs side by side, each in a database of
# its own (a test over every registered window grows with the program).
function(qe_add_test name)
    cmake_parse_arguments(ARG "MOC;RETRIED" "SHARDS" "DEPENDS;SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    qe_set_common(${name})
    qe_use_precompiled(${name} TEST)
    if(ARG_MOC)
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    endif()
    target_link_libraries(${name} PRIVATE TestSupport ${ARG_DEPENDS})
    set(runs ${name})
    if(ARG_RETRIED OR QE_TESTS_RETRIED)
        list(APPEND runs ${name}_retried)
    endif()
    foreach(run IN LISTS runs)
        set(env "QT_QPA_PLATFORM=offscreen")
        if(run MATCHES "_retried$")
            list(APPEND env "QE_TEST_FAIL_FIRST_RUNS=1")
        endif()
        if(NOT ARG_SHARDS)
            add_test(NAME ${run} COMMAND ${name})
            set_tests_properties(${run} PROPERTIES ENVIRONMENT "${env}")
            set(added ${run})
        else()
            math(EXPR last "${ARG_SHARDS} - 1")
            set(added)
            foreach(shard RANGE ${last})
                add_test(NAME ${run}_${shard} COMMAND ${name})
                set_tests_properties(${run}_${shard} PROPERTIES ENVIRONMENT
                    "${env};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
                list(APPEND added ${run}_${shard})
            endforeach()
        endif()
        if(run MATCHES "_retried$")
            set_tests_properties(${added} PROPERTIES LABELS retried)
        endif()
    endforeach()
endfunction()

# qe_add_bench(Name [DEPENDS target...] SOURCES file...)
# A benchmark that talks to the server; scripts/bench.sh runs it against a private database.
function(qe_add_bench name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    qe_set_common(${name})
    target_link_libraries(${name} PRIVATE BenchSupport ${ARG_DEPENDS})
endfunction()
