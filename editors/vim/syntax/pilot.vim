" Vim syntax file
" Language:	PILOT lessons, as the Orvane interpreter reads them
" Filenames:	*.p (told apart from Pascal by ftdetect/pilot.vim)
"
" A statement is a command letter, an optional conditioner, a colon and the
" text; a line that begins with a colon continues the statement before it,
" across label lines, and means what that statement's text means. So every
" statement is a region that runs to the next line beginning with a command
" letter, and its text is read by the rules of its command:
"   T Y N  a "$" or "#" anywhere begins a reference that runs to the next blank
"   A      the whole text, blanks at its ends removed, names one variable
"   C      the text splits at its last "=": a "$" target builds a string from
"          words (a word that begins with "$" is a reference), any other
"          target takes an expression ("#" names end at an operator too)
"   G      a name, then base and span, each a "#" variable or a number
"   J U    an optional "*" and a label's name
"   M      literal answers;  S  a command, or "$" and the variable holding it
"   X      "$" and the variable holding a statement, or the statement itself
"   D      each L and V dumps;  E R  the text is never read
" The run reads a line in pieces of 128 bytes, and what follows the 128th
" runs as a statement of its own: no item here reaches past that byte
" (each character is guarded by \%<129c), and the rest is marked.

if exists('b:current_syntax')
  finish
endif
let s:cpo_save = &cpo
set cpo&vim

syn case match
syn sync fromstart

" One character of the first piece of a line, of any kind or of a class.
let s:any = '\%(\%<129c.\)'
let s:nonblank = '\%(\%<129c\S\)'
let s:noncolon = '\%(\%<129c[^:]\)'
" The end of the first piece: the end of the line or its 128th byte.
let s:piece_end = '\%($\|\%129c\)'
let s:letters = 'ACDEGJMNRSTUXYacdegjmnrstuxy'

function! s:match(group, pattern, args) abort
  execute 'syn match ' . a:group . ' /' . a:pattern . '/ ' . a:args
endfunction

" Lines that belong to no statement, or to any.
call s:match('pilotLabelLine', '^\s*\%<129c\*\s*\%(' . s:nonblank . s:any . '\{-}\)\=\ze\s*' . s:piece_end,
      \ 'contains=pilotLabelStar')
call s:match('pilotLabelStar', '\%<129c\*', 'contained nextgroup=pilotLabelName skipwhite')
call s:match('pilotLabelName', s:nonblank . s:any . '\{-}\ze\s*' . s:piece_end, 'contained')
call s:match('pilotOrphanContinuation', '^\s*\zs\%<129c:' . s:any . '*', '')
call s:match('pilotUnknown', '^\s*\zs\%<129c[^ \t:*' . s:letters . ']' . s:any . '*', '')
call s:match('pilotShebang', '\%1l^#!.*', '')

" The statement header: letter, conditioner, colon.
call s:match('pilotLetter', '\%<129c\a', 'contained nextgroup=pilotYesNo,pilotRelational,pilotNoRelation skipwhite')
call s:match('pilotYesNo', '[YyNn]', 'contained nextgroup=pilotIgnored')
call s:match('pilotIgnored', '[^:]\+', 'contained')
call s:match('pilotRelational', '[^YyNn: \t][^:]*\&[^:=<>]*[=<>][^:]*',
      \ 'contained contains=pilotRelationalOperator,@pilotExpression')
call s:match('pilotRelationalOperator', '\%([=<>][^:]*\)\@<![=<>][=>]\=', 'contained')
call s:match('pilotNoRelation', '[^YyNn: \t=<>][^:=<>]*\ze:', 'contained')
call s:match('pilotColon', ':', 'contained')
call s:match('pilotContinuation', '^\s*\zs\%<129c:', 'contained')

" Expressions, as the tokenizer splits them.
syn cluster pilotExpression contains=pilotExpressionVariable,pilotNumber,pilotOperator,pilotParenthesis,pilotOverlong
call s:match('pilotExpressionVariable', '\%<129c#\%(\%<129c[^ \t+\-*/%&|^()=<>:]\)*', 'contained')
call s:match('pilotNumber', '\%([^ \t+\-*/%&|^()=<>:]\)\@1<!\%<129c\d\%(\%<129c\d\)*', 'contained')
call s:match('pilotOperator', '\%<129c[-+*/%&|^]', 'contained')
call s:match('pilotParenthesis', '\%<129c[()]', 'contained')

" T, Y, N.
call s:match('pilotText', s:any . '\+', 'contained contains=pilotStringReference,pilotNumberReference,pilotOverlong')
call s:match('pilotStringReference', '\%<129c\$\%(\%<129c[^ \t]\)*', 'contained')
call s:match('pilotNumberReference', '\%<129c#\%(\%<129c[^ \t]\)*', 'contained')

