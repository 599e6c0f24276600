# Compiles text files into the program as byte arrays, so that data such as the word lists needs no file
# at run time. Every byte is written as a character escape, which keeps any content (quotes, backslashes,
# UTF-8) safe without escaping rules of its own and needs nothing beyond CMake and the compiler.
#
# Included, this file defines orv_embed_text_file(); run with "cmake -P", it writes one generated source.

# orv_embed_text_file(<input.txt> <output.cpp> <namespace> <symbol>)
# The generated source defines `const std::string_view <namespace>::<symbol>` holding the file's bytes.
# It is rebuilt whenever the text file or this script changes.
function(orv_embed_text_file input output namespace symbol)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DNAMESPACE=${namespace} -DSYMBOL=${symbol}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${input} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Embedding ${symbol} from ${input}"
    VERBATIM)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(required INPUT OUTPUT NAMESPACE SYMBOL)
    if(NOT DEFINED ${required})
      message(FATAL_ERROR "EmbedTextFiles.cmake: -D${required}=... is missing")
    endif()
  endforeach()

  file(READ ${INPUT} hex HEX)
  get_filename_component(inputName ${INPUT} NAME)
  set(text "// Generated from ${inputName} by EmbedTextFiles.cmake; edit the text file instead.\n")
  string(APPEND text "#include <string_view>\n\nnamespace ${NAMESPACE} {\n")
  if(hex STREQUAL "")
    string(APPEND text "extern const std::string_view ${SYMBOL};\nconst std::string_view ${SYMBOL}{};\n")
  else()
    # Sixteen bytes to a line keeps the generated file readable in a diff or a debugger.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(REPEAT "'\\\\x..'," 16 sixteenBytes)
    string(REGEX REPLACE "(${sixteenBytes})" "\\1\n    " bytes "${bytes}")
    string(REGEX REPLACE "[ \n]+$" "" bytes "${bytes}")
    string(APPEND text "namespace {\nconstexpr char ${SYMBOL}Bytes[] = {\n    ${bytes}\n};\n}  // namespace\n\n")
    string(APPEND text "extern const std::string_view ${SYMBOL};\n")
    string(APPEND text "const std::string_view ${SYMBOL}{${SYMBOL}Bytes, sizeof ${SYMBOL}Bytes};\n")
  endif()
  string(APPEND text "}  // namespace ${NAMESPACE}\n")
  file(WRITE ${OUTPUT} "${text}")
endif()
