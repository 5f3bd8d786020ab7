# Writes OUTPUT: PAGE_DIR/index.html with its style sheet and scripts written into it, the
# module's script being MODULE_JS (a single-file build), so the page needs no other file.
# The font's acknowledgement and the check-up data's licence go in at the top, since each asks
# to travel with what this file carries: the font's data, figures computed from the study's.
file(READ ${PAGE_DIR}/index.html page)
set(notices)
foreach(notice ${PAGE_DIR}/font-acknowledgement.txt ${CHECK_UP_NOTICE})
  file(READ ${notice} text)
  string(FIND "${text}" "--" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "${notice} holds \"--\" and cannot be a comment in the page")
  endif()
  string(APPEND notices "<!--\n${text}-->\n")
endforeach()
string(REPLACE "<!DOCTYPE html>\n" "<!DOCTYPE html>\n${notices}" page "${page}")

# The served page fetches the module's script once its cover is up; this one has it before the
# page's own script.
string(REPLACE "<script src=\"lesson_page.js\"></script>"
  "<script src=\"lesson.js\"></script>\n<script src=\"lesson_page.js\"></script>" page "${page}")
string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" script_tags "${page}")
foreach(tag ${script_tags})
  string(REGEX REPLACE "<script src=\"([^\"]+)\"></script>" "\\1" name "${tag}")
  if(name STREQUAL "lesson.js")
    file(READ ${MODULE_JS} code)
  else()
    file(READ ${PAGE_DIR}/${name} code)
  endif()
  # An inline script ends at the first "</script" in it, whatever it stands in, and "<!--"
  # changes how the browser looks for that end.
  foreach(breaker "</script" "<!--")
    string(FIND "${code}" "${breaker}" found)
    if(NOT found EQUAL -1)
      message(FATAL_ERROR "${name} holds \"${breaker}\" and cannot be written into the page")
    endif()
  endforeach()
  string(REPLACE "${tag}" "<script>\n${code}\n</script>" page "${page}")
endforeach()

file(READ ${PAGE_DIR}/lesson.css style)
string(REPLACE "<link rel=\"stylesheet\" href=\"lesson.css\">" "<style>\n${style}</style>" page "${page}")

# The icon goes in as a data address: in a folder of its own the page has no other file.
file(READ ${PAGE_DIR}/favicon.svg icon)
string(REPLACE "%" "%25" icon "${icon}")
string(REPLACE "#" "%23" icon "${icon}")
string(REPLACE "\"" "%22" icon "${icon}")
string(REPLACE "<" "%3C" icon "${icon}")
string(REPLACE ">" "%3E" icon "${icon}")
string(REPLACE "\n" "" icon "${icon}")
string(REPLACE "href=\"favicon.svg\"" "href=\"data:image/svg+xml,${icon}\"" page "${page}")
# Opened from a folder the page has no files beside it to install or keep offline.
string(REPLACE "<link rel=\"manifest\" href=\"lesson.webmanifest\">\n" "" page "${page}")
file(WRITE ${OUTPUT} "${page}")
