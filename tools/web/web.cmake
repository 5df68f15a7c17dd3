# The game for a web page (emcmake; tools/web/build drives it and puts it beside index.html):
# tromsel.js, .wasm and .data, the last holding the native build's data folder. SDL and its
# libraries are static ones of tools/web/build's prefix, found through pkg-config as natively.
set(TROMSEL_WEB_DATA "" CACHE PATH "The native build's data folder, preloaded into the page")
if(NOT IS_DIRECTORY "${TROMSEL_WEB_DATA}/bilder")
  message(FATAL_ERROR "TROMSEL_WEB_DATA must name a native build's data folder (it is '${TROMSEL_WEB_DATA}')")
endif()

set(page ${CMAKE_SOURCE_DIR}/tools/web)
set_target_properties(tromsel PROPERTIES SUFFIX .js)
target_link_options(tromsel PRIVATE
  # The game's loop never returns: it gives the browser its turn once a frame (src/platform/web.cpp).
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
  -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS
  # The page's functions SDL calls, as emscripten's own SDL port asks for them (a file: their
  # names begin with $): its sound wakes with the first key or click, which browsers demand.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/sdl_functions.txt
  # An installed game, as the game sees it: its data in /usr/share/tromsel (tools/web/page.js).
  "SHELL:--preload-file ${TROMSEL_WEB_DATA}@/usr/share/tromsel"
  "SHELL:--exclude-file *saveit.png*"
  "SHELL:--pre-js ${page}/page.js")
set_property(TARGET tromsel APPEND PROPERTY LINK_DEPENDS
  ${page}/page.js ${page}/sdl_functions.txt ${TROMSEL_WEB_DATA}/../art.stamp ${TROMSEL_WEB_DATA}/../audio.stamp
  ${TROMSEL_LEVEL_FILES})
# The picture's bytes put in the canvas's order each frame (src/platform/web.cpp), sixteen at a
# time with WebAssembly's SIMD, which every current browser has.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/web.cpp PROPERTIES COMPILE_OPTIONS -msimd128)
