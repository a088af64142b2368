# quillon_add_test(<name> SOURCES ... LIBS ...): one GoogleTest executable under CTest.
# GUI tests set QT_QPA_PLATFORM=offscreen in their own main; the environment here covers the rest.
function(quillon_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    if(T_SOURCES MATCHES "gui_test_main")
        quillon_precompile(ui_test ${name})
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
        quillon_precompile(test ${name})
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()
