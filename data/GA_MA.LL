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
Melbourne,Australia,144E58,37S49,-10
Perth,Australia,115E51,31S57,-8
Sydney,Australia,151E13,33S52,-10
Vienna,Austria,16E20,48N13,-1
Baku,Azerbaijan,49E51,40N23,-4
Nassau,Bahamas,77W21,25N05,5
Bahrain,Bahrain,50E35,26N23,-3
Dhaka,Bangladesh,90E25,23N43,-6
Barbados,Barbados,59W37,13N06,4
Minsk,Belarus,27E34,53N54,-3
Brussels,Belgium,04E20,50N50,-1
Belize,Belize,88W12,17N30,6
Porto-Novo,Benin,02E37,06N29,-1
Bermuda,Bermuda,64W46,32N17,4
Thimphu,Bhutan,89E39,27N28,-6
La Paz,Bolivia,68W09,16S30,4
Sarajevo,Bosnia & Herzegovina,18E25,43N52,-1
Gaborone,Botswana,25E55,24S39,-2
Araguaina,Brazil,48W12,07S12,3
Bahia,Brazil,38W31,12S59,3
Belem,Brazil,48W29,01S27,3
Boa Vista,Brazil,60W40,02N49,4
Campo Grande,Brazil,54W37,20S27,4
Cuiaba,Brazil,56W05,15S35,4
Eirunepe,Brazil,69W52,06S40,5
Fortaleza,Brazil,38W30,03S43,3
Maceio,Brazil,35W43,09S40,3
Manaus,Brazil,60W01,03S08,4
Noronha,Brazil,32W25,03S51,2
Porto Velho,Brazil,63W54,08S46,4
Recife,Brazil,34W54,08S03,3
Rio Branco,Brazil,67W48,09S58,5
Santarem,Brazil,54W52,02S26,3
Sao Paulo,Brazil,46W37,23S32,3
London,Britain (UK),00W08,51N31,0
Chagos,British Indian Ocean Territory,72E25,07S20,-6
Brunei,Brunei,114E55,04N56,-8
Sofia,Bulgaria,23E19,42N41,-2
Ouagadougou,Burkina Faso,01W31,12N22,0
Bujumbura,Burundi,29E22,03S23,-2
Phnom Penh,Cambodia,104E55,11N33,-7
Douala,Cameroon,09E42,04N03,-1
Atikokan,Canada,91W37,48N46,5
Blanc-Sablon,Canada,57W07,51N25,4
Cambridge Bay,Canada,105W03,69N07,7
Creston,Canada,116W31,49N06,7
Dawson,Canada,139W25,64N04,7
Dawson Creek,Canada,120W14,55N46,7
Edmonton,Canada,113W28,53N33,7
Fort Nelson,Canada,122W42,58N48,7
Glace Bay,Canada,59W57,46N12,4
Goose Bay,Canada,60W25,53N20,4
Halifax,Canada,63W36,44N39,4
Inuvik,Canada,133W43,68N21,7
Iqaluit,Canada,68W28,63N44,5
Moncton,Canada,64W47,46N06,4
Rankin Inlet,Canada,92W05,62N49,6
Regina,Canada,104W39,50N24,6
Resolute,Canada,94W50,74N42,6
St Johns,Canada,52W43,47N34,3.5
Swift Current,Canada,107W50,50N17,6
Toronto,Canada,79W23,43N39,5
Vancouver,Canada,123W07,49N16,8
Whitehorse,Canada,135W03,60N43,7
Winnipeg,Canada,97W09,49N53,6
Cape Verde,Cape Verde,23W31,14N55,1
Kralendijk,Caribbean NL,68W17,12N09,4
Cayman,Cayman Islands,81W23,19N18,5
Bangui,Central African Rep.,18E35,04N22,-1
Ndjamena,Chad,15E03,12N07,-1
Coyhaique,Chile,72W04,45S34,3
Easter,Chile,109W26,27S09,6
Punta Arenas,Chile,70W55,53S09,3
Santiago,Chile,70W40,33S27,4
Shanghai,China,121E28,31N14,-8
Urumqi,China,87E35,43N48,-6
Christmas,Christmas Island,105E43,10S25,-7
Cocos,Cocos (Keeling) Islands,96E55,12S10,-6.5
Bogota,Colombia,74W05,04N36,5
Comoro,Comoros,43E16,11S41,-3
Kinshasa,Congo (Dem. Rep.),15E18,04S18,-1
Lubumbashi,Congo (Dem. Rep.),27E28,11S40,-2
Brazzaville,Congo (Rep.),15E17,04S16,-1
Rarotonga,Cook Islands,159W46,21S14,10
Costa Rica,Costa Rica,84W05,09N56,6
Zagreb,Croatia,15E58,45N48,-1
Havana,Cuba,82W22,23N08,5
Curacao,Curaçao,69W00,12N11,4
Famagusta,Cyprus,33E57,35N07,-2
Nicosia,Cyprus,33E22,35N10,-2
Prague,Czech Republic,14E26,50N05,-1
Abidjan,Côte d’Ivoire,04W02,05N19,0
Copenhagen,Denmark,12E35,55N40,-1
Djibouti,Djibouti,43E09,11N36,-3
Dominica,Dominica,61W24,15N18,4
Santo Domingo,Dominican Republic,69W54,18N28,4
Dili,East Timor,125E35,08S33,-9
Galapagos,Ecuador,89W36,00S54,6
Guayaquil,Ecuador,79W50,02S10,5
Cairo,Egypt,31E15,30N03,-2
El Salvador,El Salvador,89W12,13N42,6
Malabo,Equatorial Guinea,08E47,03N45,-1
Asmara,Eritrea,38E53,15N20,-3
Tallinn,Estonia,24E45,59N25,-2
Mbabane,Eswatini (Swaziland),31E06,26S18,-2
Addis Ababa,Ethiopia,38E42,09N02,-3
Stanley,Falkland Islands,57W51,51S42,3
Faroe,Faroe Islands,06W46,62N01,0
Fiji,Fiji,178E25,18S08,-12
Helsinki,Finland,24E58,60N10,-2
Paris,France,02E20,48N52,-1
Cayenne,French Guiana,52W20,04N56,3
Gambier,French Polynesia,134W57,23S08,9
Marquesas,French Polynesia,139W30,09S00,9.5
Tahiti,French Polynesia,149W34,17S32,10
Kerguelen,French S. Terr.,70E13,49S21,-5
Libreville,Gabon,09E27,00N23,-1
Banjul,Gambia,16W39,13N28,0
Tbilisi,Georgia,44E49,41N43,-4
Berlin,Germany,13E22,52N30,-1
Busingen,Germany,08E41,47N42,-1
Accra,Ghana,00W13,05N33,0
Gibraltar,Gibraltar,05W21,36N08,-1
Athens,Greece,23E43,37N58,-2
Danmarkshavn,Greenland,18W40,76N46,0
Nuuk,Greenland,51W44,64N11,2
Scoresbysund,Greenland,21W58,70N29,2
Thule,Greenland,68W47,76N34,4
Grenada,Grenada,61W45,12N03,4
Guadeloupe,Guadeloupe,61W32,16N14,4
Guam,Guam,144E45,13N28,-10
Guatemala,Guatemala,90W31,14N38,6
Guernsey,Guernsey,02W32,49N27,0
Conakry,Guinea,13W43,09N31,0
Bissau,Guinea-Bissau,15W35,11N51,0
Guyana,Guyana,58W10,06N48,4
Port-au-Prince,Haiti,72W20,18N32,5
Tegucigalpa,Honduras,87W13,14N06,6
Hong Kong,Hong Kong,114E09,22N17,-8
Budapest,Hungary,19E05,47N30,-1
Reykjavik,Iceland,21W51,64N09,0
Kolkata,India,88E22,22N32,-5.5
Jakarta,Indonesia,106E48,06S10,-7
Jayapura,Indonesia,140E42,02S32,-9
Makassar,Indonesia,119E24,05S07,-8
Pontianak,Indonesia,109E20,00S02,-7
Tehran,Iran,51E26,35N40,-3.5
Baghdad,Iraq,44E25,33N21,-3
Dublin,Ireland,06W15,53N20,0
Isle of Man,Isle of Man,04W28,54N09,0
Jerusalem,Israel,35E13,31N47,-2
Rome,Italy,12E29,41N54,-1
Jamaica,Jamaica,76W48,17N58,5
Tokyo,Japan,139E45,35N39,-9
Jersey,Jersey,02W06,49N11,0
Amman,Jordan,35E56,31N57,-3
Almaty,Kazakhstan,76E57,43N15,-5
Aqtau,Kazakhstan,50E16,44N31,-5
Aqtobe,Kazakhstan,57E10,50N17,-5
Atyrau,Kazakhstan,51E56,47N07,-5
Oral,Kazakhstan,51E21,51N13,-5
Qostanay,Kazakhstan,63E37,53N12,-5
Qyzylorda,Kazakhstan,65E28,44N48,-5
Nairobi,Kenya,36E49,01S17,-3
Tarawa,Kiribati,173E00,01N25,-12
Pyongyang,Korea (North),125E45,39N01,-9
Seoul,Korea (South),126E58,37N33,-9
Kuwait,Kuwait,47E59,29N20,-3
Bishkek,Kyrgyzstan,74E36,42N54,-6
Vientiane,Laos,102E36,17N58,-7
Riga,Latvia,24E06,56N57,-2
Beirut,Lebanon,35E30,33N53,-2
Maseru,Lesotho,27E30,29S28,-2
Monrovia,Liberia,10W47,06N18,0
Tripoli,Libya,13E11,32N54,-2
Vaduz,Liechtenstein,09E31,47N09,-1
Vilnius,Lithuania,25E19,54N41,-2
Luxembourg,Luxembourg,06E09,49N36,-1
Macau,Macau,113E33,22N12,-8
Antananarivo,Madagascar,47E31,18S55,-3
Blantyre,Malawi,35E00,15S47,-2
Kuala Lumpur,Malaysia,101E42,03N10,-8
Kuching,Malaysia,110E20,01N33,-8
Maldives,Maldives,73E30,04N10,-5
Bamako,Mali,08W00,12N39,0
Malta,Malta,14E31,35N54,-1
Kwajalein,Marshall Islands,167E20,09N05,-12
Majuro,Marshall Islands,171E12,07N09,-12
Martinique,Martinique,61W05,14N36,4
Nouakchott,Mauritania,15W57,18N06,0
Mauritius,Mauritius,57E30,20S10,-4
Mayotte,Mayotte,45E14,12S47,-3
Bahia Banderas,Mexico,105W15,20N48,6
Cancun,Mexico,86W46,21N05,5
Chihuahua,Mexico,106W05,28N38,6
Ciudad Juarez,Mexico,106W29,31N44,7
Hermosillo,Mexico,110W58,29N04,7
Matamoros,Mexico,97W30,25N50,6
Mazatlan,Mexico,106W25,23N13,7
Merida,Mexico,89W37,20N58,6
Mexico City,Mexico,99W09,19N24,6
Monterrey,Mexico,100W19,25N40,6
Ojinaga,Mexico,104W25,29N34,6
Tijuana,Mexico,117W01,32N32,8
Chuuk,Micronesia,151E47,07N25,-10
Kosrae,Micronesia,162E59,05N19,-11
Pohnpei,Micronesia,158E13,06N58,-11
Chisinau,Moldova,28E50,47N00,-2
Monaco,Monaco,07E23,43N42,-1
Hovd,Mongolia,91E39,48N01,-7
Ulaanbaatar,Mongolia,106E53,47N55,-8
Podgorica,Montenegro,19E16,42N26,-1
Montserrat,Montserrat,62W13,16N43,4
Casablanca,Morocco,07W35,33N39,-1
Maputo,Mozambique,32E35,25S58,-2
Yangon,Myanmar (Burma),96E10,16N47,-6.5
Windhoek,Namibia,17E06,22S34,-2
Nauru,Nauru,166E55,00S31,-12
Kathmandu,Nepal,85E19,27N43,-5.75
Amsterdam,Netherlands,04E54,52N22,-1
Noumea,New Caledonia,166E27,22S16,-11
Auckland,New Zealand,174E46,36S52,-12
Managua,Nicaragua,86W17,12N09,6
Niamey,Niger,02E07,13N31,-1
Lagos,Nigeria,03E24,06N27,-1
Niue,Niue,169W55,19S01,11
Norfolk,Norfolk Island,167E58,29S03,-11
Skopje,North Macedonia,21E26,41N59,-1
Saipan,Northern Mariana Islands,145E45,15N12,-10
Oslo,Norway,10E45,59N55,-1
Muscat,Oman,58E35,23N36,-4
Karachi,Pakistan,67E03,24N52,-5
Palau,Palau,134E29,07N20,-9
Gaza,Palestine,34E28,31N30,-2
Hebron,Palestine,35E06,31N32,-2
Panama,Panama,79W32,08N58,5
Bougainville,Papua New Guinea,155E34,06S13,-11
Port Moresby,Papua New Guinea,147E10,09S30,-10
Asuncion,Paraguay,57W40,25S16,3
Lima,Peru,77W03,12S03,5
Manila,Philippines,120E58,14N35,-8
Pitcairn,Pitcairn,130W05,25S04,8
Warsaw,Poland,21E00,52N15,-1
Azores,Portugal,25W40,37N44,1
Lisbon,Portugal,09W08,38N43,0
Madeira,Portugal,16W54,32N38,0
Puerto Rico,Puerto Rico,66W06,18N28,4
Qatar,Qatar,51E32,25N17,-3
Bucharest,Romania,26E06,44N26,-2
Anadyr,Russia,177E29,64N45,-12
Astrakhan,Russia,48E03,46N21,-4
Barnaul,Russia,83E45,53N22,-7
Chita,Russia,113E28,52N03,-9
Irkutsk,Russia,104E20,52N16,-8
Kaliningrad,Russia,20E30,54N43,-2
Kamchatka,Russia,158E39,53N01,-12
Khandyga,Russia,135E33,62N39,-9
Kirov,Russia,49E39,58N36,-3
Krasnoyarsk,Russia,92E50,56N01,-7
Magadan,Russia,150E48,59N34,-11
Moscow,Russia,37E37,55N45,-3
Novokuznetsk,Russia,87E07,53N45,-7
Novosibirsk,Russia,82E55,55N02,-7
Omsk,Russia,73E24,55N00,-6
Sakhalin,Russia,142E42,46N58,-11
Samara,Russia,50E09,53N12,-4
Saratov,Russia,46E02,51N34,-4
Srednekolymsk,Russia,153E43,67N28,-11
Tomsk,Russia,84E58,56N30,-7
Ulyanovsk,Russia,48E24,54N20,-4
Ust-Nera,Russia,143E14,64N34,-10
Vladivostok,Russia,131E56,43N10,-10
Volgograd,Russia,44E25,48N44,-3
Yakutsk,Russia,129E40,62N00,-9
Yekaterinburg,Russia,60E36,56N51,-5
Kigali,Rwanda,30E04,01S57,-2
Reunion,Réunion,55E28,20S52,-4
Pago Pago,Samoa (American),170W42,14S16,11
San Marino,San Marino,12E28,43N55,-1
Sao Tome,Sao Tome & Principe,06E44,00N20,0
Riyadh,Saudi Arabia,46E43,24N38,-3
Dakar,Senegal,17W26,14N40,0
Belgrade,Serbia,20E30,44N50,-1
Mahe,Seychelles,55E28,04S40,-4
Freetown,Sierra Leone,13W15,08N30,0
Singapore,Singapore,103E51,01N17,-8
Bratislava,Slovakia,17E07,48N09,-1
Ljubljana,Slovenia,14E31,46N03,-1
Guadalcanal,Solomon Islands,160E12,09S32,-11
Mogadishu,Somalia,45E22,02N04,-3
Johannesburg,South Africa,28E00,26S15,-2
South Georgia,South Georgia & the South Sandwich Islands,36W32,54S16,2
Juba,South Sudan,31E37,04N51,-2
Canary,Spain,15W24,28N06,0
Ceuta,Spain,05W19,35N53,-1
Madrid,Spain,03W41,40N24,-1
Colombo,Sri Lanka,79E51,06N56,-5.5
St Barthelemy,St Barthelemy,62W51,17N53,4
St Helena,St Helena,05W42,15S55,0
St Kitts,St Kitts & Nevis,62W43,17N18,4
St Lucia,St Lucia,61W00,14N01,4
Lower Princes,St Maarten (Dutch),63W03,18N03,4
Marigot,St Martin (French),63W05,18N04,4
Miquelon,St Pierre & Miquelon,56W20,47N03,3
St Vincent,St Vincent,61W14,13N09,4
Khartoum,Sudan,32E32,15N36,-2
Paramaribo,Suriname,55W10,05N50,3
Longyearbyen,Svalbard & Jan Mayen,16E00,78N00,-1
Stockholm,Sweden,18E03,59N20,-1
Zurich,Switzerland,08E32,47N23,-1
Damascus,Syria,36E18,33N30,-3
Taipei,Taiwan,121E30,25N03,-8
Dushanbe,Tajikistan,68E48,38N35,-5
Dar es Salaam,Tanzania,39E17,06S48,-3
Bangkok,Thailand,100E31,13N45,-7
Lome,Togo,01E13,06N08,0
Port of Spain,Trinidad & Tobago,61W31,10N39,4
Tunis,Tunisia,10E11,36N48,-1
Istanbul,Turkey,28E58,41N01,-3
Ashgabat,Turkmenistan,58E23,37N57,-5
Grand Turk,Turks & Caicos Is,71W08,21N28,5
Funafuti,Tuvalu,179E13,08S31,-12
Midway,US minor outlying islands,177W22,28N13,11
Wake,US minor outlying islands,166E37,19N17,-12
Kampala,Uganda,32E25,00N19,-3
Kyiv,Ukraine,30E31,50N26,-2
Simferopol,Ukraine,34E06,44N57,-3
Dubai,United Arab Emirates,55E18,25N18,-4
Adak,United States,176W39,51N53,10
Anchorage,United States,149W54,61N13,9
Beulah,United States,101W47,47N16,6
Boise,United States,116W12,43N37,7
Center,United States,101W18,47N07,6
Chicago,United States,87W39,41N51,6
Denver,United States,104W59,39N44,7
Detroit,United States,83W03,42N20,5
Honolulu,United States,157W52,21N18,10
Indianapolis,United States,86W09,39N46,5
Juneau,United States,134W25,58N18,9
Knox,United States,86W38,41N18,6
Los Angeles,United States,118W15,34N03,8
Louisville,United States,85W46,38N15,5
Marengo,United States,86W21,38N23,5
Menominee,United States,87W37,45N06,6
Metlakatla,United States,131W35,55N08,9
Monticello,United States,84W51,36N50,5
New Salem,United States,101W25,46N51,6
New York,United States,74W00,40N43,5
Nome,United States,165W24,64N30,9
Petersburg,United States,87W17,38N30,5
Phoenix,United States,112W04,33N27,7
Sitka,United States,135W18,57N11,9
Tell City,United States,86W46,37N57,6
Vevay,United States,85W04,38N45,5
Vincennes,United States,87W32,38N41,5
Winamac,United States,86W36,41N03,5
Yakutat,United States,139W44,59N33,9
Montevideo,Uruguay,56W13,34S55,3
Samarkand,Uzbekistan,66E48,39N40,-5
Tashkent,Uzbekistan,69E18,41N20,-5
Efate,Vanuatu,168E25,17S40,-11
Vatican,Vatican City,12E27,41N54,-1
Caracas,Venezuela,66W56,10N30,4
Ho Chi Minh,Vietnam,106E40,10N45,-7
Tortola,Virgin Islands (UK),64W37,18N27,4
St Thomas,Virgin Islands (US),64W56,18N21,4
El Aaiun,Western Sahara,13W12,27N09,-1
Aden,Yemen,45E12,12N45,-3
Lusaka,Zambia,28E17,15S25,-2
Harare,Zimbabwe,31E03,17S50,-2
Mariehamn,Åland Islands,19E57,60N06,-2
