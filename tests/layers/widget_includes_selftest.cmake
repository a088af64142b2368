# The widget-include check on a planted tree: each spelling of a Qt Widgets or Print Support include outside
# ui/ is named and fails the check; the same includes in ui/, in comments or in a skipped program's main,
# and the QtCore/QtGui headers logic uses, pass.
# cmake -DCHECK=<widget_includes.cmake> -DWORK=<scratch folder> -DMODULE_DIRS=... -DOTHER_DIRS=... -P this file
cmake_minimum_required(VERSION 3.25)

set(planted
    "src/logic/bare.h|#include <QWidget>"
    "src/logic/quoted.cpp|#  include \"QLineEdit\""
    "src/logic/module.cpp|#include <QtWidgets>"
    "src/logic/prefixed.cpp|#include <QtWidgets/QPushButton>"
    "src/logic/lower.cpp|#include <qlabel.h>"
    "src/logic/lower_prefixed.h|#include <QtWidgets/qmainwindow.h>"
    "src/logic/qt6.cpp|#include <qt6/QtWidgets/QDialog>"
    "src/logic/print_module.cpp|#include <QtPrintSupport>"
    "src/logic/printer.cpp|   #include <QPrinter>"
    "src/logic/print_dialog.h|#include <QtPrintSupport/qprintdialog.h>"
    "src/logic/private.cpp|#include <QtWidgets/private/qwidget_p.h>"
    "tests/logic/logic_test.cpp|#include <QApplication>"
    "src/logic/late.cpp|")
set(clean
    "src/logic/ui/window.cpp|#include <QWidget>\\n#include <QtPrintSupport/QPrinter>"
    "tests/logic/ui/window_test.cpp|#include <QtWidgets/QApplication>"
    "src/apps/program/main.cpp|#include <QApplication>"
    "src/logic/commented.cpp|// #include <QWidget>\\n/* QPrinter */"
    "src/logic/gui.cpp|#include <QAction>\\n#include <QPainter>\\n#include <QtGui/QImage>\\n#include <qaction.h>"
    "src/logic/own.cpp|#include \"logic/widget.h\"\\n#include \"platform/picture.h\"")

function(plant root entries)
    foreach(entry IN LISTS entries)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 path)
        list(GET fields 1 body)
        string(REPLACE "\\n" "\n" body "${body}")
        file(WRITE ${root}/${path} "${body}\n")
    endforeach()
endfunction()

function(run_check root result_var output_var)
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DSCAN=src,tests -DSKIP=src/apps/
        -DMODULE_DIRS=${MODULE_DIRS} -DOTHER_DIRS=${OTHER_DIRS} -P ${CHECK}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result_var} ${result} PARENT_SCOPE)
    set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures)

# A tree with only allowed includes passes.
file(REMOVE_RECURSE ${WORK})
plant(${WORK} "${clean}")
run_check(${WORK} result output)
if(NOT result EQUAL 0)
    list(APPEND failures "the clean tree failed:\n${output}")
endif()

# Every planted file is named, none of the clean ones.
plant(${WORK} "${planted}")
# An include after code with brackets and semicolons, which CMake's lists would mangle line by line.
file(WRITE ${WORK}/src/logic/late.cpp "int x[2] = {1, 2};\nint y[\n#include <QString>\n#include <QComboBox>\n")
run_check(${WORK} result output)
if(result EQUAL 0)
    list(APPEND failures "the planted tree passed")
endif()
foreach(entry IN LISTS planted)
    string(REGEX REPLACE "\\|.*" "" path "${entry}")
    string(FIND "${output}" "${path}:" at)
    if(at EQUAL -1)
        list(APPEND failures "not named: ${path}")
    endif()
endforeach()
foreach(entry IN LISTS clean)
    string(REGEX REPLACE "\\|.*" "" path "${entry}")
    string(FIND "${output}" "${path}:" at)
    if(NOT at EQUAL -1)
        list(APPEND failures "named although allowed: ${path}")
    endif()
endforeach()
string(FIND "${output}" "src/logic/late.cpp: QString" at)
if(NOT at EQUAL -1)
    list(APPEND failures "a QtCore header was named")
endif()

if(failures)
    list(JOIN failures "\n" listing)
    message(FATAL_ERROR "${listing}\n--- check output:\n${output}")
endif()
