# Fails, listing each offending file and header, when a C++ file outside a ui/ folder includes a Qt Widgets
# or Print Support header in any spelling: <QWidget>, <qwidget.h>, <QtWidgets>, <QtWidgets/QWidget>,
# <qt6/QtPrintSupport/qprinter.h>, ... Logic libraries stay free of windows; only ui/ folders hold them.
#
# cmake -DROOT=<tree> -DSCAN=<folders> -DSKIP=<paths> -DMODULE_DIRS=<dirs> -DOTHER_DIRS=<dirs> -P this file
#   SCAN         folders under ROOT to search, separated by commas (src,tests)
#   SKIP         paths under ROOT left out: the programs' mains, which make the QApplication
#   MODULE_DIRS  the Qt Widgets and Print Support include folders: their names and file names are the
#                headers looked for
#   OTHER_DIRS   the include folders logic may use (QtCore, QtGui): a name found there too (qaction.h,
#                which Qt Widgets only forwards) is not a Widgets header by itself
cmake_minimum_required(VERSION 3.25)

foreach(var ROOT SCAN MODULE_DIRS)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "widget_includes: ${var} is not set")
    endif()
endforeach()
foreach(var SCAN SKIP MODULE_DIRS OTHER_DIRS)
    string(REPLACE "," ";" ${var} "${${var}}")
endforeach()

set(module_names)
set(header_names)
foreach(dir IN LISTS MODULE_DIRS)
    get_filename_component(module ${dir} NAME)
    list(APPEND module_names ${module})
    file(GLOB names RELATIVE ${dir} ${dir}/*)
    list(APPEND header_names ${names})
endforeach()
foreach(dir IN LISTS OTHER_DIRS)
    file(GLOB names RELATIVE ${dir} ${dir}/*)
    if(names)
        list(REMOVE_ITEM header_names ${names})
    endif()
endforeach()
# A check that knows no header would pass everything.
list(LENGTH header_names count)
if(count LESS 10)
    message(FATAL_ERROR "widget_includes: no Qt Widgets headers found in '${MODULE_DIRS}'")
endif()

set(offences)
foreach(folder IN LISTS SCAN)
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp
        ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.cc ${ROOT}/${folder}/*.cxx)
    foreach(file IN LISTS files)
        if(file MATCHES "(^|/)ui/")
            continue()
        endif()
        set(skipped FALSE)
        foreach(skip IN LISTS SKIP)
            string(FIND "${file}" "${skip}" at)
            if(at EQUAL 0)
                set(skipped TRUE)
            endif()
        endforeach()
        if(skipped)
            continue()
        endif()
        # The whole text at once: a line with "[" would merge list items, so lines are not split out.
        file(READ ${ROOT}/${file} text)
        string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[<\"][^>\"\n]+[>\"]" includes "${text}")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE ".*[<\"]([^>\"]+)[>\"]$" "\\1" header "${include}")
            string(REPLACE "/" ";" parts "${header}")
            list(GET parts -1 name)
            set(hit FALSE)
            if(name IN_LIST header_names)
                set(hit TRUE)
            endif()
            foreach(part IN LISTS parts)
                if(part IN_LIST module_names)
                    set(hit TRUE)
                endif()
            endforeach()
            if(hit)
                list(APPEND offences "${file}: ${header}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(offences)
    list(JOIN offences "\n  " listing)
    message(FATAL_ERROR "Qt Widgets or Print Support headers outside a ui/ folder:\n  ${listing}\n"
        "Windows live in a folder's ui/; the logic reaches them through an interface.")
endif()
