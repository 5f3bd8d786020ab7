# Runs the title screen in the replay tool and makes the menu icons from its frame.
# Called as: cmake -DREPLAY=... -DTITLE_ICON=... -DOUTPUT_DIR=... -P make_icons.cmake
set(frames "${OUTPUT_DIR}/title-frames")
file(REMOVE_RECURSE "${frames}")
file(WRITE "${OUTPUT_DIR}/title-keys" "k")
execute_process(COMMAND "${REPLAY}" --screen show_title --frames "${frames}"
  INPUT_FILE "${OUTPUT_DIR}/title-keys" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay tool ended with ${status} on the title screen")
endif()

# The title has one pause and no wait, so its one numbered frame is the title at its pause.
file(GLOB title_frame "${frames}/[0-9]*.png")
list(LENGTH title_frame count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one frame of the title at its pause, found ${count}")
endif()

foreach(size 48 128 256)
  execute_process(COMMAND "${TITLE_ICON}" --frame "${title_frame}" --size ${size}
      --output "${OUTPUT_DIR}/${size}.png"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "title-icon ended with ${status} at ${size} pixels")
  endif()
endforeach()
