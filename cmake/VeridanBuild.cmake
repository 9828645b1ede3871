# Build-wide settings and the helpers every CMakeLists.txt of the project uses.

find_program(VERIDAN_CCACHE ccache)
if(VERIDAN_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER "${VERIDAN_CCACHE}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${VERIDAN_CCACHE}")
endif()

# GNU ld takes some 25 s to link one sanitizer-built test executable, lld under 4 s, and
# the tests are some 300 executables: on a two-core machine that is most of the build.
option(VERIDAN_LLD "Link with lld where the compiler accepts it" ON)
if(VERIDAN_LLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=lld" VERIDAN_HAVE_LLD)
    if(VERIDAN_HAVE_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# Sanitizer reports need only line tables; full debug info made every test executable
# about 140 MB, which fills the disk and slows linking on small CI machines. For the same
# reason the instrumented executables are not position-independent: under the sanitizers
# each one carried some 25 MB of load-time relocations, and tests need no address
# randomisation. -O1 is the level the sanitizers' own guides advise: it keeps the reports
# exact and compiled our sources in about two thirds of the time -O2 took, which on a
# two-core machine is the largest part of the test run. UndefinedBehaviorSanitizer's
# dynamic-type check (vptr) is left out: it took a quarter to a third of the compile time
# of our widget sources and looks up a hash at each virtual call; AddressSanitizer still
# catches the memory a wrong cast would reach. So is its pointer-overflow check: it guards
# each step of every per-pixel loop and kept the empty per-byte loops of a frame buffer's
# construction and destruction (PixelBuffer) alive, some 15 % of a live window's CPU time,
# while a pointer only wraps with an offset far out of bounds, which AddressSanitizer
# reports at the access.
if(VERIDAN_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize=vptr,pointer-overflow
                        -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=address,undefined -no-pie)
endif()

# libFuzzer targets (tests/fuzz) need clang; every library gets the coverage hooks.
option(VERIDAN_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(VERIDAN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# ThreadSanitizer instruments our code only; Qt and OpenCV are not, so the suppressions
# in tests/tsan.supp name their internals and nothing of ours.
set(VERIDAN_TSAN_OPTIONS "")
if(VERIDAN_TSAN)
    if(VERIDAN_SANITIZE)
        message(FATAL_ERROR "VERIDAN_TSAN and VERIDAN_SANITIZE cannot be combined")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=thread)
    set(VERIDAN_TSAN_OPTIONS
        "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp:second_deadlock_stack=1:history_size=4;")
endif()

# veridan_tsan_ordering(<target>)
# In the ThreadSanitizer build, shows the sanitizer the ordering Qt, TBB and OpenCV do
# inside their uninstrumented libraries (tests/support/QtSyncForThreadSanitizer.cpp,
# SerialParallelLoops.cpp). Every test and the program itself carry it there.
function(veridan_tsan_ordering target)
    if(NOT VERIDAN_TSAN)
        return()
    endif()
    if(NOT TARGET veridan_tsan_ordering)
        # Compiled once, linked as objects: their static set-up always runs.
        add_library(veridan_tsan_ordering OBJECT
                    "${PROJECT_SOURCE_DIR}/tests/support/SerialParallelLoops.cpp"
                    "${PROJECT_SOURCE_DIR}/tests/support/QtSyncForThreadSanitizer.cpp")
        target_link_libraries(veridan_tsan_ordering PRIVATE OpenCV::core Qt5::Core Qt5::Gui Qt5::Concurrent)
    endif()
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:veridan_tsan_ordering>)
    target_link_libraries(${target} PRIVATE OpenCV::core Qt5::Core Qt5::Gui Qt5::Concurrent ${CMAKE_DL_LIBS})
    # A picture's last copy frees its pixels: the shims see our code let go of copies.
    target_link_options(${target} PRIVATE "LINKER:--wrap=_ZN6QImageD1Ev"
                                          "LINKER:--wrap=_ZN6QImageaSERKS_"
                                          "LINKER:--wrap=_ZN2cv3MatD1Ev" "LINKER:--wrap=_ZN2cv3MatD2Ev"
                                          "LINKER:--wrap=_ZN2cv3Mat7releaseEv"
                                          "LINKER:--wrap=_ZN2cv3MataSERKS0_" "LINKER:--wrap=_ZN2cv3MataSEOS0_")
endfunction()

# Our own code builds without warnings; a warning breaks nothing but is fixed.
function(veridan_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER QT_DEPRECATED_WARNINGS)
endfunction()

# Precompiled Qt and standard headers, shared by all our libraries. A build that shares its
# compiler cache with other checkouts (CCACHE_BASEDIR) turns them off: a precompiled header
# names its own build folder, so no object compiled with it is found from another folder.
option(VERIDAN_PCH "Precompile the Qt and standard headers of each library" ON)
set(VERIDAN_PCH_HEADERS
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVector> <QtCore/QList>
    <QtCore/QSettings> <QtCore/QDebug> <QtCore/QPointF> <QtCore/QRectF> <QtGui/QImage>
    <QtWidgets/QWidget> <memory> <vector> <mutex>)

# The precompiled header every library reuses. One header of some 100 MB instead of one per
# library saves its compile in each and over a gigabyte of writes per build, which on a small
# machine held up the database tests' fsyncs while another build ran beside them.
function(veridan_library_pch)
    if(NOT TARGET veridan_library_pch)
        add_library(veridan_library_pch STATIC "${PROJECT_SOURCE_DIR}/Source/Precompiled.cpp")
        target_link_libraries(veridan_library_pch PRIVATE Qt5::Core)
        veridan_warnings(veridan_library_pch)
        target_precompile_headers(veridan_library_pch PRIVATE ${VERIDAN_PCH_HEADERS})
    endif()
endfunction()

# veridan_add_library(<target> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# One static library per subsystem; includes are written relative to Source/.
function(veridan_add_library target)
    cmake_parse_arguments(ARG "NO_PCH" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/Source")
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    veridan_warnings(${target})
    if(VERIDAN_PCH AND NOT ARG_NO_PCH)
        veridan_library_pch()
        target_precompile_headers(${target} REUSE_FROM veridan_library_pch)
    endif()
endfunction()

# veridan_function_timeout(<CTest timeout in s> <variable>)
# The QTEST_FUNCTION_TIMEOUT=... entry for a test with that CTest timeout. Qt 5.15's watchdog
# does not always restart its clock at the next test function: when its thread is not
# scheduled in the instant between two functions, as on a loaded machine, its five minutes
# run on across functions and abort a test whose functions are all short ("Test function
# timed out" at a function time of a minute). So its limit follows the whole test's, ten
# seconds before CTest's, which leaves it time to print the stack. A test's own ENV wins.
function(veridan_function_timeout timeout variable)
    math(EXPR milliseconds "(${timeout} - 10) * 1000")
    set(${variable} "QTEST_FUNCTION_TIMEOUT=${milliseconds}" PARENT_SCOPE)
endfunction()

# veridan_read_test_table(<file> <line regex> <column>...)
# Reads a table of "name value..." lines (comments and other lines fail <line regex> and
# are skipped) into VERIDAN_TEST_<column>_<name>; a change to the file reconfigures.
macro(veridan_read_test_table file line_regex)
    if(EXISTS "${file}")
        set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
        file(STRINGS "${file}" veridan_table_lines REGEX "${line_regex}")
        foreach(veridan_table_line ${veridan_table_lines})
            string(STRIP "${veridan_table_line}" veridan_table_line)
            string(REGEX REPLACE "[ \t]+" ";" veridan_table_fields "${veridan_table_line}")
            list(POP_FRONT veridan_table_fields veridan_table_name)
            foreach(veridan_table_column ${ARGN})
                list(POP_FRONT veridan_table_fields veridan_table_value)
                set(VERIDAN_TEST_${veridan_table_column}_${veridan_table_name} ${veridan_table_value})
            endforeach()
        endforeach()
        unset(veridan_table_lines)
    endif()
endmacro()

# Measured CTest timeouts, one "name seconds" line each (tests/timeouts.txt says how they
# were measured; tools/test-timeouts writes it from a ctest log). An entry's own TIMEOUT
# wins over the table.
veridan_read_test_table("${PROJECT_SOURCE_DIR}/tests/timeouts.txt"
                        "^[A-Za-z0-9_.-]+[ \t]+[0-9]+[ \t]*$" TIMEOUT)
# For an entry the table does not know yet: room for a test of up to about 25 s on two
# cores under the sanitizers, which most entries are, while a hang still costs only two
# minutes; a slower new entry states its own TIMEOUT.
set(VERIDAN_DEFAULT_TEST_TIMEOUT 120)

# veridan_test_timeout(<name> <variable>)
# The table's timeout of a CTest entry, or empty when the table does not know it.
function(veridan_test_timeout name variable)
    if(DEFINED VERIDAN_TEST_TIMEOUT_${name})
        set(${variable} ${VERIDAN_TEST_TIMEOUT_${name}} PARENT_SCOPE)
    else()
        set(${variable} "" PARENT_SCOPE)
    endif()
endfunction()

# Measured costs, one "name seconds quarters" line each (tests/costs.txt says how they were
# measured; tools/test-costs writes it). CTest starts the longest entries first and counts
# each as the quarters of a core it keeps busy; scripts/test gives ctest four slots a core.
veridan_read_test_table("${PROJECT_SOURCE_DIR}/tests/costs.txt"
                        "^[A-Za-z0-9_.-]+[ \t]+[0-9.]+[ \t]+[0-9]+[ \t]*$" COST QUARTERS)

# veridan_test_cost(<name>)
# The entry's COST and PROCESSORS from the table; one it does not know counts as a core.
function(veridan_test_cost name)
    if(DEFINED VERIDAN_TEST_COST_${name})
        set_tests_properties(${name} PROPERTIES COST ${VERIDAN_TEST_COST_${name}}
                             PROCESSORS ${VERIDAN_TEST_QUARTERS_${name}})
    else()
        set_tests_properties(${name} PROPERTIES PROCESSORS 4)
    endif()
endfunction()

# A test's or benchmark's generated moc file is empty or holds the moc output of a header or
# two; loading the shared precompiled header took it some 4 s, twenty times the file's own
# compile, and there are some 370 of them.
function(veridan_moc_file_without_pch target)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# veridan_add_test(NAME <name> SOURCES ... [LIBS ...] [TIMEOUT s] [ENV k=v ...] [ARGS ...] [NO_PCH])
# A Qt Test executable registered with CTest. Each run gets a fresh HOME and XDG tree
# under the build folder and the offscreen platform, so no user file is touched; file and
# colour dialogs are Qt's own, so tests can drive them. Without TIMEOUT the entry's limit
# comes from tests/timeouts.txt, else VERIDAN_DEFAULT_TEST_TIMEOUT.
function(veridan_add_test)
    cmake_parse_arguments(ARG "NO_PCH" "NAME;TIMEOUT" "SOURCES;LIBS;ENV;ARGS;LABELS" ${ARGN})
    set(exe "test_${ARG_NAME}")
    add_executable(${exe} ${ARG_SOURCES})
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} veridan_testsupport veridan_resources
                          Qt5::Test)
    veridan_tsan_ordering(${exe})
    veridan_warnings(${exe})
    # NO_PCH: a test that defines a macro before its first Qt Test include
    # (QTEST_QPA_MOUSE_HANDLING), which a header included ahead of it would ignore.
    if(VERIDAN_PCH AND NOT ARG_NO_PCH)
        target_precompile_headers(${exe} REUSE_FROM veridan_test_pch)
        veridan_moc_file_without_pch(${exe})
    endif()
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    add_test(NAME ${ARG_NAME}
             COMMAND "${PROJECT_SOURCE_DIR}/cmake/run-test.sh"
                     "${CMAKE_BINARY_DIR}/test-home/${ARG_NAME}" $<TARGET_FILE:${exe}> ${ARG_ARGS})
    if(NOT ARG_TIMEOUT)
        veridan_test_timeout(${ARG_NAME} ARG_TIMEOUT)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT ${VERIDAN_DEFAULT_TEST_TIMEOUT})
    endif()
    if(VERIDAN_TSAN)
        # ThreadSanitizer runs our code several times slower.
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 3")
    endif()
    veridan_function_timeout(${ARG_TIMEOUT} function_timeout)
    set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VERIDAN_NO_NATIVE_DIALOGS=1;VERIDAN_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output;VERIDAN_KEEP_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;${function_timeout};${VERIDAN_TSAN_OPTIONS}${ARG_ENV}")
    if(ARG_LABELS)
        set_tests_properties(${ARG_NAME} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    veridan_test_cost(${ARG_NAME})
endfunction()

# veridan_add_test_run(NAME <name> TEST <test> [TIMEOUT s] [ARGS ...])
# One more CTest entry for the executable of an existing veridan_add_test, with other
# arguments (a few of its functions), in the same environment and a home of its own.
# Without TIMEOUT its limit is the table's for its own name, else that of <test>.
function(veridan_add_test_run)
    cmake_parse_arguments(ARG "" "NAME;TEST;TIMEOUT" "ARGS" ${ARGN})
    add_test(NAME ${ARG_NAME}
             COMMAND "${PROJECT_SOURCE_DIR}/cmake/run-test.sh"
                     "${CMAKE_BINARY_DIR}/test-home/${ARG_NAME}" $<TARGET_FILE:test_${ARG_TEST}> ${ARG_ARGS})
    get_test_property(${ARG_TEST} ENVIRONMENT environment)
    if(NOT ARG_TIMEOUT)
        veridan_test_timeout(${ARG_NAME} ARG_TIMEOUT)
        if(ARG_TIMEOUT AND VERIDAN_TSAN)
            math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 3")
        endif()
    endif()
    if(ARG_TIMEOUT)
        # A limit of its own: Qt Test's follows it (the later entry wins).
        veridan_function_timeout(${ARG_TIMEOUT} function_timeout)
        list(APPEND environment "${function_timeout}")
    else()
        get_test_property(${ARG_TEST} TIMEOUT ARG_TIMEOUT)
    endif()
    set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}")
    veridan_test_cost(${ARG_NAME})
