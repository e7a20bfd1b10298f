# Installs the build into DESTINO and checks that the programs, the
# reference tables and the help pages are there.
file(REMOVE_RECURSE ${DESTINO})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${DESTINO}
                RESULT_VARIABLE resultado OUTPUT_QUIET)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "cmake --install falhou: ${resultado}")
endif()
set(esperados bin/quvcli share/quv/ref/VERSAO share/quv/ajuda/index.html
              share/quv/quv.ini.exemplo)
if(GUI)
  list(APPEND esperados bin/quv bin/quvcli-pdf)
endif()
foreach(arquivo IN LISTS esperados)
  if(NOT EXISTS ${DESTINO}/${arquivo})
    message(FATAL_ERROR "Faltou instalar ${arquivo}")
  endif()
endforeach()
file(GLOB tabelas ${DESTINO}/share/quv/ref/*.csv)
if(NOT tabelas)
  message(FATAL_ERROR "Faltou instalar as tabelas de referência")
endif()
file(REMOVE_RECURSE ${DESTINO})
