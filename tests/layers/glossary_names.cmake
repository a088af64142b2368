#Fails, listing each fault, when a row of the glossary's tables names an identifier that none of the files in
#its "Where" cell holds as a whole word, or names a file or folder that does not exist or holds none of the
#row's identifiers.
#
#cmake - DROOT = < tree> - DGLOSSARY = < markdown file> - P this file
#A row is a table line whose first cell starts with a backticked name.The first cell's backticked tokens
#are the names; the last cell 's backticked tokens that look like paths (a ' /', or a .h/.cpp ending) are
#the places, under ROOT / src.A bare file name is in the folder of the path before it in the same cell
#(`chart / a.h`, `b.h` is chart / b.h); a path ending in '/' is every source under that folder; '*' globs.
cmake_minimum_required(VERSION 3.25)

    foreach (var ROOT GLOSSARY) if (NOT DEFINED ${var} OR "${${var}}" STREQUAL "") message(
        FATAL_ERROR "glossary_names: ${var} is not set") endif() endforeach()

#The pattern that finds a name : an identifier as a whole word, anything else(a table's Chinese name) as
#it stands.
        function(name_pattern name out) if (name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$") set($ {
            out
        } "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)" PARENT_SCOPE) else() string(REGEX REPLACE
                                                                                  "([][.*+?^$()|\\\\])"
                                                                                  "\\\\\\1" escaped
                                                                                  "${name}") set($ {
            out
        } "${escaped}" PARENT_SCOPE) endif() endfunction()

            file(READ ${GLOSSARY} text)
#CMake lists split on ';' and are thrown by unbalanced brackets : keep all three out of the line list.
                string(REPLACE
                       ";"
                       "<semicolon>" text
                       "${text}") string(REPLACE
                                         "["
                                         "<open>" text
                                         "${text}") string(REPLACE "]"
                                                                   "<close>" text
                                                                   "${text}") string(REPLACE "\n"
                                                                                             ";" lines
                                                                                             "${text}")

                    set(failures) set(rows 0) foreach (line IN LISTS lines) if (NOT line MATCHES
                                                                                "^\\| `") continue() endif()
                        math(EXPR rows "${rows} + 1") string(REGEX REPLACE
                                                             "^\\|"
                                                             "" inner "${line}") string(REGEX REPLACE
                                                                                        "\\|[ ]*$"
                                                                                        "" inner "${inner}")
                            string(REPLACE
                                   "|"
                                   ";" cells
                                   "${inner}") list(GET cells 0 names_cell) list(GET cells - 1 where_cell)

                                string(REGEX MATCHALL "`[^`]+`" names "${names_cell}") list(
                                    TRANSFORM names
                                        REPLACE
                                    "`"
                                    "") string(REGEX MATCHALL "`[^`]+`" tokens "${where_cell}")
                                    list(TRANSFORM tokens REPLACE
                                         "`"
                                         "")

#The files of the row, each paired with the text it holds.
                                        set(
                                            places) set(folder "")
                                            set(row_texts "") foreach (token IN LISTS tokens) if (token MATCHES "/") string(
                                                REGEX REPLACE
                                                "/[^/]*$"
                                                "" folder "${token}") set(path "${token}")
                                                elseif(token MATCHES "\\.(h|cpp)$") if (folder STREQUAL "") list(
                                                    APPEND failures
                                                    "a file without a folder: ${token} (row "
                                                    "'${names_cell}')") continue() endif() set(path
                                                                                               "${folder}/"
                                                                                               "${"
                                                                                               "token"
                                                                                               "}") else() continue()
                                                    endif() if (path MATCHES "/$") file(
                                                        GLOB_RECURSE
                                                            files ${ROOT} /
                                                        src /
                                                        ${path} *
                                                            .h ${ROOT} /
                                                        src / ${path} *
                                                            .cpp) else() file(GLOB files ${ROOT} / src / ${path})
                                                        endif() if (NOT files) list(
                                                            APPEND failures
                                                            "no such file or folder: src/${path} (row "
                                                            "'${names_cell}')") continue() endif()
                                                            set(place_text "") foreach (f IN LISTS files) file(
                                                                READ
                                                                    ${f} body) string(APPEND place_text "\n${"
                                                                                                        "body"
                                                                                                        "}")
                                                                endforeach() string(
                                                                    REPLACE
                                                                    ";"
                                                                    "<semicolon>" place_text
                                                                    "${place_text}")
                                                                    string(REPLACE
                                                                           "["
                                                                           "<open>" place_text
                                                                           "${place_text}")
                                                                        string(REPLACE
                                                                               "]"
                                                                               "<close>" place_text
                                                                               "${place_text}") list(APPEND places "${path}") set(place_text_${
                                                                            rows} _$ {
                                                                            path
                                                                        } "${place_text}") string(APPEND
                                                                                                      row_texts "${place_text}")
                                                                            endforeach() if (NOT places) list(
                                                                                APPEND failures
                                                                                "no file named for "
                                                                                "'${names_cell}'") continue() endif()

                                                                                foreach (name IN LISTS names) name_pattern(
                                                                                    "${name}" pattern) if (NOT row_texts
                                                                                                               MATCHES
                                                                                                           "$"
                                                                                                           "{"
                                                                                                           "p"
                                                                                                           "a"
                                                                                                           "t"
                                                                                                           "t"
                                                                                                           "e"
                                                                                                           "r"
                                                                                                           "n"
                                                                                                           "}") list(JOIN
                                                                                                                         places
                                                                                                                     ", " listing)
                                                                                    list(APPEND failures "${"
                                                                                                         "nam"
                                                                                                         "e} "
                                                                                                         "is "
                                                                                                         "in "
                                                                                                         "non"
                                                                                                         "e "
                                                                                                         "of:"
                                                                                                         " ${"
                                                                                                         "lis"
                                                                                                         "tin"
                                                                                                         "g}") endif() endforeach() foreach (
                                                                                        path IN
                                                                                            LISTS places) set(held
                                                                                                                  FALSE) foreach (name IN LISTS names)
                                                                                        name_pattern("${"
                                                                                                     "name"
                                                                                                     "}" pattern) if (
                                                                                            place_text_${
                                                                                                rows} _${
                                                                                                path} MATCHES
                                                                                            "${pattern}") set(held TRUE) break() endif()
                                                                                            endforeach() if (NOT held) list(
                                                                                                APPEND
                                                                                                    failures
                                                                                                "src/${path} "
                                                                                                "holds none "
                                                                                                "of "
                                                                                                "${names_"
                                                                                                "cell}") endif() endforeach() endforeach()

#A glossary whose tables the reader no longer finds would pass everything.
                                                                                                if (rows LESS 5) message(
                                                                                                    FATAL_ERROR
                                                                                                    "glossary"
                                                                                                    "_names: "
                                                                                                    "only "
                                                                                                    "${rows} "
                                                                                                    "rows "
                                                                                                    "found "
                                                                                                    "in "
                                                                                                    "${"
                                                                                                    "GLOSSARY"
                                                                                                    "}") endif() if (failures)
                                                                                                    list(
                                                                                                        JOIN
                                                                                                            failures
                                                                                                        "\n" listing)
                                                                                                        message(
                                                                                                            FATAL_ERROR
                                                                                                            "glossary_names:\n${listing}")
                                                                                                            endif() message(
                                                                                                                STATUS
                                                                                                                "glossary_names: ${rows} rows checked")
