" syntax_test.vim - the Vim files for lessons, as a user meets them: which
" .p files are taken for lessons, the syntax group at chosen places of the
" grammar's fixture lesson, and :make reading checker output into the
" quickfix list. Run by run.sh:
"   vim -Nu NONE -i NONE -es -S syntax_test.vim   (with $PILOT_VIM_RUNTIME set)

let s:here = expand('<sfile>:p:h')
let &runtimepath = $PILOT_VIM_RUNTIME . ',' . &runtimepath
filetype plugin on
syntax on
let s:scratch = tempname()
call mkdir(s:scratch, 'p')

" ---- Detection: a .p file is a lesson by what it holds ----------------------

function! s:DetectedAs(name, lines) abort
  let path = s:scratch . '/' . a:name
  call writefile(a:lines, path)
  execute 'edit ' . fnameescape(path)
  let filetype = &filetype
  bwipeout!
  return filetype
endfunction

let s:detection = [
      \ ['lesson.p', ['R: a lesson', 'T:What is your name?', 'A:$NAME', 'T:Hello, $NAME !'], 'pilot'],
      \ ['label.p', ['', '*START', '  t:hello', ':and more', 'J(#N<10):*START'], 'pilot'],
      \ ['odd.p', ['T:a', 'T:b', 'T:c', 'T:d', 'Hello', 'T:e'], 'pilot'],
      \ ['script.p', ['#!/usr/bin/env orvane', 'nothing here reads as a statement'], 'pilot'],
      \ ['hello.p', ['program Hello;', 'begin', "  writeln('Hello: world');", 'end.'], 'pascal'],
      \ ['comment.p', ['{ a: comment }', 'program P;', 'begin', 'end.'], 'pascal'],
      \ ['progress.p', ['DEFINE VARIABLE x AS INTEGER.', 'DISPLAY x.'], 'progress'],
      \ ['statements.p', ['uses crt;', 'var a: integer;', 'begin', 'end.'], 'pascal'],
      \ ]
for [s:name, s:lines, s:expected] in s:detection
  call assert_equal(s:expected, s:DetectedAs(s:name, s:lines), s:name)
endfor

" ---- Syntax groups at chosen places of the fixture -------------------------
" The fixture is the TextMate grammar's, less its header and assertion lines
" (lines that begin "R:" and then "^" or "<-"), as its test tool reads it.

let s:fixture = filter(readfile(s:here . '/../../textmate/test/lesson.p')[1:],
      \ 'v:val !~# ''^R:\s*\(\^\|<\~*-\)''')
let s:lesson = s:scratch . '/fixture.p'
call writefile(s:fixture, s:lesson)
execute 'edit ' . fnameescape(s:lesson)
call assert_equal('pilot', &filetype, 'the fixture')

