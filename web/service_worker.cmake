# Writes OUTPUT, the page's service worker, from TEMPLATE: FILES (names in DIST,
# comma-separated) are the files it keeps, and its cache is named after their contents, so
# that any change to any of them is a new build to the browser.
string(REPLACE "," ";" FILES "${FILES}")
set(contents "")
set(quoted "")
foreach(name ${FILES})
  file(SHA256 ${DIST}/${name} hash)
  string(APPEND contents "${name} ${hash}\n")
  list(APPEND quoted "'${name}'")
endforeach()
string(SHA256 BUILD "${contents}")
string(SUBSTRING "${BUILD}" 0 16 BUILD)
list(JOIN quoted ", " FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
