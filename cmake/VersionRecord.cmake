# The programs' version record, read from programs/resources/version-record.json,
# the one place that holds it.
set(KVOD_VERSION_RECORD "${CMAKE_CURRENT_LIST_DIR}/../programs/resources/version-record.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${KVOD_VERSION_RECORD}")

# kvod_version_value(<program> <key> <out_var>)
#   One string of the record for a program, e.g. ProductVersion; fails for a
#   key the record does not hold.
function(kvod_version_value program key out_var)
    file(READ "${KVOD_VERSION_RECORD}" record)
    string(JSON count LENGTH "${record}" strings)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${record}" strings ${i} 0)
        if(name STREQUAL key)
            string(JSON value GET "${record}" strings ${i} 1)
            string(REPLACE "@PROGRAM@" "${program}" value "${value}")
            set(${out_var} "${value}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "the version record holds no ${key}")
endfunction()

# kvod_windows_resource_script(PROGRAM <name> OUTPUT <file.rc> ICON <file.ico>)
#   Writes the Windows resource script of one program: its VERSIONINFO from
#   the record, every string of it in the language and code page the record
#   names, and the icon as the program's first icon resource. The script is
#   UTF-8 and says so (code page 65001) for the resource compiler.
function(kvod_windows_resource_script)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PROGRAM;OUTPUT;ICON" "")
    if(NOT arg_PROGRAM OR NOT arg_OUTPUT OR NOT arg_ICON)
        message(FATAL_ERROR "kvod_windows_resource_script needs PROGRAM, OUTPUT and ICON")
    endif()
    file(READ "${KVOD_VERSION_RECORD}" record)
    foreach(field fileVersion productVersion fileFlags fileOS fileOSName fileType fileTypeName
                  language codePage)
        string(JSON ${field} GET "${record}" ${field})
    endforeach()
    # The block of a StringFileInfo is named by the language and the code
    # page as eight hexadecimal digits: 0x0409 and 1200 make "040904B0".
    math(EXPR language_number "${language}")
    math(EXPR language_hex "${language_number}" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR code_page_hex "${codePage}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${language_hex}" 2 -1 language_digits)
    string(SUBSTRING "${code_page_hex}" 2 -1 code_page_digits)
    string(LENGTH "${language_digits}" n)
    while(n LESS 4)
        string(PREPEND language_digits "0")
        string(LENGTH "${language_digits}" n)
    endwhile()
    string(LENGTH "${code_page_digits}" n)
    while(n LESS 4)
        string(PREPEND code_page_digits "0")
        string(LENGTH "${code_page_digits}" n)
    endwhile()
    string(TOUPPER "${language_digits}${code_page_digits}" block)

    set(strings "")
    string(JSON count LENGTH "${record}" strings)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${record}" strings ${i} 0)
        kvod_version_value("${arg_PROGRAM}" "${name}" value)
        string(APPEND strings "            VALUE \"${name}\", \"${value}\"\n")
    endforeach()
    file(TO_CMAKE_PATH "${arg_ICON}" icon)
    file(CONFIGURE OUTPUT "${arg_OUTPUT}" CONTENT
"// Generated from the version record for ${arg_PROGRAM}; do not edit.
#pragma code_page(65001)

1 ICON \"${icon}\"

1 VERSIONINFO
FILEVERSION ${fileVersion}
PRODUCTVERSION ${productVersion}
FILEFLAGSMASK 0x3F
FILEFLAGS ${fileFlags}
FILEOS ${fileOS} // ${fileOSName}
FILETYPE ${fileType} // ${fileTypeName}
FILESUBTYPE 0x0
BEGIN
    BLOCK \"StringFileInfo\"
    BEGIN
        BLOCK \"${block}\"
        BEGIN
${strings}        END
    END
    BLOCK \"VarFileInfo\"
    BEGIN
        VALUE \"Translation\", ${language}, ${codePage}
    END
END
" @ONLY)
endfunction()
