" Vim syntax file
" Language:	PILOT lessons, as the Orvane interpreter reads them
" Filenames:	*.p (told apart from Pascal by ftdetect/pilot.vim)
"
" A statement is a command letter, an optional conditioner, a colon and the
" text; a line that begins with a colon continues the statement before it,
" across label lines, and means what that statement's text means. So every
" statement is a region that runs to the next line beginning with a command
" letter, and its text is read by the rules of its command:
"   T Y N  the text, blanks before it left out; a "$" or "#" anywhere begins
"          a reference that runs to the next blank
"   A      the whole text, blanks at its ends removed, names one variable
"   C      the text splits at its last "=": a "$" target builds a string from
"          words (a word that begins with "$" is a reference), any other
"          target takes an expression, whose every word is an operand
"   G      a name, then base and span, each a "#" variable or a number word
"   J U    an optional "*" and a label's name
"   M      words;  D  letters;  S  a command, or "$" and the variable holding it
"   X      "$" and the variable holding a statement, or the statement itself
"   E R    the text is never read
" A statement without a colon is all text, its letter included ("T Hello"
" types "T Hello"), read by the same rules.
" The run reads a line in pieces of 128 bytes, and what follows the 128th
" runs as a statement of its own: no item here reaches past that byte
" (each character is guarded by \%<129c), and the rest is marked.
" tests/grammar in the source tree holds this file to the interpreter's
" own reading of every byte.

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
" A trimmed part: from a non-blank to the last non-blank of the piece.
let s:trimmed = s:nonblank . s:any . '\{-}\ze\s*' . s:piece_end
let s:letters = 'ACDEGJMNRSTUXYacdegjmnrstuxy'
" The characters of an expression's words; in a conditioner a colon ends
" one too, as it ends the conditioner.
let s:word = '[^ \t+\-*/%&|^()=<>]'
let s:conditioner_word = '[^ \t+\-*/%&|^()=<>:]'

function! s:match(group, pattern, args) abort
  execute 'syn match ' . a:group . ' /' . a:pattern . '/ ' . a:args
endfunction

" Lines that belong to no statement, or to any.
call s:match('pilotLabelLine', '^\s*\%<129c\*\s*\%(' . s:nonblank . s:any . '\{-}\)\=\ze\s*' . s:piece_end,
      \ 'contains=pilotLabelStar')
call s:match('pilotLabelStar', '\%<129c\*', 'contained nextgroup=pilotLabelName skipwhite')
call s:match('pilotLabelName', s:trimmed, 'contained')
call s:match('pilotOrphanContinuation', '^\s*\zs\%<129c:' . s:any . '*', '')
call s:match('pilotUnknown', '^\s*\zs\%<129c[^ \t:*' . s:letters . ']' . s:any . '*', '')
call s:match('pilotShebang', '\%1l^#!.*', '')

" The statement header: letter, conditioner, colon.
call s:match('pilotLetter', '\%<129c\a', 'contained nextgroup=pilotYesNo,pilotRelational,pilotNoRelation skipwhite')
call s:match('pilotYesNo', '[YyNn]', 'contained nextgroup=pilotIgnored')
call s:match('pilotIgnored', '[^:]\+', 'contained')
call s:match('pilotRelational', '[^YyNn: \t][^:]*\&[^:=<>]*[=<>][^:]*',
      \ 'contained contains=@pilotCondition,pilotRelationalOperator')
call s:match('pilotNoRelation', '[^YyNn: \t=<>]\%([^:=<>]*[^:=<> \t]\)\=\ze\s*:', 'contained')
call s:match('pilotColon', ':', 'contained')
call s:match('pilotContinuation', '^\s*\zs\%<129c:', 'contained')