endfunction()

# veridan_add_bench(NAME <name> SOURCES ... [LIBS ...])
function(veridan_add_bench)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} veridan_resources benchmark::benchmark)
    target_include_directories(${ARG_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/bench/support")
    veridan_warnings(${ARG_NAME})
    if(VERIDAN_PCH)
        target_precompile_headers(${ARG_NAME} REUSE_FROM veridan_bench_pch)
        veridan_moc_file_without_pch(${ARG_NAME})
    endif()
    set_property(GLOBAL APPEND PROPERTY VERIDAN_BENCHMARKS ${ARG_NAME})
    # The program lands in its own folder: build/bench/<name>/<name>.
endfunction()

# veridan_add_subsystem(<target> [EXCLUDE <subfolder> ...] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# The subsystem's library from every .cpp/.h under the calling folder (sub-folders
# included, EXCLUDE'd ones left out), so adding a class needs no edit here.
function(veridan_add_subsystem target)
    cmake_parse_arguments(ARG "NO_PCH" "" "EXCLUDE;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    foreach(excluded ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
    endforeach()
    if(NOT sources)
        # Nothing written yet: an interface target keeps the dependants linking.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/Source")
        target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_LIBS})
        return()
    endif()
    set(pch)
    if(ARG_NO_PCH)
        set(pch NO_PCH)
    endif()
    veridan_add_library(${target} ${pch} SOURCES ${sources}
                        PUBLIC_LIBS ${ARG_PUBLIC_LIBS} PRIVATE_LIBS ${ARG_PRIVATE_LIBS})
    veridan_refresh_moc_on_new_files(${target} "${sources}")
endfunction()

# Ninja reruns moc only when a file it has already seen changes, so a class that arrives
# with a pull would miss its meta-object and the link would fail. A changed file list
# drops moc's stamp, so the next build runs it again.
function(veridan_refresh_moc_on_new_files target sources)
    string(SHA1 list_hash "${sources}")
    set(hash_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.sha1")
    set(previous_hash "")
    if(EXISTS "${hash_file}")
        file(READ "${hash_file}" previous_hash)
    endif()
    if(NOT previous_hash STREQUAL list_hash)
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
        file(WRITE "${hash_file}" "${list_hash}")
    endif()
endfunction()
