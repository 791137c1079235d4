" Compiler plugin for PILOT lessons: :make checks the current lesson with
" `orvane --check`, which prints one finding a line as compilers do,
" "FILE:LINE:COLUMN: error: MESSAGE [KIND]" (or "warning"), and the
" quickfix list takes them as they come.
if exists('current_compiler')
  finish
endif
let current_compiler = 'orvane'

if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif

CompilerSet makeprg=orvane\ --check\ %:S
CompilerSet errorformat=%f:%l:%c:\ %trror:\ %m,%f:%l:%c:\ %tarning:\ %m,%-G%.%#