" Expressions, as the run reads their words: a "#" word names a variable,
" any other word reads as its leading digits, and an operator or a
" relational character where an operand belongs is an operand too.
syn cluster pilotExpression contains=pilotExpressionVariable,pilotNumber,pilotExpressionWord,pilotOperator,pilotExpressionRelation,pilotParenthesis,pilotOverlong
syn cluster pilotCondition contains=pilotConditionVariable,pilotConditionNumber,pilotConditionWord,pilotOperator,pilotExpressionRelation,pilotParenthesis
for [s:kind, s:class] in [['Expression', s:word], ['Condition', s:conditioner_word]]
  let s:rest = '\%(\%<129c' . s:class . '\)*'
  call s:match('pilot' . s:kind . 'Variable', '\%<129c#' . s:rest, 'contained')
  call s:match(s:kind ==# 'Expression' ? 'pilotNumber' : 'pilotConditionNumber',
        \ s:class . '\@1<!\%<129c\d' . s:rest, 'contained')
  call s:match('pilot' . s:kind . 'Word', s:class . '\@1<!\%<129c[^ \t+\-*/%&|^()=<>:#0-9]' . s:rest, 'contained')
endfor
call s:match('pilotOperator', '\%<129c[-+*/%&|^]', 'contained')
call s:match('pilotExpressionRelation', '\%<129c[=<>]', 'contained')
call s:match('pilotParenthesis', '\%<129c[()]', 'contained')
" Defined after the words, so that the first relational character (and the
" "=" or ">" after it) is the conditioner's operator.
call s:match('pilotRelationalOperator', '\%([=<>][^:]*\)\@<![=<>][=>]\=', 'contained')

"  T, Y, N: blanks before the text are left out of it (the statement skips
" them before its text), but a text of blanks only is typed as it is.
call s:match('pilotText', s:nonblank . s:any . '*', 'contained contains=pilotStringReference,pilotNumberReference,pilotOverlong')
call s:match('pilotBlankText', '\s\+\ze' . s:piece_end, 'contained')
call s:match('pilotStringReference', '\%<129c\$\%(\%<129c[^ \t]\)*', 'contained')
call s:match('pilotNumberReference', '\%<129c#\%(\%<129c[^ \t]\)*', 'contained')

" A.
call s:match('pilotAcceptText', '.\+', 'contained contains=pilotAcceptNumber,pilotAcceptString,pilotOverlong')
call s:match('pilotAcceptNumber', '\s*\zs' . s:trimmed, 'contained')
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
call s:match('pilotBuild', '.\+', 'contained contains=pilotBuildWord,pilotBuildReference,pilotOverlong')
call s:match('pilotBuildWord', '\%([= \t]\)\@1<=\%<129c[^$ \t]' . s:nonblank . '*', 'contained')
call s:match('pilotBuildReference', '\%([= \t]\)\@1<=\%<129c\$' . s:nonblank . '*', 'contained')

" G.
call s:match('pilotGenerateText', '.\+', 'contained contains=pilotGenerateName,pilotOverlong')
call s:match('pilotGenerateName', '\s*\zs' . s:nonblank . '\+',
      \ 'contained nextgroup=pilotBaseWord,pilotBaseVariable skipwhite')
for s:which in ['Base', 'Span']
  let s:next = s:which ==# 'Base'
        \ ? 'nextgroup=pilotSpanWord,pilotSpanVariable skipwhite'
        \ : 'nextgroup=pilotGenerateRest'
  call s:match('pilot' . s:which . 'Word', s:nonblank . '\+', 'contained ' . s:next)
  call s:match('pilot' . s:which . 'Variable', '\%<129c#' . s:nonblank . '*', 'contained ' . s:next)
endfor
" Words after the span are never read.
call s:match('pilotGenerateRest', '.\+', 'contained contains=pilotOverlong')

