# One helper for a library and one for a test, so each target is a few lines.

set(QE_SOURCE_ROOT ${CMAKE_SOURCE_DIR})

function(qe_set_common target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_KEYWORDS)
    target_include_directories(${target} PUBLIC ${QE_SOURCE_ROOT})
endfunction()

# qe_add_library(Name [DEPENDS target...] SOURCES file...)
function(qe_add_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    qe_set_common(${name})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# qe_add_test(Name [DEPENDS target...] SOURCES file...)
# Every test program links the shared fixture, which gives it a database of its own.
function(qe_add_test name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    qe_set_common(${name})
    target_link_libraries(${name} PRIVATE TestSupport ${ARG_DEPENDS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# qe_add_bench(Name [DEPENDS target...] SOURCES file...)
# A benchmark that talks to the server; scripts/bench.sh runs it against a private database.
function(qe_add_bench name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    qe_set_common(${name})
    target_link_libraries(${name} PRIVATE BenchSupport ${ARG_DEPENDS})
endfunction()
