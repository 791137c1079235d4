" Detects PILOT lessons. Their extension, .p, is Pascal's and Progress's
" too, so a .p file is taken for a lesson by what it holds (the rule of
" editors/detection/README.md, which the VS Code extension follows too):
" a first line "#!...orvane", or at least half of the first twenty lines
" that are not blank reading as statements of a lesson. A file with nothing
" in it yet is a lesson when a lesson sits beside it in its folder, and is
" looked at again when it is first written. Anything else keeps the
" filetype that Vim gave it. `let g:filetype_p = 'pilot'` (Vim's own
" setting for .p files) takes every .p file for a lesson.
autocmd BufNewFile,BufRead *.p call s:DetectLesson(expand('<afile>:p'))
autocmd BufWritePost *.p call s:DetectWritten()

" A line of a lesson: a label line, a continuation line, or a command letter
" and a colon with at most a conditioner between them: Y or N and what
" follows it, or a comparison (it holds =, < or >; no quotes or semicolons,
" which Progress statements such as REPEAT: and MESSAGE "x:" have).
let s:statement = '^\s*\%(\*\S\|:\|[ACDEGJMNRSTUXYacdegjmnrstuxy]\s*'
      \ . '\%([YNyn][^:]*\|[^:;"'']*[<>=][^:;"'']*\)\=:\)'

function! s:ReadsAsLesson(lines) abort
  if !empty(a:lines) && a:lines[0] =~# '^#!.*\<orvane\>'
    return 1
  endif
  let lines = filter(copy(a:lines), 'v:val !~# "^\\s*$"')[: 19]
  let statements = len(filter(copy(lines), 'v:val =~# s:statement'))
  return !empty(lines) && statements * 2 >= len(lines)
endfunction

" Whether another .p file in the folder (the first twenty, by name) is a
" lesson.
function! s:BesideLesson(path) abort
  for other in glob(fnamemodify(a:path, ':h') . '/*.p', 1, 1)[: 19]
    if other !=# a:path && filereadable(other) && s:ReadsAsLesson(readfile(other, '', 400))
      return 1
    endif
  endfor
  return 0
endfunction

function! s:DetectLesson(path) abort
  let lines = getline(1, 400)
  if lines ==# [''] || empty(filter(copy(lines), 'v:val !~# "^\\s*$"'))
    if s:BesideLesson(a:path)
      setlocal filetype=pilot
    else
      let b:pilot_undecided = 1
    endif
  elseif s:ReadsAsLesson(lines)
    setlocal filetype=pilot
  endif
endfunction

" A file that held nothing when it was opened is decided by what it holds
" when it is first written.
function! s:DetectWritten() abort
  if !get(b:, 'pilot_undecided', 0)
    return
  endif
  unlet b:pilot_undecided
  if &filetype !=# 'pilot' && s:ReadsAsLesson(getline(1, 400))
    setlocal filetype=pilot
  endif
endfunction