" J, U.
call s:match('pilotTargetText', '.\+', 'contained contains=pilotTargetStar,pilotTarget,pilotOverlong')
call s:match('pilotTargetStar', '\s*\zs\%<129c\*', 'contained nextgroup=pilotTargetAfterStar skipwhite')
call s:match('pilotTarget', '\s*\zs\%<129c[^ \t*]' . s:any . '\{-}\ze\s*' . s:piece_end, 'contained')
call s:match('pilotTargetAfterStar', s:trimmed, 'contained')

" M, E, D, S.
call s:match('pilotAnswers', '.\+', 'contained contains=pilotAnswer,pilotOverlong')
call s:match('pilotAnswer', s:nonblank . '\+', 'contained')
call s:match('pilotIgnoredText', '.\+', 'contained contains=pilotOverlong')
call s:match('pilotDumpText', '\s*\zs' . s:trimmed, 'contained contains=pilotDumpLetter,pilotOverlong')
call s:match('pilotDumpLetter', '\%<129c[LlVv]', 'contained')
call s:match('pilotShellText', '.\+', 'contained contains=pilotShellVariable,pilotShellCommand,pilotOverlong')
call s:match('pilotShellVariable', '\s*\zs\%<129c\$' . s:any . '\{-}\ze\s*' . s:piece_end, 'contained')
call s:match('pilotShellCommand', '\s*\zs\%<129c[^$ \t]' . s:any . '\{-}\ze\s*' . s:piece_end, 'contained')

" X: a statement of any kind, which sets what the lines after it continue.
syn region pilotExecuteText start=/\ze\S/ end=/$/ contained
      \ contains=pilotExecuteVariable,pilotExecuteOther,pilotExecuteUnknown,@pilotEmbedded,pilotOverlong
call s:match('pilotExecuteVariable', '\s*\zs\%<129c\$' . s:any . '*', 'contained')
call s:match('pilotExecuteOther', '\s*\zs\%<129c[^$ \t]' . s:any . '*', 'contained')
call s:match('pilotExecuteUnknown', '\s*\zs\%<129c[^$ \t:*' . s:letters . ']' . s:any . '*', 'contained')

" A statement without a colon: its text begins at its letter. E reads no
" text, and neither does C without an "="; X runs its own text again and
" again, which is text to the last.
let s:headless = '\%(' . s:noncolon . '*\%<129c:\)\@!'
" The letter of a statement: first on its line, or first in X's text.
let s:first = '\%(^\s*\|:\s*\)\@<='
let s:no_equals = '\%(\%(\%<129c[^=]\)*\%<129c=\)\@!'

" The statements, one region each, on a line of their own or inside X.
let s:statement_end = '\ze\n\s*\%<129c[' . s:letters . ']'
let s:text_of = {
      \ 'Type': ['TYN', 'pilotText,pilotBlankText'], 'Accept': ['A', 'pilotAcceptText'],
      \ 'Compute': ['C', 'pilotComputeText'], 'Dump': ['D', 'pilotDumpText'],
      \ 'End': ['E', 'pilotIgnoredText'], 'Generate': ['G', 'pilotGenerateText'],
      \ 'Jump': ['JU', 'pilotTargetText'], 'Match': ['M', 'pilotAnswers'],
      \ 'Shell': ['S', 'pilotShellText'], 'Execute': ['X', 'pilotExecuteText']}
