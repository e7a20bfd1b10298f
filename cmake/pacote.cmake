# The Debian package: "cmake --build build --target pacote" writes
# quv_<versão>_amd64.deb in the build folder through CPack. Besides what
# "cmake --install" puts in bin and share/quv, it carries the manual pages
# made from the programs' own help, the desktop entry with its icons, the
# copyright file and the changelog.

set(QUV_MANTENEDOR "Equipe do QUV <equipe@quv.example>"
    CACHE STRING "Mantenedor do pacote Debian")
find_program(QUV_GZIP gzip REQUIRED)

set(QUV_PACOTE_FONTES ${CMAKE_SOURCE_DIR}/data/pacote)
set(QUV_PACOTE_GERADOS ${CMAKE_BINARY_DIR}/pacote)
set(QUV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quv)

# A manual page from the program's --help, compressed as Debian wants it;
# `outro` is the program it refers to.
function(quv_pagina_manual alvo resumo outro)
  set(pagina ${QUV_PACOTE_GERADOS}/${alvo}.1)
  set(script ${CMAKE_SOURCE_DIR}/cmake/pagina_manual.cmake)
  add_custom_command(
    OUTPUT ${pagina}.gz
    COMMAND ${CMAKE_COMMAND} -DPROGRAMA=$<TARGET_FILE:${alvo}> -DNOME=${alvo}
            -DRESUMO=${resumo} -DVERSAO=${PROJECT_VERSION} -DOUTRO=${outro}
            -DSAIDA=${pagina} -P ${script}
    COMMAND ${QUV_GZIP} -9nf ${pagina}
    DEPENDS ${alvo} ${script}
    COMMENT "Página de manual de ${alvo}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUV_PACOTE_ARQUIVOS ${pagina}.gz)
  install(FILES ${pagina}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

file(MAKE_DIRECTORY ${QUV_PACOTE_GERADOS})
quv_pagina_manual(quvcli "declaração DOVRA sem janelas" quv)
if(QUV_GUI)
  quv_pagina_manual(quv "declaração mensal de admissões e desligamentos"
                    quvcli)
  find_program(QUV_RSVG_CONVERT rsvg-convert REQUIRED)
  add_custom_command(
    OUTPUT ${QUV_PACOTE_GERADOS}/quv.png
    COMMAND ${QUV_RSVG_CONVERT} --width=256 --height=256
            --output=${QUV_PACOTE_GERADOS}/quv.png ${QUV_PACOTE_FONTES}/quv.svg
    DEPENDS ${QUV_PACOTE_FONTES}/quv.svg
    COMMENT "Desenhando o ícone do QUV"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUV_PACOTE_ARQUIVOS
                                      ${QUV_PACOTE_GERADOS}/quv.png)
  install(FILES ${QUV_PACOTE_FONTES}/quv.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${QUV_PACOTE_FONTES}/quv.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${QUV_PACOTE_GERADOS}/quv.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()

# The changelog dates its entry from SOURCE_DATE_EPOCH when it is set.
string(TIMESTAMP QUV_DATA_PACOTE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${QUV_PACOTE_FONTES}/changelog.in
               ${QUV_PACOTE_GERADOS}/changelog @ONLY)
add_custom_command(
  OUTPUT ${QUV_PACOTE_GERADOS}/changelog.gz
  COMMAND ${QUV_GZIP} -9nkf ${QUV_PACOTE_GERADOS}/changelog
  DEPENDS ${QUV_PACOTE_GERADOS}/changelog
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY QUV_PACOTE_ARQUIVOS
                                    ${QUV_PACOTE_GERADOS}/changelog.gz)
install(FILES ${QUV_PACOTE_FONTES}/copyright ${QUV_PACOTE_GERADOS}/changelog.gz
        DESTINATION ${QUV_DOC_DIR})

get_property(arquivos GLOBAL PROPERTY QUV_PACOTE_ARQUIVOS)
add_custom_target(quv_arquivos_pacote ALL DEPENDS ${arquivos})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUV_MANTENEDOR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The PDF writer embeds Liberation Sans; the browser opens the help pages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "declaração mensal de admissões e desligamentos (DOVRA)
O QUV mantém os estabelecimentos do empregador, o estoque mensal de
empregados e as admissões e desligamentos do mês, gera o arquivo da
declaração mensal (ou um arquivo de ACERTO), analisa campo a campo
qualquer arquivo de declaração antes do envio, imprime os relatórios
e o recibo e faz cópias de segurança dos dados.
.
O pacote traz o programa de janelas, quv, e o quvcli, que faz os
mesmos trabalhos na linha de comando.")
include(CPack)

add_custom_target(
  pacote
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config
          ${CMAKE_BINARY_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Montando o pacote Debian"
  VERBATIM)
add_dependencies(pacote quvcli quv_arquivos_pacote)
if(QUV_GUI)
  add_dependencies(pacote quv)
endif()
