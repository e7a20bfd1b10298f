# Compiler warnings for every target of the project; QUV_AVISOS_COMO_ERROS
# turns them into errors (the test command sets it, so a warning fails CI).
option(QUV_AVISOS_COMO_ERROS "Avisos do compilador como erros" OFF)

function(quv_avisos)
  foreach(alvo IN LISTS ARGN)
    target_compile_options(${alvo} PRIVATE -Wall -Wextra)
    # GCC 12 reports overlapping copies inside std::string assignments that
    # cannot overlap (GCC bug 105651, mended in GCC 13).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${alvo} PRIVATE -Wno-restrict)
    endif()
    if(QUV_AVISOS_COMO_ERROS)
      target_compile_options(${alvo} PRIVATE -Werror)
    endif()
  endforeach()
endfunction()
