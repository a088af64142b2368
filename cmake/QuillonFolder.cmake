# quillon_folder_library(<name> DEPS ... UI_DEPS ...): the folder's logic library from its *.cpp files
# (no QtWidgets) and, when ui/ has sources, <name>_ui from ui/*.cpp. Sources are found by pattern so that
# several people can add files to one folder.
function(quillon_folder_library name)
    cmake_parse_arguments(F "" "" "DEPS;UI_DEPS" ${ARGN})
    file(GLOB logic_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${logic_sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${F_DEPS} Qt6::Core Qt6::Gui)
    quillon_precompile(logic ${name})
    file(GLOB ui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
    if(ui_sources)
        add_library(${name}_ui STATIC ${ui_sources})
        target_include_directories(${name}_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name}_ui PUBLIC ${name} ${F_UI_DEPS} Qt6::Widgets Qt6::PrintSupport)
        quillon_precompile(ui ${name}_ui)
    endif()
endfunction()

# quillon_folder_tests(<name> LIBS ... UI_LIBS ...): <name>_tests from *_test.cpp and, when ui/ has tests,
# <name>_ui_tests from ui/*_test.cpp with the offscreen GUI main.
function(quillon_folder_tests name)
    cmake_parse_arguments(T "" "" "LIBS;UI_LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_fixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*_fixture.h)
    if(tests)
        quillon_add_test(${name}_tests SOURCES ${tests} ${helpers} LIBS ${T_LIBS})
        target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    endif()
    file(GLOB ui_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*_test.cpp)
    if(ui_tests)
        quillon_add_test(${name}_ui_tests SOURCES ${ui_tests} ${helpers}
            ${CMAKE_SOURCE_DIR}/tests/common/gui_test_main.cpp LIBS ${T_LIBS} ${T_UI_LIBS} Qt6::Test)
        target_include_directories(${name}_ui_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    endif()
endfunction()
