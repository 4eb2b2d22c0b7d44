# The target `art` bakes the atlases, the application icon and the sound effects into baked/; see docs/ART.md.
# Lists are read here and handed over as arguments, so a changed line bakes only the atlas or sound that it belongs to.

set(BAKED ${PROJECT_BINARY_DIR}/baked)
set(ART ${PROJECT_SOURCE_DIR}/assets/Art)
set(NOTO ${PROJECT_SOURCE_DIR}/node_modules/@iconify-json/noto/icons.json)
set(TWEMOJI ${PROJECT_SOURCE_DIR}/node_modules/@iconify-json/twemoji/icons.json)

if(NOT EXISTS ${NOTO} OR NOT EXISTS ${TWEMOJI})
    message(FATAL_ERROR "The picture sets are not installed: run `npm ci`.")
endif()
find_program(SOX sox REQUIRED)

add_subdirectory(tools/bake)
add_custom_target(art ALL)
file(MAKE_DIRECTORY ${BAKED}/Atlases ${BAKED}/Sounds)

# The lines of a list, without comments and empty lines.
function(read_list file result)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} lines REGEX "^[^# ]")
    list(REMOVE_DUPLICATES lines)
    set(${result} ${lines} PARENT_SCOPE)
endfunction()

# Splits a line into its first word and the others.
function(split_line line first others)
    separate_arguments(words UNIX_COMMAND ${line})
    list(POP_FRONT words word)
    set(${first} ${word} PARENT_SCOPE)
    set(${others} ${words} PARENT_SCOPE)
endfunction()

# add_art(NAME OUTPUT ... COMMAND ... DEPENDS ...) makes a command part of `art`.
function(add_art name)
    cmake_parse_arguments(PARSE_ARGV 1 STEP "" "" "OUTPUT;COMMAND;DEPENDS")
    add_custom_command(${ARGN} COMMENT "Baking ${name}" VERBATIM)
    target_sources(art PRIVATE ${STEP_OUTPUT})
endfunction()

# add_atlas(NAME KIND INPUTS ARGUMENTS...) runs `bake KIND`, again whenever one of the files INPUTS changes.
function(add_atlas name kind inputs)
    set(stem ${BAKED}/Atlases/${name})
    add_art("atlas ${name}" OUTPUT ${stem}.json
        COMMAND bake ${kind} ${stem} ${inputs} ${ARGN} DEPENDS bake ${inputs})
endfunction()

function(add_listed_atlas name kind size file)
    read_list(${ART}/${file} pictures)
    add_atlas(${name} ${kind} ${NOTO} ${size} ${pictures})
endfunction()

function(add_card_atlases)
    read_list(${ART}/pictures.txt lines)
    foreach(line IN LISTS lines)
        split_line(${line} category pictures)
        if(category STREQUAL "FLAGS")
            add_atlas(${category} pictures ${TWEMOJI} 256 ${pictures})
        else()
            add_atlas(${category} pictures ${NOTO} 256 ${pictures})
        endif()
    endforeach()
endfunction()

function(add_drawn_atlases)
    file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${ART} ${ART}/*)
    foreach(folder IN LISTS folders)
        if(IS_DIRECTORY ${ART}/${folder})
            file(GLOB drawings CONFIGURE_DEPENDS ${ART}/${folder}/*.svg)
            add_atlas(${folder} drawings "${drawings}")
        endif()
    endforeach()
endfunction()

function(add_sounds)
    set(script ${PROJECT_SOURCE_DIR}/tools/bake/sound.sh)
    read_list(${PROJECT_SOURCE_DIR}/assets/Sounds/recipes.txt lines)
    foreach(line IN LISTS lines)
        split_line(${line} alias recipe)
        set(sound ${BAKED}/Sounds/${alias}.wav)
        add_art("sound ${alias}" OUTPUT ${sound} COMMAND bash ${script} ${sound} ${recipe} DEPENDS ${script})
    endforeach()
endfunction()

add_card_atlases()
add_listed_atlas(Backs silhouettes 192 backs.txt)
add_listed_atlas(Icons pictures 160 icons.txt)
add_listed_atlas(Large pictures 384 large.txt)
add_listed_atlas(Map pictures 256 map.txt)
add_drawn_atlases()
add_art("the application icon" OUTPUT ${BAKED}/app-icon.png
    COMMAND bake image ${BAKED}/app-icon.png ${ART}/app-icon.svg DEPENDS bake ${ART}/app-icon.svg)
add_sounds()
