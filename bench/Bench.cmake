# `bench` measures speed with Google Benchmark. Its figures are for people to read; nothing passes or fails on them.

find_package(benchmark REQUIRED)

add_program(bench)
add_sources_below(bench ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench PRIVATE benchmark::benchmark_main)
target_include_directories(bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# What window.sh needs besides the game.
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
add_executable(bare-window tools/bare-window/main.cpp)
add_library(first-frame MODULE tools/bare-window/FirstFrame.cpp)
target_link_libraries(bare-window PRIVATE PkgConfig::Sdl)
target_link_libraries(first-frame PRIVATE PkgConfig::Sdl ${CMAKE_DL_LIBS})
