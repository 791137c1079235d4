R: menu.p - a menu of topics, each topic a subroutine called with U.
R: The choice is saved in #CHOICE at once, because a topic runs its own
R: M statements, which change #MATCHED and #WHICH.
C:#VISITS=0
T:The solar system, in three short topics.
*MENU
T:
T:Choose a topic: planets, moon, sun - or quit.
A:$TOPIC
M:planets moon sun quit bye
C:#CHOICE=#WHICH
U(#CHOICE=1):*PLANETS
U(#CHOICE=2):*MOON
U(#CHOICE=3):*SUN
J(#CHOICE>3):*BYE
T(#CHOICE=0):Sorry, there is no topic called $TOPIC .
J:*MENU

*BYE
T:Goodbye. You chose #VISITS topics.
E:

*PLANETS
U:*COUNT
T:Eight planets circle the sun. The largest is Jupiter.
T:Which planet is nearest to the sun?
A:
M:mercury
TY:Yes, Mercury.
TN:It is Mercury.
E:

*MOON
U:*COUNT
T:The moon is about 384000 km away and shows us always the same face.
E:

*SUN
U:*COUNT
T:The sun is a star. Its light takes about eight minutes to reach us.
E:

R: *COUNT is called from inside the topics: subroutines nest.
*COUNT
C:#VISITS=#VISITS+1
T:- topic #VISITS -
E:
