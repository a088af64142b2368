# Precompiled headers (QUILLON_PCH). Four shared sets (cmake/pch/) are each compiled once by a small donor
# library and reused by every target of their kind. GCC takes a set only where every macro defined for the
# donor is defined alike, so a donor links the least its users link (a user may define more, such as
# QT_PRINTSUPPORT_LIB, which the sets do not read); -Winvalid-pch, an error here, stops the build where a
# set would be ignored.
#
# Clean builds on the build machine (user + system CPU, -j3, ccache off): the fuzz preset (clang) takes
# 790 s without the sets and 489 s with them; the default preset (GCC) 3263 s without and 3628 s with.
# GCC maps the whole set into every unit and writes into much of it; the page copies that costs outweigh
# the parsing it saves wherever page faults are dear, as in the build machine's virtual machine. So the
# sets are on by default with clang only. A set holds only headers that nearly every unit of its kind
# includes: loading costs each unit in proportion to the set's size.

# A donor for each set: logic (Qt Core and Gui), ui (and Qt Widgets), test and ui_test (and GoogleTest).
function(quillon_pch_donor kind)
    add_library(quillon_pch_${kind} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/pch/donor.cpp)
    target_link_libraries(quillon_pch_${kind} PRIVATE ${ARGN})
    target_precompile_headers(quillon_pch_${kind} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${kind}.h)
    set_target_properties(quillon_pch_${kind} PROPERTIES AUTOMOC OFF)
endfunction()
if(QUILLON_PCH)
    quillon_pch_donor(logic Qt6::Core Qt6::Gui)
    quillon_pch_donor(ui Qt6::Widgets)
    quillon_pch_donor(test Qt6::Core Qt6::Gui GTest::gtest)
    quillon_pch_donor(ui_test Qt6::Widgets GTest::gtest)
endif()

# quillon_precompile(<kind> <target>...): the targets compile over the set <kind>. A target's moc unit
# compiles without it: mostly empty, it would pay the loading for nothing.
function(quillon_precompile kind)
    if(NOT QUILLON_PCH)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM quillon_pch_${kind})
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
            TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endforeach()
endfunction()
