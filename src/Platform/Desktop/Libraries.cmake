# The libraries behind the desktop platform. Their headers reach no other layer.

find_package(Threads REQUIRED)
pkg_check_modules(DesktopLibraries REQUIRED IMPORTED_TARGET
    fontconfig glib-2.0 gobject-2.0 libpng pangocairo sdl2)
# Opened when they are first needed, as LateLibrary tells: only their headers are taken here.
pkg_check_modules(LateLibraries REQUIRED gio-2.0 libcrypto libcurl libturbojpeg openal sqlite3)

target_link_libraries(Platform PRIVATE PkgConfig::DesktopLibraries Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(Platform SYSTEM PRIVATE ${LateLibraries_INCLUDE_DIRS})

# For Boost.Stacktrace.
target_compile_definitions(Platform PRIVATE BOOST_STACKTRACE_USE_BACKTRACE)
target_link_libraries(Platform PRIVATE backtrace)

# X11's headers define words such as None and Status, which are kept from the other sources of their folder.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Display/FrontBuffer.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
