" make_test.vim - :make in a lesson runs the real checker, `orvane --check`
" (found on $PATH), and the quickfix list takes each error it reports on
" the line and column it names. findings.p holds an error on each of its
" lines 5, 6, 7 and 10 (a variable nothing sets, a word where an operator
" belongs, a reference that takes a full stop into its name, one after a
" tab and letters of two bytes) and warnings on line 8 (a line whose rest
" past its 128th character runs as an S statement). Run by run.sh:
"   vim -Nu NONE -i NONE -es -S make_test.vim   (with $PILOT_VIM_RUNTIME set)

let s:here = expand('<sfile>:p:h')
let &runtimepath = $PILOT_VIM_RUNTIME . ',' . &runtimepath
filetype plugin on
set shellpipe=>%s\ 2>&1

execute 'edit ' . fnameescape(s:here . '/findings.p')
call assert_equal('pilot', &filetype)
silent make
let s:lesson = bufnr('%')
let s:findings = getqflist()
call assert_notequal([], s:findings, 'the checker reported nothing')
for s:finding in s:findings
  call assert_equal([1, s:lesson], [s:finding.valid, s:finding.bufnr], string(s:finding))
  call assert_true(s:finding.col >= 1 && index(['e', 'w'], s:finding.type) >= 0, string(s:finding))
endfor
let s:error_lines = map(filter(copy(s:findings), 'v:val.type ==# "e"'), 'v:val.lnum')
call assert_equal([5, 6, 7, 10], uniq(sort(s:error_lines, 'n')), 'lines with errors')

" The quickfix list counts columns in bytes: the finding after the tab and
" the accented letters lands on the reference itself.
let s:reference = filter(copy(s:findings), 'v:val.lnum == 10')[0]
call cursor(s:reference.lnum, s:reference.col)
call assert_equal('$NOM!', matchstr(getline('.'), '\S*', col('.') - 1), 'column of line 10')

" The list leads to each finding in turn.
silent cfirst
call assert_equal([s:findings[0].lnum, s:findings[0].col], [line('.'), col('.')])
silent clast
call assert_equal([s:findings[-1].lnum, s:findings[-1].col], [line('.'), col('.')])

if empty(v:errors)
  qall!
endif
call writefile(v:errors, '/dev/stderr')
cquit!
