# The libraries behind the desktop platform. Their headers reach no other layer.

find_package(Threads REQUIRED)
pkg_check_modules(DesktopLibraries REQUIRED IMPORTED_TARGET
    fontconfig gio-2.0 libcrypto libcurl libpng libturbojpeg openal pangocairo sdl2 sqlite3)

target_link_libraries(Platform PRIVATE PkgConfig::DesktopLibraries Threads::Threads)

# For Boost.Stacktrace.
target_compile_definitions(Platform PRIVATE BOOST_STACKTRACE_USE_BACKTRACE)
target_link_libraries(Platform PRIVATE backtrace ${CMAKE_DL_LIBS})