syn cluster pilotEmbedded contains=pilotEmbeddedRemark
for [s:name, s:rule] in items(s:text_of)
  let s:letter = '\%<129c[' . s:rule[0] . tolower(s:rule[0]) . ']'
  let s:text = s:rule[1]
  " These texts begin at their first non-blank (X's, where a statement may).
  let s:skips = index(['Type', 'Dump', 'Execute'], s:name) >= 0
  let s:next = 'nextgroup=' . s:text . (s:skips ? ' skipwhite' : '')
  call s:match('pilotHeader' . s:name, s:letter . s:noncolon . '*\%<129c:',
        \ 'contained contains=pilotLetter,pilotColon ' . s:next)
  call s:match('pilotHeadless' . s:name, s:first . s:letter . s:headless . s:any . '*',
        \ 'contained contains=' . s:text)
  call s:match('pilotContinue' . s:name, '^\s*\zs\%<129c:', 'contained ' . s:next)
  let s:contents = 'pilotHeader' . s:name . ',pilotHeadless' . s:name . ',pilotContinue' . s:name
        \ . ',pilotLabelLine,pilotUnknown,pilotOverlong'
  if s:name ==# 'End' || s:name ==# 'Compute' || s:name ==# 'Execute'
    let s:contents .= ',pilotHeadlessLetter' . s:name
  endif
  execute 'syn region pilotStatement' . s:name . ' start=/^\s*\ze' . s:letter . '/ end=/' . s:statement_end
        \ . '/ keepend contains=' . s:contents
  execute 'syn region pilotEmbedded' . s:name . ' start=/\s*\ze' . s:letter . '/ end=/' . s:statement_end
        \ . '/ keepend contained contains=' . s:contents
  execute 'syn cluster pilotEmbedded add=pilotEmbedded' . s:name
  execute 'hi def link pilotHeadless' . s:name . ' pilotText'
  execute 'hi def link pilotContinue' . s:name . ' pilotContinuation'
endfor
" Defined after the statements, so that they win where they start.
call s:match('pilotHeadlessLetterEnd', s:first . '\%<129c[Ee]' . s:headless, 'contained')
call s:match('pilotHeadlessLetterCompute', s:first . '\%<129c[Cc]' . s:headless . s:no_equals, 'contained')
call s:match('pilotHeadlessLetterExecute', s:first . '\%<129c[Xx]' . s:headless . s:any . '*', 'contained')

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
hi def link pilotHeadlessLetterEnd pilotCommand
hi def link pilotHeadlessLetterCompute pilotCommand
hi def link pilotHeadlessLetterExecute pilotText
hi def link pilotYesNo Conditional
hi def link pilotIgnored Comment
hi def link pilotRelationalOperator Operator
hi def link pilotNoRelation Error
hi def link pilotColon Delimiter
hi def link pilotContinuation Delimiter
hi def link pilotExpressionVariable Identifier
hi def link pilotNumber Number
hi def link pilotExpressionWord Number
hi def link pilotConditionVariable Identifier
hi def link pilotConditionNumber Number
hi def link pilotConditionWord Number
hi def link pilotOperator Operator
hi def link pilotExpressionRelation Number
hi def link pilotParenthesis Delimiter
hi def link pilotText String
hi def link pilotBlankText String
hi def link pilotStringReference Identifier
hi def link pilotNumberReference Identifier
hi def link pilotAcceptNumber Identifier
hi def link pilotAcceptString Identifier
hi def link pilotComputeTarget Identifier
hi def link pilotComputeAssign Operator
hi def link pilotBuildTarget Identifier
hi def link pilotBuildAssign Operator
hi def link pilotBuildWord String
hi def link pilotBuildReference Identifier
hi def link pilotGenerateName Identifier
hi def link pilotBaseVariable Identifier
hi def link pilotSpanVariable Identifier
hi def link pilotBaseWord Number
hi def link pilotSpanWord Number
hi def link pilotTargetStar Special
hi def link pilotTarget Label
hi def link pilotTargetAfterStar Label
hi def link pilotAnswer String
hi def link pilotIgnoredText Comment
hi def link pilotDumpText String
hi def link pilotDumpLetter Special
hi def link pilotShellVariable Identifier
hi def link pilotShellCommand String
hi def link pilotExecuteVariable Identifier
hi def link pilotExecuteOther String
hi def link pilotExecuteUnknown Error
hi def link pilotRemark Comment
hi def link pilotRemarkContinued Comment
hi def link pilotOverlong Error

let b:current_syntax = 'pilot'

let &cpo = s:cpo_save
unlet s:cpo_save
