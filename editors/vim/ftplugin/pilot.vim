" Settings for PILOT lessons: remarks for comments, and :make running the
" lesson checker (compiler/orvane.vim).
if exists('b:did_ftplugin')
  finish
endif
let b:did_ftplugin = 1

setlocal commentstring=R:%s
setlocal comments=:R:
compiler orvane

let b:undo_ftplugin = 'setlocal commentstring< comments< makeprg< errorformat<'
