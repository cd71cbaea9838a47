# Under a Windows cross build the test programs are Windows executables: GoogleTest is built from
# Debian's sources with the cross compiler, and ctest runs each program under wine64 in a Wine
# prefix of the build's own, which a setup test makes (and a cleanup test ends) around them.
if(CMAKE_CROSSCOMPILING AND WIN32)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "GoogleTest's own Windows threads" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    find_program(QUORL_WINE NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORL_WINE})
    # Wine writes Windows' names into Unix ones in the locale's character set (under no locale or C
    # a Japanese name cannot be made) and reads LANG for Windows' language beside LC_ALL: each
    # Windows test gets glibc's C.UTF-8, whatever the caller's locale.
    set(QUORL_WINE_ENVIRONMENT
        WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
        LC_ALL=C.UTF-8 LANG=C.UTF-8)
    set(QUORL_WINE_ENVIRONMENT_MODIFICATION "LANGUAGE=unset:;LOCPATH=unset:")
    add_test(NAME wine_start COMMAND bash ${PROJECT_SOURCE_DIR}/tools/windows/wineprefix.sh start)
    add_test(NAME wine_stop COMMAND bash ${PROJECT_SOURCE_DIR}/tools/windows/wineprefix.sh stop)
    set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300
        ENVIRONMENT "${QUORL_WINE_ENVIRONMENT}"
        ENVIRONMENT_MODIFICATION "${QUORL_WINE_ENVIRONMENT_MODIFICATION}")
    set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine
        ENVIRONMENT "${QUORL_WINE_ENVIRONMENT}"
        ENVIRONMENT_MODIFICATION "${QUORL_WINE_ENVIRONMENT_MODIFICATION}")
else()
    find_package(GTest REQUIRED)
endif()

# quorl_add_test(NAME SOURCES ... LIBS ... [QT])
# One CTest entry per test program. QT programs get a QApplication (tests/support/qtmain.cpp)
# and run on the offscreen platform, so no display is needed.
function(quorl_add_test name)
    cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    if(T_QT)
        target_link_libraries(${name} PRIVATE quorl_qt_test_main Qt6::Test)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(CMAKE_CROSSCOMPILING AND WIN32)
        # A static Qt links only the native platform, and Wine passes no QT_ variable on to the
        # Windows side: the offscreen platform is linked in and named on the command line.
        if(T_QT)
            qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
            add_test(NAME ${name} COMMAND ${name} -platform offscreen)
        else()
            add_test(NAME ${name} COMMAND ${name})
        endif()
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${QUORL_WINE_ENVIRONMENT}"
            ENVIRONMENT_MODIFICATION "${QUORL_WINE_ENVIRONMENT_MODIFICATION}"
            FIXTURES_REQUIRED wine TIMEOUT 300)
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    endif()
endfunction()

# quorl_add_no_qt_test(LIBRARY)
# The toolkit-free core must not see Qt. A probe that includes a Qt header is compiled with
# LIBRARY's usage requirements; the test passes only when the compiler cannot find the header.
function(quorl_add_no_qt_test library)
    set(probe ${library}_qt_probe)
    add_library(${probe} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tests/support/qtheaderprobe.cpp)
    target_link_libraries(${probe} PRIVATE ${library})
    set_target_properties(${probe} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    add_test(NAME ${library}_sees_no_qt
             COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${probe})
    # One build-tree client at a time: concurrent makes in one tree can trip over each other. The
    # compiler speaks the caller's language unless told otherwise.
    set_tests_properties(${library}_sees_no_qt PROPERTIES
        PASS_REGULAR_EXPRESSION "QObject[^\n]*(No such file|not found)"
        ENVIRONMENT LC_ALL=C
        RESOURCE_LOCK quorl_build_tree)
endfunction()
