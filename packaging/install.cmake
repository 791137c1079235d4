# install.cmake - what is installed beside the interpreter and its manual:
# the example lessons, editor support and shell completion, each where its
# tool looks for it under the prefix (/usr in the Debian package). A file
# that two tools look for in two places is installed once, and linked from
# the other place.

install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        FILES_MATCHING PATTERN "*.p"
        PATTERN "sessions" EXCLUDE)

# A relative symbolic link at DESTINATION/NAME to TARGET (relative to
# DESTINATION), made in the build tree and installed as a link.
set(ORVANE_LINKS_DIR ${PROJECT_BINARY_DIR}/packaging/links)
function(orvane_install_link target destination name)
  set(link ${ORVANE_LINKS_DIR}/${destination}/${name})
  get_filename_component(link_dir ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${link_dir})
  file(CREATE_LINK ${target} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${destination})
endfunction()

# Vim reads the vimfiles folder under /usr/share/vim: it is on Debian's
# default 'runtimepath', after the user's own ~/.vim. Neovim reads
# nvim/site under each folder of $XDG_DATA_DIRS (/usr/share/nvim/site on
# Debian), where each file is a link to Vim's.
set(ORVANE_VIM_DIR ${CMAKE_INSTALL_DATADIR}/vim/vimfiles)
set(ORVANE_NEOVIM_DIR ${CMAKE_INSTALL_DATADIR}/nvim/site)
foreach(kind syntax ftdetect ftplugin compiler)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/editors/vim/${kind} DESTINATION ${ORVANE_VIM_DIR})
  file(GLOB vim_files RELATIVE ${PROJECT_SOURCE_DIR}/editors/vim/${kind}
       CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/editors/vim/${kind}/*.vim)
  foreach(file IN LISTS vim_files)
    orvane_install_link(../../../vim/vimfiles/${kind}/${file}
                        ${ORVANE_NEOVIM_DIR}/${kind} ${file})
  endforeach()
endforeach()

# The TextMate grammar, for any editor that reads one, and the VS Code
# extension folder made around it (ready to link into ~/.vscode/extensions),
# which links to the grammar.
set(ORVANE_EDITORS_DIR ${CMAKE_INSTALL_DATADIR}/orvane)
install(FILES ${PROJECT_SOURCE_DIR}/editors/textmate/pilot.tmLanguage.json
        DESTINATION ${ORVANE_EDITORS_DIR}/textmate)
set(ORVANE_VSCODE_SOURCE ${PROJECT_SOURCE_DIR}/editors/vscode)
install(FILES ${ORVANE_VSCODE_SOURCE}/package.json
              ${ORVANE_VSCODE_SOURCE}/language-configuration.json
              ${ORVANE_VSCODE_SOURCE}/extension.js
              ${ORVANE_VSCODE_SOURCE}/lesson_detection.js
              ${ORVANE_VSCODE_SOURCE}/language_server.js
              ${ORVANE_VSCODE_SOURCE}/icon.png
              ${ORVANE_VSCODE_SOURCE}/README.md
              ${ORVANE_VSCODE_SOURCE}/CHANGELOG.md
        DESTINATION ${ORVANE_EDITORS_DIR}/vscode)
orvane_install_link(../../textmate/pilot.tmLanguage.json
                    ${ORVANE_EDITORS_DIR}/vscode/syntaxes pilot.tmLanguage.json)

# bash-completion loads completions/NAME the first time NAME is completed.
install(FILES ${PROJECT_SOURCE_DIR}/completion/orvane
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# Tags that lintian reports about the package, each with the reason it
# stays (the file says).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME orvane)