" A.
call s:match('pilotAcceptText', '.\+', 'contained contains=pilotAcceptNumber,pilotAcceptString,pilotOverlong')
call s:match('pilotAcceptNumber', '\s*\zs' . s:nonblank . s:any . '\{-}\ze\s*' . s:piece_end, 'contained')
call s:match('pilotAcceptString', '\s*\zs\%<129c\$' . s:any . '\{-}\ze\s*' . s:piece_end, 'contained')

" C.
let s:last_equals = '\ze\s*\%<129c=\%(\%<129c[^=]\)*' . s:piece_end
call s:match('pilotComputeText', '.\+',
      \ 'contained contains=pilotComputeTarget,pilotBuildTarget,pilotComputeAssign,pilotOverlong')
call s:match('pilotComputeTarget', '\s*\zs' . s:nonblank . s:any . '\{-}' . s:last_equals,
      \ 'contained nextgroup=pilotComputeAssign skipwhite')
call s:match('pilotComputeAssign', '\s*\zs\%<129c=\ze\%(\%<129c[^=]\)*' . s:piece_end, 'contained nextgroup=pilotExpression')
call s:match('pilotExpression', '.\+', 'contained contains=@pilotExpression')
call s:match('pilotBuildTarget', '\s*\zs\%<129c\$' . s:any . '\{-}' . s:last_equals,
      \ 'contained nextgroup=pilotBuildAssign skipwhite')
call s:match('pilotBuildAssign', '\%<129c=', 'contained nextgroup=pilotBuild')
call s:match('pilotBuild', '.\+', 'contained contains=pilotBuildReference,pilotOverlong')
call s:match('pilotBuildReference', '\%([= \t]\)\@1<=\%<129c\$' . s:nonblank . '*', 'contained')

" G.
call s:match('pilotGenerateText', '.\+', 'contained contains=pilotGenerateName,pilotOverlong')
call s:match('pilotGenerateName', '\s*\zs' . s:nonblank . '\+',
      \ 'contained nextgroup=pilotBaseVariable,pilotBaseNumber,pilotBaseWord skipwhite')
for s:which in ['Base', 'Span']
  let s:next = s:which ==# 'Base'
        \ ? 'nextgroup=pilotSpanVariable,pilotSpanNumber,pilotSpanWord skipwhite'
        \ : 'nextgroup=pilotGenerateRest'
  call s:match('pilot' . s:which . 'Word', s:nonblank . '\+', 'contained ' . s:next)
  call s:match('pilot' . s:which . 'Variable', '\%<129c#' . s:nonblank . '*', 'contained ' . s:next)
  call s:match('pilot' . s:which . 'Number', '\%<129c[-+]\=\d\%(\%<129c\d\)*\%(' . s:nonblank . '*\)\@>',
        \ 'contained contains=pilotOperandDigits ' . s:next)
endfor
call s:match('pilotOperandDigits', '[-+]\=\d\+', 'contained')
" Words after the span are never read.
call s:match('pilotGenerateRest', '.\+', 'contained contains=pilotOverlong')

" J, U.
call s:match('pilotTargetText', '.\+', 'contained contains=pilotTargetStar,pilotTarget,pilotOverlong')
call s:match('pilotTargetStar', '\s*\zs\%<129c\*', 'contained nextgroup=pilotTargetAfterStar skipwhite')
call s:match('pilotTarget', '\s*\zs\%<129c[^ \t*]' . s:any . '\{-}\ze\s*' . s:piece_end, 'contained')
call s:match('pilotTargetAfterStar', s:nonblank . s:any . '\{-}\ze\s*' . s:piece_end, 'contained')

" M, E, D, S.
call s:match('pilotAnswers', '.\+', 'contained contains=pilotOverlong')
call s:match('pilotIgnoredText', '.\+', 'contained contains=pilotOverlong')
call s:match('pilotDumpText', '.\+', 'contained contains=pilotDumpLetter,pilotOverlong')
call s:match('pilotDumpLetter', '\%<129c[LlVv]', 'contained')
call s:match('pilotShellText', '.\+', 'contained contains=pilotShellVariable,pilotShellCommand,pilotOverlong')
call s:match('pilotShellVariable', '\s*\zs\%<129c\$' . s:any . '\{-}\ze\s*' . s:piece_end, 'contained')
call s:match('pilotShellCommand', '\s*\zs\%<129c[^$ \t]' . s:any . '*', 'contained')

" X: a statement of any kind, which sets what the lines after it continue.
syn region pilotExecuteText start=/\ze\S/ end=/$/ contained
      \ contains=pilotExecuteVariable,pilotExecuteOther,@pilotEmbedded,pilotOverlong
call s:match('pilotExecuteVariable', '\s*\zs\%<129c\$' . s:any . '*', 'contained')
call s:match('pilotExecuteOther', '\s*\zs\%<129c[^$ \t]' . s:any . '*', 'contained')

