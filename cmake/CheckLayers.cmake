# Checks that every #include of the project's own headers points down the layers:
#
#   engine, platform      see only themselves
#   storage               sees platform
#   game                  sees engine, storage, platform
#   table                 sees game and below
#   screens               sees table and below
#   daily                 sees screens and below
#   tools                 sees engine, platform
#   server                sees only itself (the score server knows nothing of the game)
#   app                   sees every module but server
#   bench                 sees every module
#   no folder but tests/ and fuzz/ (the fuzz targets, which see everything like the
#                         tests and share their helpers) includes a header from tests/
#
# Inside a module, the includes between its folders (engine, engine/search,
# platform/scene, platform/time, ...) form no cycle: each cycle is printed
# folder by folder with one including file for each step, and the script fails.
#
# Run as a script: cmake -DROOT=<source folder> -P cmake/CheckLayers.cmake
# Every include against these directions is printed with its file, line and rule,
# and the script fails.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "CheckLayers: pass -DROOT=<source folder>")
endif()

set(modules engine platform storage game table screens daily services tools server app bench)
set(sees_engine   engine)
set(sees_platform platform)
set(sees_storage  storage platform)
set(sees_game     game engine storage platform)
set(sees_table    table game engine storage platform)
set(sees_screens  screens table game engine storage platform)
set(sees_daily    daily screens table game engine storage platform)
set(sees_services services game engine storage platform)
set(sees_tools    tools engine platform)
set(sees_server   server)
set(sees_app      app daily services screens table game engine storage platform tools)
set(sees_bench    ${sees_app} server)

# KNOWN CYCLES STILL TO BREAK. Each is written as its folders in sorted order joined
# by "+". A cycle listed here does not fail the build (any other cycle does); once it
# is gone the check says so and the entry goes. The list is meant to end up empty.
set(known_cycles)

set(faults 0)
set(folders "")
foreach(module IN LISTS modules)
    file(GLOB_RECURSE sources LIST_DIRECTORIES false
        "${ROOT}/${module}/*.h" "${ROOT}/${module}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z_]+/")
        if(NOT lines)
            continue()
        endif()
        file(RELATIVE_PATH shown "${ROOT}" "${source}")
        get_filename_component(from "${shown}" DIRECTORY)
        foreach(line IN LISTS lines)
            string(REGEX MATCH "\"(([A-Za-z_]+)/[^\"]*)\"" included "${line}")
            set(path "${CMAKE_MATCH_1}")
            set(target "${CMAKE_MATCH_2}")
            if(target STREQUAL module)
                # An edge between two folders of the module, kept with its first file.
                get_filename_component(to "${path}" DIRECTORY)
                if(NOT to STREQUAL from AND NOT DEFINED "via_${from}+${to}")
                    set("via_${from}+${to}" "${shown} includes ${path}")
                    list(APPEND "out_${from}" "${to}")
                    list(APPEND folders "${from}")
                endif()
                continue()
            endif()
            if(target STREQUAL "tests")
                set(rule "product code never includes a test header")
            elseif(target IN_LIST modules AND NOT target IN_LIST sees_${module})
                string(REPLACE ";" ", " allowed "${sees_${module}}")
                set(rule "${module}/ may include only ${allowed}")
            else()
                continue()
            endif()
            message("${shown}: includes ${included}: ${rule}")
            math(EXPR faults "${faults} + 1")
        endforeach()
    endforeach()
endforeach()

# ---- cycles between folders ----------------------------------------------------------
# From each folder, a breadth-first walk along its includes; reaching the folder again
# gives the shortest cycle through it. Each cycle is reported once.
list(REMOVE_DUPLICATES folders)
set(cycles 0)
set(reported "")
set(seen_known "")
foreach(start IN LISTS folders)
    set(queue "")
    set(seen "")
    set(found OFF)
    set(current "${start}")
    set(i 0)
    while(NOT found)
        foreach(next IN LISTS "out_${current}")
            if(NOT next IN_LIST seen)
                list(APPEND seen "${next}")
                list(APPEND queue "${next}")
                set("back_${next}" "${current}")
                if(next STREQUAL start)
                    set(found ON)
                    break()
                endif()
            endif()
        endforeach()
        list(LENGTH queue length)
        if(found OR i EQUAL length)
            break()
        endif()
        list(GET queue ${i} current)
        math(EXPR i "${i} + 1")
    endwhile()
    if(NOT found)
        continue()
    endif()
    set(ring "${start}")
    set(step "${back_${start}}")
    while(NOT step STREQUAL start)
        list(PREPEND ring "${step}")
        set(step "${back_${step}}")
    endwhile()
    set(key ${ring})
    list(SORT key)
    string(REPLACE ";" "+" key "${key}")
    if(key IN_LIST reported)
        continue()
    endif()
    list(APPEND reported "${key}")
    if(key IN_LIST known_cycles)
        list(APPEND seen_known "${key}")
        continue()
    endif()
    list(PREPEND ring "${start}")
    string(REPLACE ";" " -> " shown "${ring}")
    message("include cycle between folders: ${shown}")
    list(LENGTH ring length)
    math(EXPR last "${length} - 2")
    foreach(k RANGE 0 ${last})
        math(EXPR k1 "${k} + 1")
        list(GET ring ${k} a)
        list(GET ring ${k1} b)
        message("    ${a} -> ${b}: ${via_${a}+${b}}")
    endforeach()
    math(EXPR cycles "${cycles} + 1")
endforeach()
foreach(key IN LISTS known_cycles)
    if(NOT key IN_LIST seen_known)
        message("CheckLayers: the known cycle ${key} is gone: take it off known_cycles")
    endif()
endforeach()

if(faults GREATER 0 OR cycles GREATER 0)
    message(FATAL_ERROR
        "CheckLayers: ${faults} include(s) against the layers, ${cycles} cycle(s) between folders")
endif()
