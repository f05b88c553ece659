# Writes the assembly file that carries a staged tree as read-only data in the executable.
# Run as: cmake -DLISTING=<webroot>/tree.txt -DROOT=<webroot>/game -DOUT=<file.s> -DFORMAT=elf|coff -P embed_tree.cmake
# The listing holds one file per line (path relative to ROOT, then tab-separated fields that are not read here).
# The output defines three symbols: gh_tree_data (every file's bytes, one after another), gh_tree_index (per file
# four 64-bit words: data offset, size, name offset, name length) and gh_tree_count; gh_tree_names holds the
# names. Every offset and size is a difference of labels, so the assembler measures the files itself.

foreach(var LISTING ROOT OUT FORMAT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed_tree: ${var} is not set")
  endif()
endforeach()
if(NOT EXISTS "${LISTING}")
  message(FATAL_ERROR "embed_tree: no listing at ${LISTING}; stage the served tree first (node tools/stage.mjs)")
endif()

if(FORMAT STREQUAL "coff")
  set(section ".section .rdata,\"dr\"")
  set(trailer "")
else()
  set(section ".section .rodata")
  set(trailer ".section .note.GNU-stack,\"\",@progbits\n")
endif()

file(STRINGS "${LISTING}" lines ENCODING UTF-8)
set(data "")
set(index "")
set(names "")
set(count 0)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "\t.*$" "" rel "${line}")
  if(rel STREQUAL "")
    continue()
  endif()
  if(NOT EXISTS "${ROOT}/${rel}")
    message(FATAL_ERROR "embed_tree: ${ROOT}/${rel} is listed but missing; stage the served tree again")
  endif()
  string(REPLACE "\\" "\\\\" quoted "${rel}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" root_quoted "${ROOT}")
  string(REPLACE "\"" "\\\"" root_quoted "${root_quoted}")
  string(APPEND data ".Lf${count}: .incbin \"${root_quoted}/${quoted}\"\n.Le${count}:\n")
  string(APPEND index "  .quad .Lf${count} - gh_tree_data, .Le${count} - .Lf${count}, .Ln${count} - gh_tree_names, .Lm${count} - .Ln${count}\n")
  string(APPEND names ".Ln${count}: .ascii \"${quoted}\"\n.Lm${count}:\n")
  math(EXPR count "${count} + 1")
endforeach()

set(text "# Generated from ${LISTING}; do not edit.\n${section}\n")
string(APPEND text "  .globl gh_tree_data\n  .p2align 4\ngh_tree_data:\n${data}")
string(APPEND text "  .p2align 3\n  .globl gh_tree_index\ngh_tree_index:\n${index}")
string(APPEND text "  .globl gh_tree_count\ngh_tree_count:\n  .quad ${count}\n")
string(APPEND text "  .globl gh_tree_names\ngh_tree_names:\n${names}  .byte 0\n${trailer}")
# Always rewritten, so the object is reassembled whenever the listing changes (a file's bytes may change
# while its path and size stay, and the assembler cannot see into .incbin).
file(WRITE "${OUT}" "${text}")
