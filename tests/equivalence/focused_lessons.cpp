// focused_lessons.cpp - lessons written by hand, each aimed at one way in
// which a remembered statement could stop meaning what its text means.
#include "focused_lessons.h"

#include <string_view>

namespace orvane::equivalence {
namespace {

// `text` with every line feed made a CR LF.
std::string with_crlf(std::string_view text) {
  std::string converted;
  // Each line feed gets its own CR without a look at the character before it, so `text` must hold
  // bare line feeds: "a\r\n" would come out as "a\r\r\n".
  for (const char c : text) {
    if (c == '\n') converted.push_back('\r');
    converted.push_back(c);
  }
  return converted;
}

// A statement padded with blanks to exactly one piece (128 characters),
// so that `rest` is read as a line of its own.
std::string first_piece_then(std::string_view statement, std::string_view rest) {
  std::string line(statement);
  // `statement` may be at most 128 characters long. The subtraction is unsigned, so a longer one
  // would wrap round to a huge count and make append throw. "R:a remark" has 10 characters and
  // gets 118 blanks.
  line.append(128 - line.size(), ' ');
  // No line feed goes in between: `rest` has to start right at the piece boundary of the same
  // line. The caller adds the line end after it.
  line.append(rest);
  return line;
}

}  // namespace

// Builds the whole list anew on each call. Each entry gives name, program, answers and, last,
// whether the answers come through a pipe. The first three are all strings, so swapping program
// and answers would still compile. Each statement needs its own \n, as adjacent literals are
// simply joined.
std::vector<FocusedLesson> focused_lessons() {
  std::vector<FocusedLesson> lessons;

  // The statements that read #LATE and $LATE stand above those that first set them, so turn 1
  // passes them before the variables exist. Setting them earlier would defeat the lesson. #LATE is
  // typed as 10, 12, 15 and 19 on turns 2 to 5.
  lessons.push_back({"a variable set after the statement that reads it first ran",
                     "C:#I=0\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "T(#I>1):late is #LATE and $LATE\n"
                     "C(#I>1):#LATE=#LATE+#I\n"
                     "C(#I=1):#LATE=10\n"
                     "C(#I>1):$LATE=$LATE x\n"
                     "C(#I=1):$LATE=x\n"
                     "J(#I<5):*LOOP\n",
                     "", false});

  lessons.push_back({"a statement that reads and sets a variable made later by X",
                     "A:$MAKE\n"
                     "C:#I=0\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "C(#I>2):#SUM=#SUM+#MADE\n"
                     "C(#I=2):#SUM=0\n"
                     "X(#I=2):$MAKE\n"
                     "T(#I>1):turn #I sum #SUM\n"
                     "J(#I<6):*LOOP\n",
                     "C:#MADE=#I*7\n", false});

  {
    // The variable store grows on every turn while the loop's other
    // statements read and set the variables made before the loop.
    std::string answers;
    // Two answers for each of the loop's 40 turns, in the order its two A statements read them.
    // This bound and the #I<40 below must change together, or A would ask after the answers have
    // run out. Turn 1 makes #V1=1+1=2; #A then becomes 2, so turn 2 makes #V2=2+2=4.
    for (int k = 1; k <= 40; ++k) {
      answers += "C:#V" + std::to_string(k) + "=#A+" + std::to_string(k) + "\n";
      answers += "C:$W" + std::to_string(k) + "=word $S\n";
    }
    lessons.push_back({"the variable store grows under a loop",
                       "C:#A=1\n"
                       "C:$S=start\n"
                       "C:#I=0\n"
                       "*LOOP\n"
                       "C:#I=#I+1\n"
                       "A:$MAKE\n"
                       "X:$MAKE\n"
                       "A:$MAKE\n"
                       "X:$MAKE\n"
                       "C:#A=#A+#I\n"
                       "C:$S=$S $MAKE\n"
                       "T:#A $S\n"
                       "J(#I<40):*LOOP\n"
                       "D:V\n",
                       answers, false});
  }

  // Nine answers for nine turns, one statement each. The fixed line ":turn #I" has no command of
  // its own, so what it does depends on the answer X has just run: after "T:typed" it types "turn
  // 1".
  lessons.push_back({"a statement arriving anew each turn, and what a continuation continues",
                     "C:#I=0\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "A:$DO\n"
                     "X:$DO\n"
                     ":turn #I\n"
                     "J(#I<9):*LOOP\n"
                     "E:\n"
                     "*SUB\n"
                     "T:in the subroutine on turn #I\n"
                     "E:\n",
                     // The last turn's call returns to the continuation, which then
                     // continues E: with no call open, that ends the lesson.
                     "T:typed\nC:#X=#I\nM:yes\n\nX:X:T:deep\nD:V\n:colon\nG:#G 1 9\nU:*SUB\n",
                     true});

  // Turns 1 and 2 jump back, in lower case, to the first definition. Turn 3 falls through to
  // J:*END, which keeps the run from walking into the second one, so "never reached" could be
  // typed only if a jump chose the wrong definition.
  lessons.push_back({"a label defined twice, jumped to from a loop",
                     "C:#I=0\n"
                     "*TWICE\n"
                     "C:#I=#I+1\n"
                     "T:first definition, turn #I\n"
                     "J(#I<3):*twice\n"
                     "J:*END\n"
                     "*TWICE\n"
                     "T:never reached\n"
                     "*END\n"
                     "D:L\n",
                     "", false});

  // The second pieces are a calculation, a statement after a remark, and a continuation. The one
  // after R: must run and not be swallowed as part of the remark.
  lessons.push_back({"statements that are the second piece of a long line, in a loop",
                     "C:#I=0\n"
                     "C:#N=0\n"
                     "*LOOP\n" +
                         first_piece_then("T:first piece of turn #I", "C:#N=#N+#I") + "\n" +
                         first_piece_then("R:a remark", "T:second piece #N") + "\n" +
                         first_piece_then("C:#I=#I+1", ":continued across a piece") + "\n" +
                         "J(#I<4):*LOOP\n",
                     "", false});

  // A continuation does not inherit the condition of the line above: ":always" types on every
  // turn, though "two" is typed only on turn 2. Likewise #K is set on every turn, so T:#K finds it
  // already on turn 1, before #J exists.
  lessons.push_back({"continuations after conditioned statements in a loop",
                     "C:#I=0\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "T(#I=2):two\n"
                     ":always\n"
                     "C(#I=3):#J=1\n"
                     ":#K=#I*2\n"
                     "T:#K\n"
                     "X(#I>2):T:by X\n"
                     ":after X on turn #I\n"
                     "J(#I<4):*LOOP\n",
                     "", false});

  // The first U sets #D to 1 and the conditioned U calls again for 1 to 29, so 30 calls are open
  // at the bottom, ten more than are remembered. #D goes back to 0 so that the second descent,
  // started through X, is just as deep.
  lessons.push_back({"calls deeper than the 20 returns remembered",
                     "C:#D=0\n"
                     "U:*DOWN\n"
                     "T:back at #D\n"
                     "C:#D=0\n"
                     "X:U:*DOWN\n"
                     "T:back again at #D\n"
                     "E:\n"
                     "*DOWN\n"
                     "C:#D=#D+1\n"
                     "U(#D<30):*DOWN\n"
                     "T:up from #D\n"
                     "E:\n",
                     "", false});

  lessons.push_back({"names in every case and spacing",
                     "C:#count=1\n"
                     "*l\n"
                     "c: #COUNT = #Count + 1\n"
                     "t:#cOuNt\n"
                     "  j ( #count < 5 ) : * L \n"
                     "T:#COUNT\n",
                     "", false});

  // The second draw takes the first one's result as an operand, so its operands can differ from
  // turn to turn.
  lessons.push_back({"G in a loop",
                     "C:#I=0\n"
                     "*LOOP\n"
                     "G:#R 1 100\n"
                     "G:#S #R -3\n"
                     "T:#R #S\n"
                     "C:#I=#I+1\n"
                     "J(#I<8):*LOOP\n",
                     "", false});

  // The two A conditions exclude each other, so one answer is read per turn, first into $FIRST and
  // from turn 3 on with no variable named. There are five answers for six turns: the last A asks
  // after the input has ended.
  lessons.push_back({"the answer M compares changes from turn to turn",
                     "C:#I=0\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "A(#I<3):$FIRST\n"
                     "A(#I>=3):\n"
                     "M:yes blue\n"
                     "Y:matched #WHICH on turn #I\n"
                     "N:missed on turn #I\n"
                     "TY:yes\n"
                     "J(#I<6):*LOOP\n",
                     "yes\nno 3\nblue\nred\nYES\n", true});

  // Types 4, 6 and 12; the fourth turn divides by 0. The jump has no condition, so the error is
  // the only way out.
  lessons.push_back({"division by zero on a later turn",
                     "C:#K=3\n"
                     "*LOOP\n"
                     "C:#Q=12/#K\n"
                     "T:#Q\n"
                     "C:#K=#K-1\n"
                     "J:*LOOP\n",
                     "", false});

  // The jump is skipped on turns 1 and 2, so the missing label matters only on turn 3, before that
  // turn is typed.
  lessons.push_back({"an unknown label on a later turn",
                     "C:#I=0\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "J(#I=3):*MISSING\n"
                     "T:turn #I\n"
                     "J:*LOOP\n",
                     "", false});

  // The inner (#I) has no relation to test. X guards it until turn 3, so the two turns before it
  // run normally.
  lessons.push_back({"a conditioner without an operator on a later turn",
                     "C:#I=0\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "X(#I=3):T(#I):bad\n"
                     "T:turn #I\n"
                     "J:*LOOP\n",
                     "", false});

  // The first two answers make #A 3 and then 9. The third has a 2 where an operator belongs, so
  // the same X line fails only on turn 3.
  lessons.push_back({"an operator word on a later turn",
                     "C:#I=0\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "A:$EXPR\n"
                     "X:$EXPR\n"
                     "T:turn #I\n"
                     "J:*LOOP\n",
                     "C:#A=1+2\nC:#A=#A*3\nC:#A=1 2 3\n", false});

  lessons.push_back({"a variable that runs itself, on a later turn",
                     "C:#I=0\n"
                     "C:$SELF=X:$SELF\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "T:turn #I\n"
                     "X(#I=3):$SELF\n"
                     "J:*LOOP\n",
                     "", false});

  // Two answers for a loop without an exit: both are typed, and the third A finds no input.
  lessons.push_back({"the input ends in a loop",
                     "*ASK\n"
                     "A:\n"
                     "T:got $ANSWER\n"
                     "J:*ASK\n",
                     "one\ntwo\n", false});

  // Unlike #LATE in the first lesson, #NEVER is set nowhere. Turn 1 skips the statement and turn 2
  // stops there.
  lessons.push_back({"an unknown variable on a later turn",
                     "C:#I=0\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "T(#I>1):#NEVER\n"
                     "T:turn #I\n"
                     "J:*LOOP\n",
                     "", false});

  // The last line has no line feed, so it gets no CR LF either and the program ends right after
  // "D:LV".
  lessons.push_back({"CR LF line ends around a loop",
                     with_crlf("C:#I=0\n"
                               "*LOOP\n"
                               "C:#I=#I+1\n"
                               "T:turn #I\n"
                               ":more\n"
                               "J(#I<4):*LOOP\n"
                               "D:LV"),
                     "", false});

  lessons.push_back({"a jump from a subroutine into a loop",
                     "C:#I=0\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "U(#I<4):*AWAY\n"
                     "T:after the call, turn #I\n"
                     "J(#I<6):*LOOP\n"
                     "E:\n"
                     "*AWAY\n"
                     "T:away on turn #I\n"
                     "J:*LOOP\n",
                     "", false});

  // One answer per turn, each making one variable just before the dump, so every dump has a new
  // name to show.
  lessons.push_back({"dumps as labels are passed and variables appear",
                     "C:#I=0\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "A:$NEW\n"
                     "X:$NEW\n"
                     "D:LV\n"
                     "J(#I<3):*LOOP\n",
                     "C:#FIRST=1\nC:$SECOND=2\nG:#THIRD 3 0\n", false});

  // Turn 1 jumps back from text. Turn 2 calls *SUB, returns behind that X and jumps from text
  // again. Turns 3 and 4 jump through $BACK, and turn 5 types "out at 5".
  lessons.push_back({"X of a jump and of a call from text and from a variable",
                     "C:#I=0\n"
                     "C:$BACK=J:*LOOP\n"
                     "*LOOP\n"
                     "C:#I=#I+1\n"
                     "X(#I=2):U:*SUB\n"
                     "X(#I<3):J:*LOOP\n"
                     "X(#I<5):$BACK\n"
                     "T:out at #I\n"
                     "E:\n"
                     "*SUB\n"
                     "T:sub at #I\n"
                     "E:\n",
                     "", false});

  lessons.push_back({"E inside a loop with calls open",
                     "C:#I=0\n"
                     "U:*BODY\n"
                     "T:returned with #I\n"
                     "E:\n"
                     "*BODY\n"
                     "C:#I=#I+1\n"
                     "E(#I>3):\n"
                     "J:*BODY\n",
                     "", false});

  return lessons;
}

}  // namespace orvane::equivalence
