T:café crème
C:$é=1
C:$É=2
T:$é $É
�T:latin
T:���
J:*Étape
T:skipped
*ÉTAPE
T:arrived
J:*étape
T:not reached