" Every byte of the nth `text` on the line that begins with `prefix` is in
" `group` (the innermost syntax item there).
function! s:Expect(prefix, text, group, ...) abort
  let nth = a:0 ? a:1 : 0
  let lnum = match(getline(1, '$'), '^\V' . escape(a:prefix, '\'))
  if lnum < 0
    call add(v:errors, 'no line begins with ' . string(a:prefix))
    return
  endif
  let line = getline(lnum + 1)
  let start = -1
  for i in range(nth + 1)
    let start = stridx(line, a:text, start + 1)
  endfor
  if start < 0
    call add(v:errors, string(a:text) . ' not on line ' . (lnum + 1))
    return
  endif
  for col in range(start + 1, start + len(a:text))
    let actual = synIDattr(synID(lnum + 1, col, 1), 'name')
    if actual !=# a:group
      call add(v:errors, printf('line %d col %d (%s in %s): %s, expected %s',
            \ lnum + 1, col, string(line[col - 1]), string(a:text), actual, a:group))
      return
    endif
  endfor
endfunction

let s:long1 = 'T:The run reads 128'
let s:long2 = 'T:A reference is cut'
let s:expectations = [
      \ ['#!', '#!/usr/bin/env orvane', 'pilotShebang'],
      \ [':a continuation with', ':a continuation with nothing before it', 'pilotOrphanContinuation'],
      \ ['R: Remarks', 'R: Remarks, and the lines that continue them: $NOT a reference', 'pilotRemark'],
      \ [':the remark goes on', ':the remark goes on, $NOT a reference', 'pilotRemarkContinued'],
      \ ['*START', '*', 'pilotLabelStar'],
      \ ['*START', 'START', 'pilotLabelName'],
      \ ['  * Two Words', 'Two Words', 'pilotLabelName'],
      \ ['T:Hello, $NAME', 'T', 'pilotLetter'],
      \ ['T:Hello, $NAME', ':', 'pilotColon'],
      \ ['T:Hello, $NAME', 'Hello, ', 'pilotText'],
      \ ['T:Hello, $NAME', '$NAME', 'pilotStringReference'],
      \ ['T:Hello, $NAME', ' ! You have ', 'pilotText'],
      \ ['T:Hello, $NAME', '#N', 'pilotNumberReference'],
      \ ['t:A reference runs', 't', 'pilotLetter'],
      \ ['t:A reference runs', '$NAME!', 'pilotStringReference'],
      \ ['t:A reference runs', '#SECRET.', 'pilotNumberReference'],
      \ ['t:A reference runs', 'cost', 'pilotText'],
      \ ['t:A reference runs', '#N', 'pilotNumberReference'],
      \ ['t:A reference runs', '$', 'pilotStringReference', 1],
      \ ['t:A reference runs', '#', 'pilotNumberReference', 2],
      \ ['t:A reference runs', '50% off', 'pilotText'],
      \ ['Y:Tabs end', '$NAME', 'pilotStringReference'],
      \ ['Y:Tabs end', "\tand ", 'pilotText'],
      \ [':a continuation of Y', ':', 'pilotContinueType'],
      \ [':a continuation of Y', '$NAME', 'pilotStringReference'],
      \ ['  :after a label line', ':', 'pilotContinueType'],
      \ ['  :after a label line', '$NAME', 'pilotStringReference'],
      \ ['TY:Right.', 'Y', 'pilotYesNo'],
      \ ['TY:Right.', 'Right.', 'pilotText'],
      \ ['Tn (#TRY<=3)', 'n', 'pilotYesNo'],
      \ ['Tn (#TRY<=3)', '(#TRY<=3)', 'pilotIgnored'],
      \ ['J(#N<10)', '(', 'pilotParenthesis'],
      \ ['J(#N<10)', '#N', 'pilotConditionVariable'],
      \ ['J(#N<10)', '<', 'pilotRelationalOperator'],
      \ ['J(#N<10)', '10', 'pilotConditionNumber'],
      \ ['J(#N<10)', '*', 'pilotTargetStar'],
      \ ['J(#N<10)', 'LOOP', 'pilotTargetAfterStar'],
      \ ['T (#A+1)>=#B-2', '#A', 'pilotConditionVariable'],
      \ ['T (#A+1)>=#B-2', '+', 'pilotOperator'],
      \ ['T (#A+1)>=#B-2', '>=', 'pilotRelationalOperator'],
      \ ['T (#A+1)>=#B-2', '#B', 'pilotConditionVariable'],
      \ ['T (#A+1)>=#B-2', 'Big', 'pilotText'],
      \ ['T#A<>#B=5', '<>', 'pilotRelationalOperator'],
      \ ['T#A<>#B=5', '=', 'pilotExpressionRelation'],
      \ ['T#N:', '#N', 'pilotNoRelation'],
      \ ['T   :', ':', 'pilotColon'],
      \ ['T Hello $NAME,', 'T Hello ', 'pilotText'],
      \ ['T Hello $NAME,', '$NAME,', 'pilotStringReference'],
      \ ['J:  lAter', 'lAter', 'pilotTarget'],
      \ ['U: * SUB', '*', 'pilotTargetStar'],
      \ ['U: * SUB', 'SUB', 'pilotTargetAfterStar'],
      \ ['A:$MY NAME', '$MY NAME', 'pilotAcceptString'],
      \ ['A:#AGE', '#AGE', 'pilotAcceptNumber'],
      \ ['A:AGE', 'AGE', 'pilotAcceptNumber'],
      \ ['C:$FULL=', '$FULL', 'pilotBuildTarget'],
      \ ['C:$FULL=', '=', 'pilotBuildAssign'],
      \ ['C:$FULL=', 'Dear', 'pilotBuildWord'],
      \ ['C:$FULL=', '$FIRST', 'pilotBuildReference'],
      \ ['C:$FULL=', 'x$Y', 'pilotBuildWord'],
      \ ['C:#N=(#N+1)', '#N', 'pilotComputeTarget'],
      \ ['C:#N=(#N+1)', '=', 'pilotComputeAssign'],
      \ ['C:#N=(#N+1)', '#N', 'pilotExpressionVariable', 1],
      \ ['C:#N=(#N+1)', '$X', 'pilotExpressionWord'],
      \ ['C:#N=(#N+1)', '12', 'pilotNumber'],
      \ ['C:#N=(#N+1)', '12abc', 'pilotNumber'],
      \ ['C:#A=#B=5', '#A=#B', 'pilotComputeTarget'],
      \ ['C:#A=#B=5', '=', 'pilotComputeAssign', 1],
      \ [':#T=#A+1', ':', 'pilotContinueCompute'],
      \ [':#T=#A+1', '#T', 'pilotComputeTarget'],
      \ [':#T=#A+1', '#A', 'pilotExpressionVariable'],
      \ ['G:#DIE', '#DIE', 'pilotGenerateName'],
      \ ['G:#DIE', '1', 'pilotBaseWord'],
      \ ['G:#DIE', '#SPAN', 'pilotSpanVariable'],
      \ ['G:#DIE', ' 7', 'pilotGenerateRest'],
      \ ['M:yes $X no', 'yes', 'pilotAnswer'],
      \ ['X:T:Hello from X', 'X', 'pilotLetter'],
      \ ['X:T:Hello from X', 'T', 'pilotLetter'],
      \ ['X:T:Hello from X', '$NAME', 'pilotStringReference'],
      \ [':continues that T', ':', 'pilotContinueType'],
      \ [':continues that T', '$NAME', 'pilotStringReference'],
      \ ['X:$CMD now', '$CMD now', 'pilotExecuteVariable'],
      \ ['S:echo $HOME', 'echo $HOME', 'pilotShellCommand'],
      \ ['S: $CMD', '$CMD', 'pilotShellVariable'],
      \ ['D:Labels, V', 'L', 'pilotDumpLetter'],
      \ ['D:Labels, V', 'abe', 'pilotDumpText'],
      \ ['D:Labels, V', 'l', 'pilotDumpLetter'],
      \ ['D:Labels, V', 'V', 'pilotDumpLetter'],
      \ ['E:the end', 'the end', 'pilotIgnoredText'],
      \ ['Q:no such', 'Q:no such command', 'pilotUnknown'],
      \ ['  3 is no command', '3 is no command either', 'pilotUnknown'],
      \ [s:long1, 'hand to', 'pilotText'],
      \ [s:long1, ' the shell: Sometimes $X', 'pilotOverlong'],
      \ [s:long2, '$NA', 'pilotStringReference'],
      \ [s:long2, 'ME_CUT', 'pilotOverlong'],
      \ ]
for s:row in s:expectations
  call call('s:Expect', s:row)
endfor
bwipeout!

" ---- :make reads the checker's lines into the quickfix list -----------------
" A stand-in for the checker prints two findings in its format and a line
" of another kind; the lesson's name has a blank, which makeprg must quote.

let s:bin = s:scratch . '/bin'
call mkdir(s:bin, 'p')
call writefile(['#!/bin/sh',
      \ '[ "$1" = --check ] || exit 64',
      \ 'for last; do :; done',
      \ 'echo "$last:5:3: error: jump to \`NOWHERE'', which the lesson does not define [unknown-label]"',
      \ 'echo "$last:7:1: warning: the lesson runs host commands: S:ls [shell]"',
      \ 'echo "orvane: a line of no finding"',
      \ 'exit 1'], s:bin . '/orvane')
call setfperm(s:bin . '/orvane', 'rwxr-xr-x')
let $PATH = s:bin . ':' . $PATH

call mkdir(s:scratch . '/my lessons', 'p')
let s:quiz = s:scratch . '/my lessons/quiz.p'
call writefile(map(range(1, 9), '"T:line " . v:val'), s:quiz)
execute 'edit ' . fnameescape(s:quiz)
call assert_equal('orvane', get(b:, 'current_compiler', ''), 'compiler of a lesson')
set shellpipe=>%s\ 2>&1
silent make
let s:found = map(getqflist(), '[v:val.bufnr, v:val.lnum, v:val.col, v:val.type, v:val.text, v:val.valid]')
call assert_equal([
      \ [bufnr('%'), 5, 3, 'e', "jump to `NOWHERE', which the lesson does not define [unknown-label]", 1],
      \ [bufnr('%'), 7, 1, 'w', 'the lesson runs host commands: S:ls [shell]', 1],
      \ ], s:found)
silent cfirst
call assert_equal([5, 3], [line('.'), col('.')], 'first finding')
silent cnext
call assert_equal([7, 1], [line('.'), col('.')], 'second finding')

call delete(s:scratch, 'rf')
if empty(v:errors)
  qall!
endif
call writefile(v:errors, '/dev/stderr')
cquit!
