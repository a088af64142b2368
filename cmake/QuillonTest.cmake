# quillon_add_test(<name> SOURCES ... LIBS ...): one GoogleTest executable under CTest.
# GUI tests set QT_QPA_PLATFORM=offscreen in their own main; the environment here covers the rest.
function(quillon_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
    # The test code itself is built with -Og: GoogleTest's macros take most of an optimising compile, and
    # what the tests exercise, the libraries, keeps the preset's optimisation.
    if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
        target_compile_options(${name} PRIVATE -Og)
    endif()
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
