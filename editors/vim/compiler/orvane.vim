" Compiler plugin for PILOT lessons: :make checks the current lesson with
" `orvane --check`, which prints one finding a line as compilers do,
" "FILE:LINE:COLUMN: error: MESSAGE [KIND]" (or "warning", "note"), and
" the quickfix list takes them as they come. The quickfix list counts
" columns in bytes, so the checker is asked to count them so too.
if exists('current_compiler')
  finish
endif
let current_compiler = 'orvane'

if exists(':CompilerSet') != 2
  command -nargs=* CompilerSet setlocal <args>
endif

CompilerSet makeprg=orvane\ --check\ --columns=bytes\ %:S
CompilerSet errorformat=%f:%l:%c:\ %trror:\ %m,%f:%l:%c:\ %tarning:\ %m,%f:%l:%c:\ %tote:\ %m,%-G%.%#
