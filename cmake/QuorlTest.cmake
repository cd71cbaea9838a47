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
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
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
    # One build-tree client at a time: concurrent makes in one tree can trip over each other.
    set_tests_properties(${library}_sees_no_qt PROPERTIES
        PASS_REGULAR_EXPRESSION "QObject[^\n]*(No such file|not found)"
        RESOURCE_LOCK quorl_build_tree)
endfunction()