" The statements, one region each, on a line of their own or inside X.
let s:statement_end = '\ze\n\s*\%<129c[' . s:letters . ']'
let s:text_of = {
      \ 'Type': ['TYN', 'pilotText'], 'Accept': ['A', 'pilotAcceptText'],
      \ 'Compute': ['C', 'pilotComputeText'], 'Dump': ['D', 'pilotDumpText'],
      \ 'End': ['E', 'pilotIgnoredText'], 'Generate': ['G', 'pilotGenerateText'],
      \ 'Jump': ['JU', 'pilotTargetText'], 'Match': ['M', 'pilotAnswers'],
      \ 'Shell': ['S', 'pilotShellText'], 'Execute': ['X', 'pilotExecuteText']}
syn cluster pilotEmbedded contains=pilotEmbeddedRemark
for [s:name, s:rule] in items(s:text_of)
  let s:letter = '\%<129c[' . s:rule[0] . tolower(s:rule[0]) . ']'
  let s:text = s:rule[1]
  call s:match('pilotHeader' . s:name, s:letter . s:noncolon . '*\%<129c:',
        \ 'contained contains=pilotLetter,pilotColon nextgroup=' . s:text)
  call s:match('pilotHeadless' . s:name, s:letter . '\%(' . s:noncolon . '*\%<129c:\)\@!',
        \ 'contained nextgroup=' . s:text)
  call s:match('pilotContinue' . s:name, '^\s*\zs\%<129c:', 'contained nextgroup=' . s:text)
  let s:contents = 'pilotHeader' . s:name . ',pilotHeadless' . s:name . ',pilotContinue' . s:name
        \ . ',pilotLabelLine,pilotUnknown,pilotOverlong'
  execute 'syn region pilotStatement' . s:name . ' start=/^\s*\ze' . s:letter . '/ end=/' . s:statement_end
        \ . '/ keepend contains=' . s:contents
  execute 'syn region pilotEmbedded' . s:name . ' start=/\s*\ze' . s:letter . '/ end=/' . s:statement_end
        \ . '/ keepend contained contains=' . s:contents
  execute 'syn cluster pilotEmbedded add=pilotEmbedded' . s:name
  execute 'hi def link pilotHeadless' . s:name . ' pilotCommand'
  execute 'hi def link pilotContinue' . s:name . ' pilotContinuation'
endfor

" R: a remark, and every line that continues it.
call s:match('pilotRemark', '\%<129c[Rr]' . s:any . '*', 'contained')
call s:match('pilotRemarkContinued', '^\s*\zs\%<129c:' . s:any . '*', 'contained')
let s:contents = 'pilotRemark,pilotRemarkContinued,pilotLabelLine,pilotUnknown,pilotOverlong'
execute 'syn region pilotStatementRemark start=/^\s*\ze\%<129c[Rr]/ end=/' . s:statement_end
      \ . '/ keepend contains=' . s:contents
execute 'syn region pilotEmbeddedRemark start=/\s*\ze\%<129c[Rr]/ end=/' . s:statement_end
      \ . '/ keepend contained contains=' . s:contents

" Defined last, so that it wins where it starts: the rest of a long line.
syn match pilotOverlong /\%>128c.*/ containedin=ALL

hi def link pilotShebang PreProc
hi def link pilotLabelLine Label
hi def link pilotLabelStar Special
hi def link pilotLabelName Label
hi def link pilotOrphanContinuation Error
hi def link pilotUnknown Error
hi def link pilotLetter pilotCommand
hi def link pilotCommand Statement
hi def link pilotYesNo Conditional
hi def link pilotIgnored Comment
hi def link pilotRelationalOperator Operator
hi def link pilotNoRelation Error
hi def link pilotColon Delimiter
hi def link pilotContinuation Delimiter
hi def link pilotExpressionVariable Identifier
hi def link pilotNumber Number
hi def link pilotOperator Operator
hi def link pilotParenthesis Delimiter
hi def link pilotText String
hi def link pilotStringReference Identifier
hi def link pilotNumberReference Identifier
hi def link pilotAcceptNumber Identifier
hi def link pilotAcceptString Identifier
hi def link pilotComputeTarget Identifier
hi def link pilotComputeAssign Operator
hi def link pilotBuildTarget Identifier
hi def link pilotBuildAssign Operator
hi def link pilotBuild String
hi def link pilotBuildReference Identifier
hi def link pilotGenerateName Identifier
hi def link pilotBaseVariable Identifier
hi def link pilotSpanVariable Identifier
hi def link pilotOperandDigits Number
hi def link pilotTargetStar Special
hi def link pilotTarget Label
hi def link pilotTargetAfterStar Label
hi def link pilotAnswers String
hi def link pilotIgnoredText Comment
hi def link pilotDumpLetter Special
hi def link pilotShellVariable Identifier
hi def link pilotShellCommand String
hi def link pilotExecuteVariable Identifier
hi def link pilotRemark Comment
hi def link pilotRemarkContinued Comment
hi def link pilotOverlong Error

let b:current_syntax = 'pilot'

let &cpo = s:cpo_save
unlet s:cpo_save
