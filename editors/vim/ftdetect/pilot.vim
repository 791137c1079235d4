" Detects PILOT lessons. Their extension, .p, is Pascal's and Progress's
" too, so a .p file is taken for a lesson by what it holds: a first line
" "#!...orvane", or first lines that read as statements of a lesson.
autocmd BufNewFile,BufRead *.p call s:DetectLesson()

" A line of a lesson: a command letter and a colon (a conditioner between
" them holds no semicolon), a label line or a continuation line.
let s:statement = '^\s*\%([ACDEGJMNRSTUXYacdegjmnrstuxy][^:;]\{-}:\|\*\S\|:\)'

" Of the first twenty lines that are not blank, the first and at least four
" in five must read as statements. Pascal and Progress programs begin with
" a line that does not ("program Quiz;", "{ ... }", "DEFINE VARIABLE ...").
function! s:DetectLesson() abort
  if getline(1) =~# '^#!.*\<orvane\>'
    setlocal filetype=pilot
    return
  endif
  let lines = filter(getline(1, 400), 'v:val !~# "^\\s*$"')[: 19]
  if empty(lines) || lines[0] !~# s:statement
    return
  endif
  let statements = len(filter(copy(lines), 'v:val =~# s:statement'))
  if statements * 5 >= len(lines) * 4
    setlocal filetype=pilot
  endif
endfunction
