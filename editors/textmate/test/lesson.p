R: SYNTAX TEST "source.pilot" "a lesson, read as the run reads it"
#!/usr/bin/env orvane
R:<--------------------- comment.line.shebang.pilot
:a continuation with nothing before it
R:<-------------------------------------- invalid.illegal.continuation.pilot
R: Remarks, and the lines that continue them: $NOT a reference
R:<- meta.statement.remark.pilot comment.line.remark.pilot punctuation.definition.comment.pilot
R:^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^ comment.line.remark.pilot - variable
:the remark goes on, $NOT a reference
R:<- comment.line.remark.pilot punctuation.separator.continuation.pilot
R:                   ^^^^ comment.line.remark.pilot - variable
*START
R:<- meta.label.pilot punctuation.definition.label.pilot
R:<~----- meta.label.pilot entity.name.label.pilot
  * Two Words  
R:^ punctuation.definition.label.pilot
R:  ^^^^^^^^^ entity.name.label.pilot
T:Hello, $NAME ! You have #N new lessons.
R:<- meta.statement.type.pilot keyword.control.command.pilot
R:<~- punctuation.separator.colon.pilot
R:^^^^^^^ string.unquoted.text.pilot - variable
R:       ^ variable.other.string.pilot punctuation.definition.variable.pilot
R:        ^^^^ variable.other.string.pilot
R:            ^^^^^^^^^^^^ string.unquoted.text.pilot - variable
R:                        ^^ variable.other.number.pilot
R:                          ^^^^^^^^^^^^^ - variable
t:A reference runs to the next blank: $NAME! #SECRET. cost#N $ # 50% off
R:<- keyword.control.command.pilot
R:                                    ^^^^^^ variable.other.string.pilot
R:                                           ^^^^^^^^ variable.other.number.pilot
R:                                                    ^^^^ - variable
R:                                                        ^^ variable.other.number.pilot
R:                                                          ^^^ - variable.other.number
R:                                                           ^ variable.other.string.pilot
R:                                                             ^ variable.other.number.pilot
R:                                                               ^^^^^^^ string.unquoted.text.pilot - variable
Y:Tabs end a reference too: $NAME	and #N	.
R:                          ^^^^^ variable.other.string.pilot
R:                               ^^^^^ - variable
R:                                    ^^ variable.other.number.pilot
R:                                      ^^ - variable
:a continuation of Y types $NAME too
R:<- meta.statement.yes.pilot punctuation.separator.continuation.pilot
R:<~-------------------------- string.unquoted.text.pilot - variable
R:                         ^^^^^ variable.other.string.pilot
*LATER
R:<- meta.label.pilot punctuation.definition.label.pilot
  :after a label line, the Y above still runs this: $NAME
