# Sources are found by folder, and the sources of one folder compile as one unit.

function(add_sources_below target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH parent)
        file(RELATIVE_PATH group ${PROJECT_SOURCE_DIR} ${parent})
        string(MAKE_C_IDENTIFIER ${group} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# add_layer(NAME FOLDERS... [ON LAYER]) makes a library of the folders of src/. It sees the headers of those folders
# and of the layers below it, and no others, so an include that points upwards does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "ON" "")
    add_library(${name} STATIC)
    set(headers ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${headers})
    foreach(folder IN LISTS LAYER_UNPARSED_ARGUMENTS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${headers}/${folder} SYMBOLIC)
        add_sources_below(${name} ${PROJECT_SOURCE_DIR}/src/${folder})
    endforeach()
    target_include_directories(${name} PUBLIC ${headers})
    target_link_libraries(${name} PUBLIC ${LAYER_ON})
endfunction()

# An executable on top of all layers, with the baked art beside it.
function(add_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE App)
    target_sources(${name} PRIVATE $<$<CONFIG:Checked>:${PROJECT_SOURCE_DIR}/tools/SanitizerDefaults.cpp>)
    add_dependencies(${name} art)
endfunction()
