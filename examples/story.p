R: story.p - a story built from the learner's answers.
R: C with a $ target joins words and string variables, one space after
R: each word, so a built string always ends with a space.
T:Let us write a story together.
T:Your hero's name?
A:$HERO
T:An animal?
A:$ANIMAL
T:A place?
A:$PLACE
T:A colour?
A:$COLOUR
C:$TITLE=$HERO and the $COLOUR $ANIMAL
C:$OPENING=Once upon a time, in $PLACE , lived $HERO .
T:
T:*** $TITLE ***
T:
T:$OPENING
T:One morning $HERO found a $COLOUR $ANIMAL asleep in the garden.
T:Should the story end happily?
A:
M:yes y sure please
C:$END=They lived unhappily ever after.
C(#MATCHED=1):$END=They became friends for life.
T:$END
T:
T:That was the story of $TITLE
