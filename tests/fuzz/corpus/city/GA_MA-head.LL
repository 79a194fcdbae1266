Kabul,Afghanistan,69E12,34N31,-4.5
Tirane,Albania,19E50,41N20,-1
Algiers,Algeria,03E03,36N47,-1
Andorra,Andorra,01E31,42N30,-1
Luanda,Angola,13E14,08S48,-1
Anguilla,Anguilla,63W04,18N12,4
Casey,Antarctica,110E31,66S17,-8
Davis,Antarctica,77E58,68S35,-7
DumontDUrville,Antarctica,140E01,66S40,-10
Mawson,Antarctica,62E53,67S36,-5
McMurdo,Antarctica,166E36,77S50,-12
Palmer,Antarctica,64W06,64S48,3
Rothera,Antarctica,68W08,67S34,3
Syowa,Antarctica,39E35,69S00,-3
Troll,Antarctica,02E32,72S01,0
Vostok,Antarctica,106E54,78S24,-5
Antigua,Antigua & Barbuda,61W48,17N03,4
Buenos Aires,Argentina,58W27,34S36,3
Catamarca,Argentina,65W47,28S28,3
Cordoba,Argentina,64W11,31S24,3
Jujuy,Argentina,65W18,24S11,3
La Rioja,Argentina,66W51,29S26,3
Mendoza,Argentina,68W49,32S53,3
Rio Gallegos,Argentina,69W13,51S38,3
Salta,Argentina,65W25,24S47,3
San Juan,Argentina,68W31,31S32,3
San Luis,Argentina,66W21,33S19,3
Tucuman,Argentina,65W13,26S49,3
Ushuaia,Argentina,68W18,54S48,3
Yerevan,Armenia,44E30,40N11,-4
Aruba,Aruba,69W58,12N30,4
Adelaide,Australia,138E35,34S55,-9.5
Brisbane,Australia,153E02,27S28,-10
Broken Hill,Australia,141E27,31S57,-9.5
Darwin,Australia,130E50,12S28,-9.5
Eucla,Australia,128E52,31S43,-8.75
Hobart,Australia,147E19,42S53,-10
Lindeman,Australia,149E00,20S16,-10
Lord Howe,Australia,159E05,31S33,-10.5
Macquarie,Australia,158E57,54S30,-10
