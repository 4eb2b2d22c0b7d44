# `bench` measures speed with Google Benchmark. Its figures are for people to read; nothing passes or fails on them.

find_package(benchmark REQUIRED)

add_program(bench)
add_sources_below(bench ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench PRIVATE benchmark::benchmark_main)
target_include_directories(bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
