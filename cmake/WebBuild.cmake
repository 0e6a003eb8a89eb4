# The browser build: the game's modules compiled by emscripten against the web backend
# (platform/web) instead of SDL and curl, linked into one page. Reached from the top
# CMakeLists.txt when the toolchain is emscripten's (scripts/web.sh runs it through emcmake).
#
# Index
#   1. Debian's header-only libraries, seen through a folder of their own
#   2. compiler and linker flags
#   3. the modules and the page

# ---- 1. header-only libraries -----------------------------------------------
# The host's /usr/include cannot be handed to emscripten whole (its C library would shadow
# emscripten's), so the few libraries the game uses are linked into a folder of the build.
set(WEB_INCLUDE ${PROJECT_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${WEB_INCLUDE})
foreach(dir fmt nlohmann stb)
    if(NOT EXISTS /usr/include/${dir})
        message(FATAL_ERROR "the web build needs /usr/include/${dir} (see scripts/web-packages.txt)")
    endif()
    file(CREATE_LINK /usr/include/${dir} ${WEB_INCLUDE}/${dir} SYMBOLIC)
endforeach()
# the SDL backend, its headless harness and the desktop command line stay out of the page
set(SOLITAIRE_OTHER_BACKEND "/platform/(sdl|harness)/|/app/(AppRunner|AppOptions|solitaire_main)\\.cpp$")

# ---- 2. flags ---------------------------------------------------------------
# fmt is used header-only; exceptions are on (the game raises and catches them).
add_compile_definitions(FMT_HEADER_ONLY=1)
# libc++ 13 has coroutines only under their experimental names (see platform/Coroutine.h).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
include_directories(SYSTEM ${WEB_INCLUDE})
add_link_options(-fexceptions)

# ---- 3. modules and page ----------------------------------------------------
solitaire_module(engine)
solitaire_module(platform)
solitaire_module(storage  DEPS platform)
solitaire_module(game     DEPS engine storage platform)
solitaire_module(table    DEPS game)
solitaire_module(services DEPS game)
solitaire_module(screens  DEPS game table)
solitaire_module(daily    DEPS game screens)
solitaire_module(app      DEPS game table screens services daily)

# The header-only fmt and the standard headers most files use, compiled once a module: the
# whole build takes 30% less compile time (395 s instead of 564 s of CPU), the page is the same.
option(SOLITAIRE_WEB_PCH "precompile the common headers of each module" ON)
if(SOLITAIRE_WEB_PCH)
    foreach(module engine platform storage game table services screens daily app)
        target_precompile_headers(${module} PRIVATE <string> <vector> <functional> <algorithm>
            <memory> <optional> <map> <filesystem> <fmt/format.h>)
    endforeach()
endif()

add_custom_target(layers ALL
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking the include directions of the modules"
    VERBATIM)

# The page: index.html with its script, the .wasm and the packaged assets (.data) in
# build/web/page. The DejaVu fonts are copied from the Debian font package into the build
# folder and packaged beside the game's own assets (never into the source tree).
set(WEB_PAGE ${PROJECT_BINARY_DIR}/page)
set(WEB_FONTS ${PROJECT_BINARY_DIR}/web-fonts)
file(MAKE_DIRECTORY ${WEB_FONTS})
foreach(font DejaVuSans DejaVuSans-Bold)
    file(COPY /usr/share/fonts/truetype/dejavu/${font}.ttf DESTINATION ${WEB_FONTS})
endforeach()
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
# The page is downloaded whole, so it carries a smaller deal pool than the stored tables: the
# first WEB_DEAL_RECORDS records of each, with their recycle companions (scripts/web-deals.py).
set(WEB_DEAL_RECORDS 400 CACHE STRING "records of each deal table the page carries")
set(WEB_DEALS ${PROJECT_BINARY_DIR}/web-deals)
file(GLOB WEB_DEAL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/deals/*.txt)
list(FILTER WEB_ASSET_FILES EXCLUDE REGEX "/assets/deals/")
set(WEB_DEAL_FILES)
foreach(table IN LISTS WEB_DEAL_SOURCES)
    get_filename_component(table ${table} NAME)
    list(APPEND WEB_DEAL_FILES ${WEB_DEALS}/${table})
endforeach()
add_custom_command(OUTPUT ${WEB_DEAL_FILES}
    COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/web-deals.py ${PROJECT_SOURCE_DIR}/assets/deals
            ${WEB_DEALS} ${WEB_DEAL_RECORDS}
    DEPENDS ${WEB_DEAL_SOURCES} ${PROJECT_SOURCE_DIR}/scripts/web-deals.py
    COMMENT "Choosing the page's deal pool"
    VERBATIM)
add_custom_target(web_deals DEPENDS ${WEB_DEAL_FILES})
add_dependencies(solitaire_web web_deals)
set(WEB_PRELOAD "SHELL:--preload-file ${WEB_DEALS}@/assets/deals")
file(GLOB WEB_ASSET_DIRS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/*)
foreach(dir IN LISTS WEB_ASSET_DIRS)
    get_filename_component(name ${dir} NAME)
    if(IS_DIRECTORY ${dir} AND NOT name STREQUAL "deals")
        list(APPEND WEB_PRELOAD "SHELL:--preload-file ${dir}@/assets/${name}")
    endif()
endforeach()
set(WEB_SHELL ${PROJECT_SOURCE_DIR}/platform/web/page/shell.html)
set_target_properties(solitaire_web PROPERTIES
    OUTPUT_NAME index
    SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${WEB_PAGE}
    LINK_DEPENDS "${WEB_SHELL};${WEB_ASSET_FILES};${WEB_DEAL_FILES}")
target_link_options(solitaire_web PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sMINIFY_HTML=0
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    --shell-file ${WEB_SHELL}
    ${WEB_PRELOAD}
    "SHELL:--preload-file ${WEB_FONTS}@/assets/fonts")
# the page's service worker, its manifest and its icons (drawn by tools/art's artmaker)
set(WEB_PAGE_FILES sw.js manifest.webmanifest icon-192.png icon-512.png)
list(TRANSFORM WEB_PAGE_FILES PREPEND ${PROJECT_SOURCE_DIR}/platform/web/page/)
# and gzip twins of the big files, which the page's server hands to browsers that take them
add_custom_command(TARGET solitaire_web POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_PAGE_FILES} ${WEB_PAGE}
    COMMAND gzip -9 -k -f index.wasm index.data index.js
    WORKING_DIRECTORY ${WEB_PAGE}
    VERBATIM)
