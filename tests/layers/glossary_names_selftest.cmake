# The glossary check on a planted tree: a clean glossary passes; a name no file holds, a name found only
# inside a longer word, a missing file and a listed file that holds none of its row's names each fail and
# are named.
# cmake -DCHECK=<glossary_names.cmake> -DWORK=<scratch folder> -P this file
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/chart/state.h "struct ToolOptions { double BoDong; int UpOrDown; };\n")
file(WRITE ${WORK}/src/chart/commands.h "void SetBoDongLv(double bDong); // [a; b]\n")
file(WRITE ${WORK}/src/tools/ui/window.cpp "class frmDrawPic;\n")
file(WRITE ${WORK}/src/accounts/tables.h "const char* money = \"资金表\";\n")

set(head "# G\n\n| Name | Meaning | Where |\n|---|---|---|\n")
set(clean_rows
    "| `BoDong`, `UpOrDown` | the step; the direction | `chart/state.h` |\n"
    "| `SetBoDongLv`, `bDong` | the rate as sent | `chart::Tool` in `chart/commands.h` |\n"
    "| `BoDong`, `SetBoDongLv` | step and rate | `chart/state.h`, `commands.h` |\n"
    "| `frmDrawPic` | a chart window | `tools/` |\n"
    "| `资金表` | money | `accounts/tables.h` |\n"
    "| `BoDong` | again | `chart/state.h` |\n")
string(JOIN "" clean ${head} ${clean_rows})

function(run_check glossary result_var output_var)
    file(WRITE ${WORK}/glossary.md "${glossary}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -DGLOSSARY=${WORK}/glossary.md -P ${CHECK}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result_var} ${result} PARENT_SCOPE)
    set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures)
run_check("${clean}" result output)
if(NOT result EQUAL 0)
    list(APPEND failures "the clean glossary failed:\n${output}")
endif()

# Each faulty row, with the words the check must say of it.
set(faulty
    "| `Gann_ZhuLi` | gone | `chart/state.h` |\n=Gann_ZhuLi is in none of"
    "| `BoDon` | part of a longer word | `chart/state.h` |\n=BoDon is in none of"
    "| `BoDong` | a missing file | `chart/gone.h` |\n=no such file or folder: src/chart/gone.h"
    "| `BoDong` | one file holds none | `chart/state.h`, `commands.h` |\n=src/chart/commands.h holds none of")
foreach(entry IN LISTS faulty)
    string(REGEX REPLACE "=.*" "" row "${entry}")
    string(REGEX REPLACE ".*\n=" "" expected "${entry}")
    run_check("${clean}${row}" result output)
    if(result EQUAL 0)
        list(APPEND failures "passed: ${row}")
    endif()
    string(REPLACE "\n" " " flat "${output}")
    string(REGEX REPLACE "  +" " " flat "${flat}")
    string(FIND "${flat}" "${expected}" at)
    if(at EQUAL -1)
        list(APPEND failures "not said: '${expected}' for ${row}\n${output}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" listing)
    message(FATAL_ERROR "${listing}")
endif()
