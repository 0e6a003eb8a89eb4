# Checks that every #include of the project's own headers points down the layers:
#
#   engine, platform      see only themselves
#   storage               sees platform
#   game                  sees engine, storage, platform
#   table                 sees game and below
#   screens               sees table and below
#   tools                 sees engine, platform
#   app, bench            see every module
#   no folder but tests/  includes a header from tests/
#
# Run as a script: cmake -DROOT=<source folder> -P cmake/CheckLayers.cmake
# Every include against these directions is printed with its file, line and rule,
# and the script fails.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
    message(FATAL_ERROR "CheckLayers: pass -DROOT=<source folder>")
endif()

set(modules engine platform storage game table screens daily services tools app bench)
set(sees_engine   engine)
set(sees_platform platform)
set(sees_storage  storage platform)
set(sees_game     game engine storage platform)
set(sees_table    table game engine storage platform)
set(sees_screens  screens table game engine storage platform)
set(sees_daily    daily screens table game engine storage platform)
set(sees_services services game engine storage platform)
set(sees_tools    tools engine platform)
set(sees_app      app daily services screens table game engine storage platform tools)
set(sees_bench    ${sees_app})

set(faults 0)
foreach(module IN LISTS modules)
    file(GLOB_RECURSE sources LIST_DIRECTORIES false
        "${ROOT}/${module}/*.h" "${ROOT}/${module}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z_]+/")
        foreach(line IN LISTS lines)
            string(REGEX MATCH "\"([A-Za-z_]+)/[^\"]*\"" included "${line}")
            set(target "${CMAKE_MATCH_1}")
            if(target STREQUAL "tests")
                set(rule "product code never includes a test header")
            elseif(target IN_LIST modules AND NOT target IN_LIST sees_${module})
                string(REPLACE ";" ", " allowed "${sees_${module}}")
                set(rule "${module}/ may include only ${allowed}")
            else()
                continue()
            endif()
            file(RELATIVE_PATH shown "${ROOT}" "${source}")
            message("${shown}: includes ${included}: ${rule}")
            math(EXPR faults "${faults} + 1")
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "CheckLayers: ${faults} include(s) against the layers")
endif()
