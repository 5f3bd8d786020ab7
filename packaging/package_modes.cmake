# Run by CPack on the files it is about to pack: every folder 0755. CPack makes the folders by
# the builder's umask, so that under 077 they would be 0700 and closed to every pupil on the
# machine the package goes to. The files' modes are the install rules' own (0644, or 0755 for
# the programs) whatever the umask.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
    file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
