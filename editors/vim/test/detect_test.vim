" detect_test.vim - which .p files Vim (or Neovim) takes for lessons: the
" cases of editors/detection/cases.json, each alone in a folder of its own,
" then a file with nothing in it yet, beside a lesson or not, and Vim's own
" setting for every .p file. Run by run.sh:
"   vim -Nu NONE -i NONE -es -S detect_test.vim   (with $PILOT_VIM_RUNTIME set)

let s:here = expand('<sfile>:p:h')
if !empty($PILOT_VIM_RUNTIME)
  let &runtimepath = $PILOT_VIM_RUNTIME . ',' . &runtimepath
endif
filetype plugin on
let s:scratch = tempname()
call mkdir(s:scratch, 'p')

" The filetype of FOLDER/NAME when it is opened, after it holds LINES (none:
" the file does not exist yet).
function! s:Opened(folder, name, ...) abort
  let folder = s:scratch . '/' . a:folder
  call mkdir(folder, 'p')
  let path = folder . '/' . a:name
  if a:0
    call writefile(a:1, path)
  endif
  execute 'edit ' . fnameescape(path)
  return &filetype
endfunction

" ---- By what a file holds ----------------------------------------------------

let s:cases = json_decode(join(readfile(s:here . '/../../detection/cases.json'), "\n"))
for s:case in s:cases
  let s:expected = s:case.lesson ? 'pilot' : s:case.vim
  call assert_equal(s:expected, s:Opened('case-' . s:case.name, s:case.name, s:case.lines),
        \ s:case.name)
  bwipeout!
endfor

" A lesson stays one when it is opened again after a mistake more.
call s:Opened('mistakes', 'quiz.p', ['T:Two plus two?', 'A #N', 'T(#N=4):Right.', 'T:Bye'])
call append(1, 'T Three plus three?')
write
edit
call assert_equal('pilot', &filetype, 'a lesson with one mistake more')
bwipeout!

" ---- Files with nothing in them yet ------------------------------------------

call mkdir(s:scratch . '/lessons', 'p')
call writefile(['T:Hello', 'A:$NAME'], s:scratch . '/lessons/hello.p')
call assert_equal('pilot', s:Opened('lessons', 'new.p'), 'a new file beside a lesson')
bwipeout!
call assert_equal('pilot', s:Opened('lessons', 'empty.p', []), 'an empty file beside a lesson')
bwipeout!

call mkdir(s:scratch . '/pascal', 'p')
call writefile(['program Hello;', 'begin', 'end.'], s:scratch . '/pascal/hello.p')
call assert_equal('progress', s:Opened('pascal', 'new.p'), 'a new file beside Pascal')
bwipeout!

" A new file is decided again when it is first written: a lesson becomes
" one; anything else keeps the filetype that Vim gave it.
call assert_equal('progress', s:Opened('alone', 'lesson.p'), 'a new file alone')
call setline(1, ['T:What is your name?', 'A:$NAME'])
write
call assert_equal('pilot', &filetype, 'a new file written as a lesson')
bwipeout!
call assert_equal('progress', s:Opened('alone too', 'loop.p'), 'a new file alone')
call setline(1, ['REPEAT:', '  MESSAGE "x:".', 'END.'])
write
call assert_equal('progress', &filetype, 'a new file written as Progress')
bwipeout!

" ---- Vim's own setting: every .p file is a lesson ----------------------------

let g:filetype_p = 'pilot'
call assert_equal('pilot', s:Opened('setting', 'hello.p', ['program Hello;', 'begin', 'end.']),
      \ 'g:filetype_p')
bwipeout!
unlet g:filetype_p

call delete(s:scratch, 'rf')
if empty(v:errors)
  qall!
endif
call writefile(v:errors, '/dev/stderr')
cquit!
