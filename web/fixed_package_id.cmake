# Gives the served module's data package an identifier made from its data: emscripten writes a
# random one into MODULE_JS, which would make every build of one commit differ. Equal data
# gives an equal identifier, which is all a cache keyed by it needs.
# Called as: cmake -DMODULE_JS=... -DDATA=... -P fixed_package_id.cmake
file(SHA256 ${DATA} hash)
string(REGEX REPLACE "^(........)(....)(....)(....)(............).*$" "\\1-\\2-\\3-\\4-\\5" id "${hash}")
file(READ ${MODULE_JS} code)
string(REGEX MATCHALL "\"package_uuid\":\"[0-9a-f-]+\"" found "${code}")
list(LENGTH found count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${MODULE_JS} names ${count} data package identifiers, not one")
endif()
string(REGEX REPLACE "\"package_uuid\":\"[0-9a-f-]+\"" "\"package_uuid\":\"${id}\"" code "${code}")
file(WRITE ${MODULE_JS} "${code}")
