" vim_roles.vim - the role of every byte of lessons as the Vim syntax
" colours them, one line of role letters per line (the letters of
" check/lesson_roles.h). Run by run_grammar_test.sh:
"   vim -Nu NONE -i NONE -es -S vim_roles.vim
" with $PILOT_VIM_RUNTIME the folder that holds syntax/pilot.vim and
" $GRAMMAR_LIST a file of "LESSON<TAB>OUTPUT" pairs, one a line. The
" lessons are given as the run reads them: line feeds only, no byte-order
" mark. Each byte is read as a character of its own, as the syntax counts
" columns in bytes.

set encoding=latin1
" Vim colours no column past 'synmaxcol' (3000 by default), a setting of the
" display, not of the syntax: the whole of every line is read here.
set synmaxcol=0
let &runtimepath = $PILOT_VIM_RUNTIME . ',' . &runtimepath
syntax on

" The role of each syntax item, by the innermost item at a byte.
let s:roles = {
      \ 'pilotShebang': '.', 'pilotLabelLine': '.', 'pilotLabelStar': 'l',
      \ 'pilotLabelName': 'l', 'pilotOrphanContinuation': 'u', 'pilotUnknown': 'u',
      \ 'pilotLetter': 'c', 'pilotYesNo': 'q', 'pilotIgnored': '.',
      \ 'pilotRelational': '.', 'pilotRelationalOperator': 'q',
      \ 'pilotNoRelation': 'u', 'pilotColon': 'c', 'pilotContinuation': 'k',
      \ 'pilotExpressionVariable': 'v', 'pilotNumber': 'e',
      \ 'pilotExpressionWord': 'e', 'pilotOperator': 'e',
      \ 'pilotConditionVariable': 'v', 'pilotConditionNumber': 'e',
      \ 'pilotConditionWord': 'e',
      \ 'pilotExpressionRelation': 'e', 'pilotParenthesis': '.',
      \ 'pilotBlankText': 't',
      \ 'pilotText': 't', 'pilotStringReference': 'v', 'pilotNumberReference': 'v',
      \ 'pilotAcceptText': '.', 'pilotAcceptNumber': 'v', 'pilotAcceptString': 'v',
      \ 'pilotComputeText': '.', 'pilotComputeTarget': 'v',
      \ 'pilotComputeAssign': 'e', 'pilotExpression': '.',
      \ 'pilotBuildTarget': 'v', 'pilotBuildAssign': 'e', 'pilotBuild': '.',
      \ 'pilotBuildWord': 't', 'pilotBuildReference': 'v',
      \ 'pilotGenerateText': '.', 'pilotGenerateName': 'v',
      \ 'pilotBaseWord': 'e', 'pilotSpanWord': 'e', 'pilotBaseVariable': 'v',
      \ 'pilotSpanVariable': 'v', 'pilotGenerateRest': '.',
      \ 'pilotTargetText': '.', 'pilotTargetStar': '.', 'pilotTarget': 'l',
      \ 'pilotTargetAfterStar': 'l', 'pilotAnswers': '.', 'pilotAnswer': 't',
      \ 'pilotIgnoredText': '.', 'pilotDumpText': 't', 'pilotDumpLetter': 't',
      \ 'pilotShellText': '.', 'pilotShellVariable': 'v', 'pilotShellCommand': 't',
      \ 'pilotExecuteText': '.', 'pilotExecuteVariable': 'v',
      \ 'pilotExecuteOther': 't', 'pilotExecuteUnknown': 'u',
      \ 'pilotHeadlessLetterEnd': 'c', 'pilotHeadlessLetterCompute': 'c',
      \ 'pilotHeadlessLetterExecute': 't',
      \ 'pilotRemark': 'r', 'pilotRemarkContinued': 'r',
      \ 'pilotOverlong': 'o', '': '.'}

function! s:RoleAt(lnum, col) abort
  let name = synIDattr(synID(a:lnum, a:col, 0), 'name')
  if has_key(s:roles, name)
    return s:roles[name]
  endif
  for [prefix, role] in [['pilotStatement', '.'], ['pilotEmbedded', '.'],
        \ ['pilotHeadless', '.'], ['pilotHeader', '.'], ['pilotContinue', 'k']]
    if name =~# '^' . prefix
      return role
    endif
  endfor
  return '?'
endfunction

for s:pair in readfile($GRAMMAR_LIST)
  let [s:lesson, s:output] = split(s:pair, "\t")
  execute 'silent edit! ++ff=unix ++enc=latin1 ' . fnameescape(s:lesson)
  set syntax=pilot
  let s:rows = []
  for s:lnum in range(1, line('$'))
    let s:row = ''
    for s:col in range(1, strlen(getline(s:lnum)))
      let s:row .= s:RoleAt(s:lnum, s:col)
    endfor
    call add(s:rows, s:row)
  endfor
  call writefile(s:rows, s:output)
  silent bwipeout!
endfor
qall!
