# gh_embed_tree(<target> <webroot>): an object library carrying <webroot>/game as read-only data, regenerated
# whenever <webroot>/tree.txt changes. Link it with launcher/embedded_tree.cpp to get Tree::embedded().
set(GH_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/embed_tree.cmake")

function(gh_embed_tree target webroot)
  set(listing "${webroot}/tree.txt")
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/${target}.s")
  if(WIN32)
    set(format coff)
  else()
    set(format elf)
  endif()
  add_custom_command(
    OUTPUT "${asm}"
    COMMAND "${CMAKE_COMMAND}" "-DLISTING=${listing}" "-DROOT=${webroot}/game" "-DOUT=${asm}"
            "-DFORMAT=${format}" -P "${GH_EMBED_SCRIPT}"
    DEPENDS "${listing}" "${GH_EMBED_SCRIPT}"
    COMMENT "Embedding the tree listed in ${listing}"
    VERBATIM)
  set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${listing}")
  add_library(${target} OBJECT "${asm}")
endfunction()
