# install.cmake - what is installed beside the interpreter and its manual:
# the example lessons, editor support and shell completion, each where its
# tool looks for it under the prefix (/usr in the Debian package).

install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        FILES_MATCHING PATTERN "*.p")

# Vim reads the vimfiles folder under /usr/share/vim: it is on Debian's
# default 'runtimepath', after the user's own ~/.vim.
foreach(kind syntax ftdetect ftplugin compiler)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/editors/vim/${kind}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/vim/vimfiles)
endforeach()

# The TextMate grammar, for any editor that reads one, and the VS Code
# extension folder made around it (ready to link into ~/.vscode/extensions).
set(ORVANE_EDITORS_DIR ${CMAKE_INSTALL_DATADIR}/orvane)
install(FILES ${PROJECT_SOURCE_DIR}/editors/textmate/pilot.tmLanguage.json
        DESTINATION ${ORVANE_EDITORS_DIR}/textmate)
install(FILES ${PROJECT_SOURCE_DIR}/editors/vscode/package.json
              ${PROJECT_SOURCE_DIR}/editors/vscode/language-configuration.json
              ${PROJECT_SOURCE_DIR}/editors/vscode/README.md
        DESTINATION ${ORVANE_EDITORS_DIR}/vscode)
install(FILES ${PROJECT_SOURCE_DIR}/editors/textmate/pilot.tmLanguage.json
        DESTINATION ${ORVANE_EDITORS_DIR}/vscode/syntaxes)

# bash-completion loads completions/NAME the first time NAME is completed.
install(FILES ${PROJECT_SOURCE_DIR}/completion/orvane
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