R:^ meta.statement.yes.pilot punctuation.separator.continuation.pilot
R:                                                  ^^^^^ string.unquoted.text.pilot variable.other.string.pilot
TY:Right.
R:<- keyword.control.command.pilot
R:<~- constant.language.condition.pilot
R:^ punctuation.separator.colon.pilot
R: ^^^^^^ string.unquoted.text.pilot
Tn (#TRY<=3):Only the N decides; the rest is never read.
R:<- keyword.control.command.pilot
R:<~- constant.language.condition.pilot
R: ^^^^^^^^^ comment.other.ignored.pilot - variable keyword
R:          ^ punctuation.separator.colon.pilot
J(#N<10):*LOOP
R:<- meta.statement.jump.pilot keyword.control.command.pilot
R:<~- punctuation.section.parens.pilot
R:^^ variable.other.number.pilot
R:  ^ keyword.operator.relational.pilot
R:   ^^ constant.numeric.decimal.pilot
R:     ^ punctuation.section.parens.pilot
R:      ^ punctuation.separator.colon.pilot
R:       ^ punctuation.definition.label.pilot
R:        ^^^^ variable.other.label.pilot
T (#A+1)>=#B-2 : Big
R:^ punctuation.section.parens.pilot
R: ^^ variable.other.number.pilot
R:   ^ keyword.operator.arithmetic.pilot
R:    ^ constant.numeric.decimal.pilot
R:      ^^ keyword.operator.relational.pilot
R:        ^^ variable.other.number.pilot
R:          ^ keyword.operator.arithmetic.pilot
R:           ^ constant.numeric.decimal.pilot
R:             ^ punctuation.separator.colon.pilot
R:              ^ - string
R:               ^^^ string.unquoted.text.pilot
T#A<>#B=5:Only the first relational character is the operator.
R:<~-- variable.other.number.pilot
R: ^^ keyword.operator.relational.pilot
R:   ^^ variable.other.number.pilot
R:     ^ - keyword.operator.relational
T#N:A conditioner without a comparison stops the run.
R:<~-- invalid.illegal.condition.pilot - variable
T   :A blank conditioner is none.
R:<~--- - invalid
R:  ^ punctuation.separator.colon.pilot
T Hello $NAME, without a colon the whole statement is its text
R:<-------- string.unquoted.text.pilot - keyword
R:      ^^^^^ variable.other.string.pilot
R:           ^^^^^^^^^ string.unquoted.text.pilot - variable
J:  lAter
R:  ^^^^^ variable.other.label.pilot
U: * SUB 
R: ^ punctuation.definition.label.pilot
R:   ^^^ variable.other.label.pilot
R:      ^ - variable
A:$MY NAME  
R:^^^^^^^^ variable.other.string.pilot
R:        ^^ - variable
A:#AGE
R:^^^^ variable.other.number.pilot
A:AGE
R:^^^ variable.other.number.pilot
C:$FULL=Dear $FIRST x$Y #N
R:^^^^^ variable.other.string.pilot
R:     ^ keyword.operator.assignment.pilot
R:      ^^^^^ - variable
R:           ^^^^^^ variable.other.string.pilot
R:                 ^^^^^^^ - variable
C:#N=(#N+1)*$X-12abc
R:^^ variable.other.number.pilot
R:  ^ keyword.operator.assignment.pilot
R:   ^ punctuation.section.parens.pilot
R:    ^^ variable.other.number.pilot
R:      ^ keyword.operator.arithmetic.pilot
R:          ^^ - variable
R:             ^^ constant.numeric.decimal.pilot
R:               ^^^ - constant
C:#A=#B=5
R:^^^^^ variable.other.number.pilot
R:     ^ keyword.operator.assignment.pilot
R:      ^ constant.numeric.decimal.pilot
:#T=#A+1
R:<- meta.statement.compute.pilot punctuation.separator.continuation.pilot
R:<~-- variable.other.number.pilot
R: ^ keyword.operator.assignment.pilot
R:  ^^ variable.other.number.pilot
G:#DIE 1 #SPAN 7
R:^^^^ variable.other.number.pilot
R:     ^ constant.numeric.decimal.pilot
R:       ^^^^^ variable.other.number.pilot
R:             ^ - constant
M:yes $X no
R:^^^ string.unquoted.answer.pilot
R:   ^ - string
R:    ^^ string.unquoted.answer.pilot - variable
X:T:Hello from X, $NAME
R:<- meta.statement.execute.pilot keyword.control.command.pilot
R:^ meta.statement.execute.pilot meta.statement.type.pilot keyword.control.command.pilot
R:                ^^^^^ variable.other.string.pilot
:continues that T: $NAME
R:                 ^^^^^ meta.statement.type.pilot variable.other.string.pilot
X:$CMD now
R:^^^^^^^^ variable.other.string.pilot
S:echo $HOME
R:^^^^^^^^^^ string.unquoted.command.pilot - variable
S: $CMD
R: ^^^^ variable.other.string.pilot
D:Labels, V
R:^ keyword.other.dump.pilot
R: ^^^ - keyword
R:    ^ keyword.other.dump.pilot
R:        ^ keyword.other.dump.pilot
E:the end
R:^^^^^^^ comment.other.ignored.pilot
Q:no such command
R:<----------------- invalid.illegal.unknown-command.pilot
  3 is no command either
R:^^^^^^^^^^^^^^^^^^^^^^ invalid.illegal.unknown-command.pilot
T:The run reads 128 characters of a line at a time; the rest of this line is a statement of its own, which the run would hand to the shell: Sometimes $X
R:                                                                                                                      ^^^^^^^^ - invalid
R:                                                                                                                              ^^^^^^^^^^^^^^^^^^^^^^^^ invalid.illegal.overlong.pilot - variable
T:A reference is cut where the line is cut, as here: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx$NAME_CUT
R:                                                                                                                           ^^^ variable.other.string.pilot - invalid
R:                                                                                                                              ^^^^^^ invalid.illegal.overlong.pilot - variable
