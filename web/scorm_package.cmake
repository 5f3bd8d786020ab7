# Writes OUTPUT, a zip for a learning platform: imsmanifest.xml at its root, made from TEMPLATE
# with every file of FILES (names in DIST, comma-separated) named as a file of the one resource,
# and those files beside it; they are gathered in STAGING first. PYTHON runs write_zip.py, which
# gives the same bytes for the same files.
string(REPLACE "," ";" FILES "${FILES}")
set(staging ${STAGING})
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging})
set(RESOURCE_FILES "")
foreach(name ${FILES})
  file(COPY ${DIST}/${name} DESTINATION ${staging})
  string(APPEND RESOURCE_FILES "      <file href=\"${name}\"/>\n")
endforeach()
string(REGEX REPLACE "\n$" "" RESOURCE_FILES "${RESOURCE_FILES}")
configure_file(${TEMPLATE} ${staging}/imsmanifest.xml @ONLY)
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/write_zip.py ${OUTPUT} ${staging}
  imsmanifest.xml ${FILES} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not write ${OUTPUT}")
endif()
file(REMOVE_RECURSE ${staging})
