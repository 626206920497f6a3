# Reads the voice clip catalogue, resources/clips/catalogue.json: one entry per clip, numbered
# from 0 without gaps, clip n being the file clips/Rnn.wav and the sound resource "Rnn". Sets
#   OSTAVIN_CLIP_COUNT   the number of clips
#   OSTAVIN_CLIP_NAMES   their names, R00 onwards
# and configures again when the catalogue changes. Shared with the fuzz project.
get_filename_component(OSTAVIN_CLIP_CATALOGUE
                       ${CMAKE_CURRENT_LIST_DIR}/../resources/clips/catalogue.json ABSOLUTE)
file(READ ${OSTAVIN_CLIP_CATALOGUE} catalogue)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${OSTAVIN_CLIP_CATALOGUE})

string(JSON OSTAVIN_CLIP_COUNT LENGTH "${catalogue}" clips)
set(OSTAVIN_CLIP_NAMES)
math(EXPR last "${OSTAVIN_CLIP_COUNT} - 1")
foreach(index RANGE ${last})
    string(JSON number GET "${catalogue}" clips ${index} number)
    if(NOT number EQUAL index)
        message(FATAL_ERROR "clip catalogue: entry ${index} is numbered ${number}")
    endif()
    string(REGEX REPLACE "^(.)$" "0\\1" padded ${number})
    list(APPEND OSTAVIN_CLIP_NAMES R${padded})
endforeach()
