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
set(WEB_SHELL ${PROJECT_SOURCE_DIR}/platform/web/page/shell.html)
set_target_properties(solitaire_web PROPERTIES
    OUTPUT_NAME index
    SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${WEB_PAGE}
    LINK_DEPENDS "${WEB_SHELL};${WEB_ASSET_FILES}")
target_link_options(solitaire_web PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sMINIFY_HTML=0
    -sENVIRONMENT=web
    --shell-file ${WEB_SHELL}
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${WEB_FONTS}@/assets/fonts")
