#!/usr/bin/env python3
"""Writes the transit paragraph files of data/: SUN_TR.TXT .. SN_TR.TXT and
RETRO.TXT.

Every *_TR.TXT file holds one paragraph for each aspect its transiting point
can make (conjunct, sextile, square, trine, opposite, s.sextile, s.square,
ses.square, quincunx) to each natal point (SUN .. MC , with point 13 under
both its names, Part F. and BML): 144 paragraphs. The key of the natal MC
keeps its trailing blank ("SUN square MC ").

A paragraph is put together from hand-written tables:
- an opening that names the transit and says what the transiting point does
  to what the natal point stands for (one of several shapes, and one of two
  ways of naming the natal point's matter);
- what this transiting point brings in this one aspect (a sentence written
  for each transiting point and aspect, two for the quick points, with the
  natal point's own matter in it; a stage of the point's own cycle when it
  aspects its natal place);
- advice for this natal point in this kind of aspect (one of two sets, or
  the transiting point's own for Venus, Mars and the Moon), led in by the
  transiting point and the aspect;
- how long this transiting point takes over this aspect (the orbs of the
  shipped NAT2TRAN.ORB: 2 degrees, 1.5 for the sextile, 1 for the minor
  aspects), said in hours, days, weeks, months or years.
The shapes are chosen per key from a checksum of the key, so a second run
writes the same bytes. The returns (a point on its own natal place) and the
nodal returns and half returns get paragraphs of their own.

RETRO.TXT holds a paragraph for each point whose motion can turn backward
(MERCURY .. PLUTO, and point 13 under both names).

Lines are at most 72 characters, CR LF. The script checks that every key
finds its own paragraph first, that no other line of a file equals a key of
that file, that no 10 empty lines stand in a row, and that no sentence
stands in the paragraphs of two keys of any of the files.
"""
import os
import re
import textwrap
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
WIDTH = 72

# Aspects: key name, the adjective of the opening, the noun, the kind of
# advice it asks for, its orb window ("major", "sextile" or "minor").
ASPECTS = [
    ("conjunct", "conjunct", "conjunction", "conj", "major"),
    ("sextile", "sextile", "sextile", "easy", "sextile"),
    ("square", "square", "square", "hard", "major"),
    ("trine", "trine", "trine", "easy", "major"),
    ("opposite", "opposite", "opposition", "opp", "major"),
    ("s.sextile", "semi-sextile", "semi-sextile", "adjust", "minor"),
    ("s.square", "semi-square", "semi-square", "hard", "minor"),
    ("ses.square", "sesquiquadrate", "sesquiquadrate", "hard", "minor"),
    ("quincunx", "quincunx", "quincunx", "adjust", "minor"),
]
ASPECT_KEYS = [a[0] for a in ASPECTS]

# Transiting points 1 to 12. For each: key, file, the name after
# "transiting", the name in running text, what it does (verbs taking what
# the natal point stands for), how long a passage of it feels, one sentence
# per aspect (in the order of ASPECTS; {x} is the natal point's matter in a
# few words, {y} the part of life where it shows), how long it takes over a
# major aspect, a sextile and a minor aspect, and what may stretch that.
TRANSITING = [
    dict(key="SUN", file="SUN_TR.TXT", name="Sun", tn="the Sun",
         does=["shines on", "puts the spotlight on", "brings warmth and attention to"],
         span="Over these few days",
         lines=[
             "Attention gathers on {x}; it is a good moment to start something in your own name.",
             "A small chance to shine comes through {y}, and it rewards whoever takes it up.",
             "Pride can get tangled up with {x}, and a clash of wills is likelier than usual.",
             "Energy and goodwill flow toward {x}, and what you begin now tends to go well.",
             "Someone else's wishes may stand against {x}, and you see yourself through their eyes.",
             "A slight warming around {x} shows up in small daily choices rather than big events.",
             "A touch of vanity or tiredness can colour {x}, so pace yourself through the day.",
             "Too much effort poured into {y} tires you out; a lighter hand gets more done.",
             "What you want does not quite match the needs of {y}, so you adjust as you go.",
         ],
         dur=("about four days", "about three days", "a day or two"),
         note="the day it is exact being the clearest"),
    dict(key="MERCURY", file="MER_TR.TXT", name="Mercury", tn="Mercury",
         does=["turns your thoughts to", "brings news and errands to", "quickens"],
         span="For two or three days",
         lines=[
             "Your mind keeps coming back to {x}, and talk, plans and papers gather there.",
             "A useful conversation or a well-timed message can help {y} along.",
             "Crossed wires are likely around {y}: a missed call, a sharp word, a form sent back.",
             "Ideas about {x} come clearly and are easy to put into words.",
             "Other people's opinions on {x} differ from yours, and a debate may be needed.",
             "A passing thought or a short note touches on {y}; it is worth writing down.",
             "Nervous chatter or worry can gather around {x}; slow down before you reply.",
             "Too many plans for {y} at once scatter your attention and your time.",
             "Messages about {y} get crossed, so say things twice and keep notes.",
         ],
         dur=("three days or so", "two or three days", "a day or so"),
         note="or much longer if Mercury is slowing to turn back"),
    dict(key="VENUS", file="VEN_TR.TXT", name="Venus", tn="Venus",
         does=["brings warmth and charm to", "sweetens", "turns your wishes toward"],
         span="For a few days",
         lines=[
             "Affection and pleasure settle on {x}, and people are kinder than usual.",
             "A friendly gesture or a small gift can open a door for {y}.",
             "Wanting to be liked can pull against {x}; be careful with money and with promises.",
             "Grace and good humour come easily to {y}, and beauty helps more than effort.",
             "A partner or friend may want something of {x} that you would rather keep.",
             "A small kindness or a pleasant hour brushes against {y}.",
             "A wish for comfort slows {x}; a treat is fine, a spending spree less so.",
             "Love and money press on {y} at an awkward angle.",
             "Pleasure and obligation sit awkwardly together in {y}, so give a little on each side.",
         ],
         dur=("three or four days", "two or three days", "little more than a day"),
         note="or far longer in the weeks when Venus turns back"),
    dict(key="MARS", file="MAR_TR.TXT", name="Mars", tn="Mars",
         does=["puts drive and heat into", "spurs on", "adds urgency to"],
         span="For about a week",
         lines=[
             "A surge of energy goes into {x}, and you want results now rather than later.",
             "A push at the right moment moves {y} forward more than weeks of waiting.",
             "Tempers run short around {y}, and a quarrel picked in haste costs more than it wins.",
             "Courage comes easily for {x}, so it is a good week for work that takes effort.",
             "Someone pushes against {x}, and the contest can be lively or bruising.",
             "A brief itch to act touches {y}; a small job done now is a job off your mind.",
             "Irritation builds around {x} in small bursts; do not let it run the day.",
             "Strain piles up in {y}, and rushing brings cuts, knocks or cross words.",
             "Effort spent on {x} goes slightly sideways, so check the aim before you push.",
         ],
         dur=("about a week", "five or six days", "three or four days"),
         note="or several weeks if Mars is slowing to turn"),
    dict(key="JUPITER", file="JUP_TR.TXT", name="Jupiter", tn="Jupiter",
         does=["widens", "brings hope and room to grow to", "encourages"],
         span="Over the coming weeks",
         lines=[
             "Good fortune gathers around {x}, and an offer or an opening may arrive.",
             "Help from a teacher, a sponsor or a chance meeting benefits {y}.",
             "Too much of a good thing threatens {x}: overconfidence, overspending, overcommitting.",
             "Luck and generosity flow toward {y}, and plans made now have room to grow.",
             "Others promise much for {x}; weigh their optimism against the facts.",
             "A modest piece of luck turns up through {y}; be glad of it.",
             "A wish to do more than time allows strains {x}; choose the best of the offers.",
             "Big promises around {y} may not all be kept, yours included.",
             "Growth is offered to {x} in a shape that does not quite fit, so adapt it.",
         ],
         dur=("six or seven weeks", "about five weeks", "three or four weeks"),
         note="and Jupiter's retrograde can bring it round again"),
    dict(key="SATURN", file="SAT_TR.TXT", name="Saturn", tn="Saturn",
         does=["tests and gives form to", "slows and steadies", "puts weight on"],
         span="For some months",
         lines=[
             "A season of hard work and sober choices begins for {x}; what is built now lasts.",
             "Patient work on {y} pays off, and older or more experienced people lend a hand.",
             "Obstacles and delays weigh on {x}, showing what has no firm ground under it.",
             "Effort put into {y} takes solid shape, so it is a good time for lasting plans.",
             "Others ask you to account for {x}, and duties to them may feel heavy.",
             "A quiet call to order reaches {y}, in the form of a small duty or a deadline.",
             "A dull pressure lies on {x}; tiredness says more rest and fewer tasks.",
             "Responsibilities around {y} grow heavier than they look, so plan the load.",
             "Duty and desire pull {x} in different directions, and a compromise has to be worked out.",
         ],
         dur=("three or four months", "about three months", "about two months"),
         note="often in two or three passes over a year"),
    dict(key="URANUS", file="URA_TR.TXT", name="Uranus", tn="Uranus",
         does=["shakes loose", "brings the unexpected to", "wakes up"],
         span="For much of this year",
         lines=[
             "Sudden change comes to {x}, and what felt settled can move overnight.",
             "A new idea, a new contact or a new tool brings fresh air to {y}.",
             "Restlessness and surprises unsettle {y}; the urge to break away runs high.",
             "Change comes to {x} as a welcome release, and experiments tend to work.",
             "Other people's surprises shake up {x}, and partners may want more freedom.",
             "A small novelty touches {y}, and it is worth following up.",
             "Nervous tension gathers around {x}; sleep and calm routines help.",
             "Jolts and changes of plan hit {y} from odd directions.",
             "Change reaches {y} faster than it can be taken in, so go one step at a time.",
         ],
         dur=("the best part of a year", "eight or nine months", "about six months"),
         note="in up to three passes"),
    dict(key="NEPTUNE", file="NEP_TR.TXT", name="Neptune", tn="Neptune",
         does=["softens and blurs", "brings dreams and doubts to", "dissolves old certainties around"],
         span="Over a long stretch",
         lines=[
             "A haze settles over {x}: inspiration and confusion arrive together.",
             "Imagination and compassion open a gentle way for {y}.",
             "Uncertainty seeps into {y}, and it is easy to be misled or to mislead yourself.",
             "Intuition serves {x} well, and art, music or quiet faith can thrive.",
             "Others may see in {x} what they wish to see, and you may do the same with them.",
             "A faint dreaminess drifts through {y}, easy to enjoy and easy to miss.",
             "Vague tiredness or doubt gathers around {x}; check facts before you trust a feeling.",
             "Confusion in {y} grows slowly; keep records and ask plain questions.",
             "Ideals and daily reality do not fit together in {x}, so expect to adjust slowly.",
         ],
         dur=("a year and a half to two years", "about a year and a half", "about a year"),
         note="coming and going as Neptune turns back and forth"),
    dict(key="PLUTO", file="PLU_TR.TXT", name="Pluto", tn="Pluto",
         does=["works slowly and deeply on", "brings lasting change to", "digs beneath the surface of"],
         span="For a year or more",
         lines=[
             "A deep change starts in {x}; something ends so that something stronger can grow.",
             "Steady, determined work brings real renewal to {y}.",
             "Power struggles and hidden pressures bear on {y}, and compromise is hard to find.",
             "You find the strength to renew {x} from the roots up.",
             "Someone with strong wishes confronts {x}, and the question is who has control.",
             "A slow, quiet shift runs under {y}, barely noticed at first.",
             "Buried tension works on {x}; an old fear asks to be looked at.",
             "Pressure in {y} builds from below and needs a careful release.",
             "Change asked of {x} comes in a form you did not choose, so let it reshape you slowly.",
         ],
         dur=("two to three years", "about two years", "a year and a half"),
         note="in several passes as Pluto turns back and forth"),
    dict(key="MOON", file="MOO_TR.TXT", name="Moon", tn="the Moon",
         does=["colours the mood around", "stirs feelings about", "brings a passing mood to"],
         span="For a few hours",
         lines=[
             "An instinctive reaction touches {x}, and it is worth hearing out before you act.",
             "A pleasant moment or a helpful word eases {y}.",
             "A flash of irritation or hurt touches {x}; it passes if you let it.",
             "You feel at ease with {y}, and small things go smoothly.",
             "Someone's mood mirrors or clashes with {x}, and you feel pulled both ways.",
             "A small shift of mood brushes past {y}.",
             "A restless mood unsettles {x} for a while.",
             "Tiredness or touchiness gets in the way of {y}; eat and rest.",
             "What you feel and the needs of {y} sit awkwardly together for a while.",
         ],
         dur=("six or seven hours", "five hours or so", "three or four hours"),
         note="and it is gone by the next day"),
    dict(key="N. NODE", file="NN_TR.TXT", name="North Node", tn="the North Node",
         does=["points the way forward for", "brings new people and chances to", "asks for growth in"],
         span="For a couple of months",
         lines=[
             "New people and chances connect with {x}, and they point the way ahead.",
             "A helpful contact or an opening nudges {y} in the direction you want to grow.",
             "The demands of growth rub against {x}, and choices have to be made.",
             "The way forward runs easily through {y}, and people you meet now help.",
             "Others draw {x} toward old habits while the future pulls the other way.",
             "A small sign or meeting links {y} with your path.",
             "A feeling of being off course gathers around {x}; small corrections help.",
             "Growth asks more of {y} than is comfortable.",
             "Your path asks {x} to bend a little, and the bending goes both ways.",
         ],
         dur=("about two and a half months", "about two months", "five or six weeks"),
         note="since the nodes move slowly backward through the signs"),
    dict(key="S. NODE", file="SN_TR.TXT", name="South Node", tn="the South Node",
         does=["calls up old habits around", "brings back the past through", "asks you to release something of"],
         span="Over the next two months",
         lines=[
             "The past returns through {x}: old ties and gifts long taken for granted.",
             "An old skill or an old friend comes in handy for {y}.",
             "Habits that no longer help weigh on {y}, and letting go is overdue.",
             "What you learned long ago serves {x} without effort.",
             "People from your past touch {x}, and you see how much you have changed.",
             "A small memory or a familiar face brushes against {y}.",
             "A pull back to the old ways unsettles {x}; notice it and choose.",
             "Old obligations around {y} drain time and energy.",
             "Old ways and the present needs of {x} fit badly together, so sort what to keep.",
         ],
         dur=("some ten weeks", "eight weeks or so", "about six weeks"),
         note="while the nodes creep backward through the zodiac"),
]

# The quick points come back to the same aspects often in a month: a second
# sentence for each of their aspects, taken for about half the natal points.
ALT_LINES = {
    "MOON": [
        "Your thoughts keep drifting to {x}, and instinct speaks louder than reason.",
        "A friendly face or a quiet hour makes room for {y}.",
        "Small frictions at home or at work rub against {x}; do not make a crisis of them.",
        "A calm, easy mood settles over {x}, and others sense it.",
        "Other people's needs tug at {x}, and it is hard to please everyone at once.",
        "A faint lift of mood touches {x} and is easily overlooked.",
        "A prickly moment can spoil {y} for an hour or two.",
        "Overreacting is easy around {x}; wait before you answer.",
        "Your mood and the demands of {y} are slightly out of step.",
    ],
    "SUN": [
        "The spotlight falls on {y}, and you are seen more clearly than usual.",
        "A word of praise or a small success brightens {x}.",
        "A test of will over {y} may come from someone in charge; stand firm but fair.",
        "Things go your way with {y}, and people are glad to help.",
        "A partner or rival puts {y} in question, and a fair balance has to be found.",
        "A quiet opportunity touches {y}; take it without fuss.",
        "Small frustrations with {y} sap your energy, so rest well.",
        "Pushing too hard for {x} backfires; let things take their course.",
        "Your aims for {y} need a small correction, and so may your routine.",
    ],
    "MERCURY": [
        "A conversation, a letter or a short trip brings {y} to the front of your mind.",
        "Clear thinking helps {x}, and a useful idea may come from a neighbour or a colleague.",
        "Hasty words about {x} are easily regretted; sleep on the reply.",
        "Talks, studies and plans around {y} go smoothly.",
        "Someone argues the other side of {y}, and listening teaches you something.",
        "A short message or a passing remark about {y} is worth keeping.",
        "Small muddles with dates and details trouble {y}.",
        "Overthinking {x} keeps you awake; write it down and leave it.",
        "Your words do not quite fit the mood around {y}, so choose them with care.",
    ],
    "VENUS": [
        "Love, beauty and good company gather around {y}.",
        "A pleasant meeting or a good bargain helps {x}.",
        "Self-indulgence or jealousy can spoil {y}; keep it light.",
        "Harmony comes easily to {x}, and it is a lovely time for company.",
        "A partner's wishes and {x} need balancing, with give and take on both sides.",
        "A small pleasure brightens {y}; enjoy it.",
        "Wanting too much of a good thing strains {x}.",
        "A quarrel about money or affection can flare around {y}; soft words help.",
        "Pleasure and duty pull {x} in slightly different directions.",
    ],
    "MARS": [
        "You take {y} head-on, with a force that can either build or break.",
        "Energy for {x} comes easily, so start the job that needs strength.",
        "Frustration over {x} looks for an outlet; sport is better than a quarrel.",
        "Hard work on {y} goes well, and your stamina is high.",
        "Someone else's drive collides with {y}, and patience is the best defence.",
        "A short burst of energy helps with {y}.",
        "Impatience with {y} leads to small accidents if you hurry.",
        "Pent-up anger around {x} wants an outlet; give it a safe one.",
        "Your energy and the demands of {y} are out of step, so pace yourself.",
    ],
}

# Natal points: key (as the program forms it), name, what it stands for,
# the same in a few words ({x}), the part of life where it shows ({y}),
# and advice for each kind of aspect: the conjunction, the easy aspects,
# the hard ones, the opposition and the minor adjusting ones.
NATAL = [
    dict(key="SUN", name="Sun", matter="your will, your vitality and your sense of who you are",
         x="your confidence and your health", y="the projects that carry your name",
         advice=dict(conj="start something you will be glad to put your name to",
                     easy="step forward and let people see what you can do",
                     hard="choose one fight worth having and let the rest go",
                     opp="listen before you insist, and let a partner have a say",
                     adjust="rest a little more and check that your aims are still your own")),
    dict(key="MERCURY", name="Mercury", matter="the way you think, learn and speak",
         x="your ideas and your words", y="letters, calls, papers and short trips",
         advice=dict(conj="write the letter, make the call and sign what is ready",
                     easy="learn something, talk it through and put ideas on paper",
                     hard="read twice before you sign and think before you answer",
                     opp="hear the other side out before you make up your mind",
                     adjust="sort your papers and correct small mistakes before they grow")),
    dict(key="VENUS", name="Venus", matter="your affections, your tastes and what you value",
         x="your heart and your purse", y="love, friendship, money and pleasure",
         advice=dict(conj="give time to the people and the things you love",
                     easy="meet friends, make your rooms pretty and enjoy what you have",
                     hard="watch your spending and say what you feel instead of sulking",
                     opp="meet a partner halfway, in love and in money",
                     adjust="look at where you give too much or ask too little")),
    dict(key="MARS", name="Mars", matter="your energy, your courage and how you go after things",
         x="your drive and your temper", y="hard physical work, sport and any contest",
         advice=dict(conj="take on the hard job you have been putting off",
                     easy="put your strength into work, sport or a repair at home",
                     hard="drive with care, handle tools slowly and count to ten",
                     opp="compete fairly and do not rise to every provocation",
                     adjust="spread your effort and stop before you are worn out")),
    dict(key="JUPITER", name="Jupiter", matter="your hopes, your faith and your wish to grow",
         x="your optimism and your generosity", y="study, travel, law and wider horizons",
         advice=dict(conj="plan big, but read the small print",
                     easy="enrol, apply, travel or ask for backing",
                     hard="promise less than you could and keep an eye on the budget",
                     opp="weigh a generous offer against what it will ask of you",
                     adjust="hold back from excess, at the table and at the bank")),
    dict(key="SATURN", name="Saturn", matter="your duties, your limits and your patience",
         x="your commitments and your staying power", y="commitments, authority and the long jobs",
         advice=dict(conj="take stock of what you carry and put down what is not yours",
                     easy="lay firm ground for something that should last",
                     hard="do the work in order and ask for help where the load is heavy",
                     opp="deal squarely with the people who hold authority over you",
                     adjust="check your diary and keep only the duties that matter")),
    dict(key="URANUS", name="Uranus", matter="your need for freedom and your original streak",
         x="your independence", y="anything new, technical or out of the ordinary",
         advice=dict(conj="make room for something new in your daily life",
                     easy="try the new method, the new tool or the new route",
                     hard="give yourself space before a sudden break seems the only way",
                     opp="let others be free too, and see what changes on its own",
                     adjust="change one small habit rather than everything at once")),
    dict(key="NEPTUNE", name="Neptune", matter="your dreams, your ideals and your imagination",
         x="your sensitivity and your faith", y="art, music and care for others",
         advice=dict(conj="paint, play, pray or simply listen",
                     easy="give time to music, art or someone who needs kindness",
                     hard="keep your feet on the ground and check what you are told",
                     opp="see people as they are, not as you wish they were",
                     adjust="sleep enough and keep clear of anything that dulls you")),
    dict(key="PLUTO", name="Pluto", matter="your deepest drives and your power to begin again",
         x="your hold on power and your fears", y="shared money, debts, secrets and endings",
         advice=dict(conj="face what you have avoided and let go of what is finished",
                     easy="clear out, pay off and start afresh where you can",
                     hard="look for the fear under a power struggle before you fight it",
                     opp="share power honestly and do not try to control others",
                     adjust="let go of one thing you hold too tightly")),
    dict(key="MOON", name="Moon", matter="your feelings, your moods and your life at home",
         x="your need for comfort and care", y="home, family and the people who look after you",
         advice=dict(conj="give yourself time at home and with the people close to you",
                     easy="cook, tidy, call your family or simply rest",
                     hard="name the feeling before it speaks for you",
                     opp="let someone close to you have their own mood",
                     adjust="eat well, sleep enough and go easy on yourself")),
    dict(key="N. NODE", name="North Node", matter="the direction your life is growing in",
         x="the way forward in your life", y="the people and tasks that stretch you",
         advice=dict(conj="say yes to what stretches you, even if it feels unfamiliar",
                     easy="follow the lead that points somewhere new",
                     hard="notice where habit pulls you back and choose the harder road",
                     opp="see which comfortable patterns keep you from moving on",
                     adjust="take one small step in the direction you want to grow")),
    dict(key="S. NODE", name="South Node", matter="what you bring with you and lean on by habit",
         x="your inborn talents and old ways", y="the familiar roles you fall back on",
         advice=dict(conj="use an old skill, but do not hide in it",
                     easy="draw on what you already know well and share it",
                     hard="notice when you fall back on old ways out of fear",
                     opp="let go of a role you no longer need to play",
                     adjust="keep the best of your habits and drop the rest")),
    dict(key="Part F.", name="Part of Fortune", matter="the places where things come easily to you",
         x="your sense of ease and good luck", y="what comes to you without a struggle",
         advice=dict(conj="accept the good that comes your way without suspicion",
                     easy="take the easy chance and be thankful for it",
                     hard="do not count on luck alone this time",
                     opp="let others share in your good fortune",
                     adjust="notice what already comes easily and make use of it")),
    dict(key="BML", name="lunar apogee", matter="the longing in you that no place fully satisfies",
         x="your restless longing", y="the hopes that lie just out of reach",
         advice=dict(conj="give your longing a form, in a journal, a plan or a journey",
                     easy="follow a curiosity that has waited a long time",
                     hard="do not chase what keeps running away from you",
                     opp="see what others carry of the longing you feel",
                     adjust="let a far-off wish become a small step close at hand")),
    dict(key="ASC", name="Ascendant", matter="the way you meet the world and others meet you",
         x="your manner and your health", y="first meetings and the way others see you",
         advice=dict(conj="show yourself as you are, since first impressions count now",
                     easy="meet new people and look after your health and looks",
                     hard="watch your manner, and your health, when under pressure",
                     opp="give your partnerships the time they ask for",
                     adjust="look after your body and adjust your daily routine")),
    dict(key="MC ", name="Midheaven", matter="your calling, your career and your public name",
         x="your standing and your good name", y="your work and your public role",
         advice=dict(conj="go after the position or the task you want to be known for",
                     easy="show your work to people who can further it",
                     hard="take care with superiors and do not cut corners at work",
                     opp="balance the demands of work and home fairly",
                     adjust="fine-tune your career plans rather than overturn them")),
]

# A second way of saying what each natal point stands for, so that the
# openings to one natal point do not all read alike.
MATTER2 = {
    "SUN": "your pride, your purpose and your zest for life",
    "MERCURY": "your mind, your messages and your daily dealings",
    "VENUS": "your charm and the way you give and receive affection",
    "MARS": "your nerve, your stamina and your appetite for action",
    "JUPITER": "your beliefs, your sense of plenty and your wish to travel further",
    "SATURN": "your responsibilities and the structures you rely on",
    "URANUS": "your rebel streak and your taste for the unusual",
    "NEPTUNE": "your intuition, your compassion and your longing for something finer",
    "PLUTO": "your hidden strengths and the things you cannot let go",
    "MOON": "your instincts, your habits and the people you call family",
    "N. NODE": "the road ahead that you are learning to walk",
    "S. NODE": "the easy skills you were born knowing",
    "Part F.": "the gifts that life hands you without asking",
    "BML": "the far-off hopes that keep you searching",
    "ASC": "your body, your bearing and the first impression you make",
    "MC ": "your ambitions, your reputation and your place in the world",
}

# A second piece of advice for each natal point and kind of aspect: the
# quick points often touch one natal point in the same kind of aspect on one
# day, and the two paragraphs should not advise the same thing.
ADVICE2 = {
    "SUN": dict(conj="take the lead in something that matters to you",
                easy="ask for the recognition you have earned",
                hard="keep your pride out of the argument",
                opp="let someone else take the stage for a while",
                adjust="trim one aim that no longer fits the person you are"),
    "MERCURY": dict(conj="note down the ideas that come, before they slip away",
                    easy="pick up the book, the course or the phone",
                    hard="check addresses, dates and figures before you send anything",
                    opp="ask questions rather than argue",
                    adjust="keep your lists short and your messages plain"),
    "VENUS": dict(conj="buy the thing you will keep, not the thing of the moment",
                  easy="say the kind word you have been saving",
                  hard="keep your purse closed when your mood is low",
                  opp="let a loved one choose this time",
                  adjust="share the bill and the chores fairly"),
    "MARS": dict(conj="channel the heat into sport, a repair or a hard task",
                 easy="make the first move where you have held back",
                 hard="walk away from a fight that is not worth it",
                 opp="choose your battles and keep them fair",
                 adjust="take breaks, as strained muscles and tempers are likely"),
    "JUPITER": dict(conj="say yes to the opening that makes you grow",
                    easy="share your good luck with someone who needs it",
                    hard="take one step at a time, however big the dream",
                    opp="take good advice, but keep your own judgement",
                    adjust="leave room for the unexpected in your plans"),
    "SATURN": dict(conj="finish the long job before you start a new one",
                   easy="ask an older or more experienced person for advice",
                   hard="keep your promises small and keep them all",
                   opp="put your commitments to others in writing",
                   adjust="give yourself a little more time than you think you need"),
    "URANUS": dict(conj="follow the new idea, but keep your footing",
                   easy="let a friend show you another way of doing things",
                   hard="leave a margin in your plans for surprises",
                   opp="give the people around you room to change",
                   adjust="update your tools before you change your life"),
    "NEPTUNE": dict(conj="write down your dreams and look at them in daylight",
                    easy="let your imagination loose in something you make",
                    hard="sign nothing you do not fully understand",
                    opp="keep a kind heart and clear eyes",
                    adjust="spend an hour near water or in quiet"),
    "PLUTO": dict(conj="look at the one thing you would least like to change",
                  easy="put your energy into a thorough clear-out",
                  hard="refuse to be pushed, and refuse to push",
                  opp="keep shared money and shared secrets in good order",
                  adjust="look honestly at what you are afraid to lose"),
    "MOON": dict(conj="listen to what your feelings tell you before you act",
                 easy="spend the time with people who make you feel at home",
                 hard="leave important talks until the mood has passed",
                 opp="give care, and let yourself be cared for",
                 adjust="make your home a little more comfortable"),
    "N. NODE": dict(conj="take up the contact or the task that points ahead",
                    easy="let new people show you where you could go",
                    hard="choose growth, even when the old way is easier",
                    opp="thank the past and keep moving",
                    adjust="check that your daily steps lead where you want to go"),
    "S. NODE": dict(conj="thank an old habit for its service, and retire it",
                    easy="pass on a skill you learned long ago",
                    hard="refuse the role you always play when you are tired",
                    opp="look at what you lean on, and whether it still holds",
                    adjust="let an old comfort become a small treat, not a refuge"),
    "Part F.": dict(conj="enjoy what comes without asking why",
                    easy="follow the path that opens easily",
                    hard="work for what you want instead of waiting for it",
                    opp="be generous with what fortune brings",
                    adjust="count what you have before you reach for more"),
    "BML": dict(conj="name what you long for and see whether it is yours",
                easy="read, travel or dream toward what calls you",
                hard="let go of a dream that only leaves you restless",
                opp="let others' longings teach you about your own",
                adjust="bring one distant hope a little nearer"),
    "ASC": dict(conj="make a fresh start in how you present yourself",
                easy="go out and let people meet you",
                hard="move carefully and give your body rest",
                opp="meet others halfway and notice how they see you",
                adjust="change a small habit that your body will thank you for"),
    "MC ": dict(conj="step up to the responsibility you are offered",
                easy="apply, present or ask for the promotion",
                hard="keep your record clean and your temper even at work",
                opp="give time to home as well as to your ambitions",
                adjust="adjust your goals at work to what you now know"),
}

# Which advice a transiting point gives: the first of the natal point's, the
# second, or its own (below). The Sun, Mercury and Venus are never far
# apart, and the Moon and Mars meet every point often, so these five never
# share a set, and two paragraphs of one day rarely advise the same thing.
ADVICE_SET = {"SUN": 1, "JUPITER": 1, "URANUS": 1, "PLUTO": 1, "N. NODE": 1,
              "MERCURY": 2, "SATURN": 2, "NEPTUNE": 2, "S. NODE": 2}
TRANSIT_ADVICE = {
    "VENUS": dict(conj="treat {z} with the care you give to what you love",
                  easy="bring some beauty and ease into {z}",
                  hard="keep flattery and spending out of {z}",
                  opp="let a partner have an equal say in {z}",
                  adjust="find one small pleasure in {z}"),
    "MOON": dict(conj="take time to feel your way into {z}",
                 easy="give {z} an unhurried hour",
                 hard="keep passing moods out of decisions about {z}",
                 opp="notice how other people's feelings colour {z}",
                 adjust="give a little extra care to {z} today"),
    "MARS": dict(conj="put real effort into {z}, but keep your guard up",
                 easy="get moving on {z} while the energy is there",
                 hard="go slowly with {z} and keep your temper",
                 opp="stand up for {z} without starting a war",
                 adjust="spend your energy on {z} in short, steady bursts"),
}

# The returns: a transiting point conjunct its own natal place, and the
# nodal returns and half returns, each written for itself.
RETURNS = {
    "SUN conjunct SUN":
        "Your solar return: the transiting Sun is conjunct your natal Sun, back "
        "where it stood on the day you were born. Birthday or close to it, this "
        "opens your personal year. Take an hour to look back over the last "
        "twelve months and to name what you want from the next. It lasts a few "
        "days around your birthday, and a chart cast for the exact moment is "
        "read for the year ahead.",
    "MOON conjunct MOON":
        "The transiting Moon is conjunct your natal Moon: your lunar return, "
        "which comes round every 27 days or so. For a few hours your feelings "
        "sit close to the surface and you want your own things around you. It "
        "is a good evening to cook, tidy or call home, and a poor one for "
        "forcing decisions. By tomorrow the Moon has moved on, and the mood "
        "with it.",
    "MERCURY conjunct MERCURY":
        "Your Mercury return: the transiting Mercury is conjunct your natal "
        "Mercury, as it is about once a year, sometimes three times when it "
        "turns back. Your thinking runs on its own tracks, clear and quick. "
        "Start a course, a diary or the letter you have been meaning to write. "
        "The sharp focus lasts two or three days, or some weeks when Mercury "
        "is near a station.",
    "VENUS conjunct VENUS":
        "Your Venus return: the transiting Venus is conjunct your natal Venus, "
        "which happens about once a year. Affection, taste and pleasure are "
        "renewed, and you know more clearly what and whom you like. Buy the "
        "thing you will keep, mend a friendship, dress for yourself. It lasts "
        "three or four days; every eight years it falls on nearly the same "
        "date.",
    "MARS conjunct MARS":
        "Your Mars return: the transiting Mars is conjunct your natal Mars, as "
        "it is about every two years. A new round of effort begins, and you "
        "find the drive for something you can win by hard work. Choose the goal "
        "with care, since what you start now gets two years of energy. It "
        "lasts about a week, with tempers and risk-taking running high.",
    "JUPITER conjunct JUPITER":
        "Your Jupiter return: the transiting Jupiter is conjunct your natal "
        "Jupiter, near the ages of 12, 24, 36, 48, 60 and 72. A twelve-year "
        "round of growth starts again. Doors open for study, travel and faith "
        "in yourself; pick the one that matters, for Jupiter promises more than "
        "time allows. It lasts some six weeks, and a retrograde can bring it "
        "back within the year.",
    "SATURN conjunct SATURN":
        "The Saturn return: the transiting Saturn is conjunct your natal "
        "Saturn, near the ages of 29, 58 and 87. It asks what you have built, "
        "what is really yours and what you want to carry into the next thirty "
        "years. Commitments made now tend to last, and so do their lessons. It "
        "runs for a few months, often in three passes over about a year.",
    "URANUS conjunct URANUS":
        "The Uranus return: the transiting Uranus is conjunct your natal "
        "Uranus, which comes only at about the age of 84. The long round of "
        "change is complete, and it often brings a wish to live more freely "
        "and to say what you think. Welcome the young people and the new ideas "
        "around you. It lasts about a year, in up to three passes.",
    "NEPTUNE conjunct NEPTUNE":
        "The transiting Neptune is conjunct your natal Neptune: it is still "
        "close to its place at your birth, as it is only in the first years of "
        "life, for its round takes 165 years. For a small child it tells of "
        "the dreams of a whole generation rather than of events. The faster "
        "transits of the day say more about what is happening now.",
    "PLUTO conjunct PLUTO":
        "The transiting Pluto is conjunct your natal Pluto: it has not yet "
        "moved far from its place at your birth, as in the first years of "
        "life, for its round takes nearly 250 years. It speaks of the deep "
        "currents of the age a child is born into. Look to the quicker "
        "transits of the day for what is moving in your own life.",
    "N. NODE conjunct N. NODE":
        "Your nodal return: the transiting North Node is conjunct your natal "
        "North Node, near the ages of 19, 37, 56 and 74. Chances come that "
        "point the way your life wants to grow, often through people met now. "
        "Take the one that stretches you. It lasts about two months, and the "
        "transiting South Node sits on your natal South Node at the same time.",
    "N. NODE opposite S. NODE":
        "The transiting North Node is opposite your natal South Node, the "
        "other face of your nodal return, every 18 or 19 years. What has been "
        "comfortable begins to feel too small, and it is a good time to leave a "
        "routine or a role you have outgrown. Do it kindly: what you learned "
        "there goes with you. The passage lasts a couple of months.",
    "S. NODE conjunct S. NODE":
        "The transiting South Node is conjunct your natal South Node, part of "
        "your nodal return every 18 or 19 years. Old ties, old skills and "
        "people from the past turn up again. Some give back something you "
        "need; others show a pattern it is time to close. Thank them and "
        "choose. It runs about two months, as long as the North Node's return.",
    "S. NODE opposite N. NODE":
        "The transiting South Node is opposite your natal North Node while "
        "your nodal return is under way. The pull of the familiar is strong, "
        "and it is easy to settle back into what you know. Keep one foot on "
        "the new path you chose: a small steady habit is enough. Like the rest "
        "of the return, it holds for about two months.",
    "N. NODE conjunct S. NODE":
        "The transiting North Node is conjunct your natal South Node, the "
        "half-way point of the nodal cycle, some nine years after each return. "
        "Gifts you were born with are asked for again, but for a new purpose: "
        "use them to help others rather than to stay safe. For about two "
        "months the transiting South Node stands on your natal North Node too.",
    "S. NODE conjunct N. NODE":
        "The transiting South Node is conjunct your natal North Node, at the "
        "half-way point of the nodal cycle. Progress on your chosen path may "
        "seem to stall, or to ask a price. Nothing is lost: you are asked to "
        "do the new thing without applause for a while. It lasts a couple of "
        "months and lifts as the nodes move on.",
    "N. NODE opposite N. NODE":
        "The transiting North Node is opposite your natal North Node, about "
        "nine years after a nodal return. The way forward may seem blocked for "
        "a while, and people from your past turn up with old claims. Sort out "
        "what you owe and what you do not, then go on. The turn takes some "
        "eight to ten weeks.",
    "S. NODE opposite S. NODE":
        "The transiting South Node is opposite your natal South Node, half-way "
        "round the nodal cycle. What is new and unfamiliar presses in on you, "
        "and old comforts seem far away. Take from the new what you can use "
        "and keep one good habit from the old. The passage lasts about ten "
        "weeks and comes back every eighteen or nineteen years.",
}

# A point in aspect to its own natal place marks a stage of its cycle: the
# sentence of that stage takes the place of the aspect's own.
CYCLES = {
    "MARS square MARS":
        "It is a quarter point of your two-year Mars round, when the effort "
        "begun at the last return meets its first real test.",
    "MARS opposite MARS":
        "It is the half-way point of your two-year Mars round, when you see "
        "what your recent efforts have won and what they have cost.",
    "JUPITER square JUPITER":
        "It is a quarter point of your twelve-year Jupiter round: plans made at "
        "the last return need a firmer footing before they can grow further.",
    "JUPITER opposite JUPITER":
        "It is the half-way point of your Jupiter round, near the ages of 6, "
        "18, 30, 42, 54 and 66: the harvest of six years of growth is seen.",
    "SATURN square SATURN":
        "It is a quarter point of your Saturn cycle, near the ages of 7, 22, "
        "37, 51 and 66, when what you built is tested for soundness.",
    "SATURN opposite SATURN":
        "It is the half-way point of your Saturn cycle, near the ages of 15, "
        "44 and 73, when your work meets the world's judgement.",
    "URANUS square URANUS":
        "It comes near the ages of 21 and 63, when the wish to live by your "
        "own lights grows strong and old arrangements feel tight.",
    "URANUS opposite URANUS":
        "It is the turn of mid-life, around the age of 40 to 42, when the "
        "chance to change course comes with a sense of now or never.",
    "NEPTUNE square NEPTUNE":
        "It comes near the age of 41, when old dreams are weighed again and "
        "some are gently given up so that truer ones can grow.",
    "NEPTUNE opposite NEPTUNE":
        "It comes only in old age, around 82, when the line between this "
        "world and the next may feel thinner and faith matters more.",
    "PLUTO square PLUTO":
        "For most people alive now it comes between the late thirties and the "
        "fifties, a mid-life reckoning with power, fear and desire.",
}

# Retrograde points: key name and paragraph.
RETROGRADE = [
    ("MERCURY",
     "The transiting Mercury is retrograde: for about three weeks it seems "
     "to move backward. Letters go astray, machines sulk and plans need a "
     "second look. Use it to revise, re-read and go back to old matters, and "
     "leave the signing of new contracts until it moves forward again."),
    ("VENUS",
     "The transiting Venus is retrograde, as it is for about six weeks every "
     "year and a half. Old loves and old questions of money come back to "
     "mind. It is a time to weigh what you value and to mend, not to rush "
     "into new ties or to buy what you would not have wanted a month ago."),
    ("MARS",
     "The transiting Mars is retrograde, some two and a half months in every "
     "two years. Energy turns inward and pushing ahead meets resistance. "
     "Finish what you began, repair rather than replace, and let anger cool "
     "before you act on it."),
    ("JUPITER",
     "The transiting Jupiter is retrograde, as it is for about four months "
     "of every year. Growth turns inward: hopes and beliefs are looked at "
     "again. It is a good season to study, to ripen a plan and to be "
     "grateful for what has already come, before widening out once more."),
    ("SATURN",
     "The transiting Saturn is retrograde, for about four and a half months "
     "of each year. Duties and limits come up for review, and old "
     "structures ask to be mended before new ones are built. Unfinished "
     "obligations are easier to settle now than to ignore."),
    ("URANUS",
     "The transiting Uranus is retrograde, about five months of every year. "
     "The urge for change works below the surface. Think over where you "
     "want to be free and what you would change, so that when Uranus moves "
     "forward again the step is taken with open eyes."),
    ("NEPTUNE",
     "The transiting Neptune is retrograde, as it is for some five months a "
     "year. The fog lifts a little: dreams and ideals are seen with clearer "
     "eyes. Let go of an illusion that no longer serves you, and keep the "
     "hope that still rings true."),
    ("PLUTO",
     "The transiting Pluto is retrograde, about five months of each year. "
     "Deep changes are worked through in private rather than in public. "
     "Look quietly at what you hold on to and at what is ready to end; the "
     "strength for it grows in this inward season."),
    ("Part F.",
     "The transiting Part of Fortune seems to move backward in the chart for "
     "a while. Good fortune is found in what you already have rather than "
     "in what you chase. It passes quickly, often within the day."),
    ("BML",
     "The transiting lunar apogee moves backward for a short while. Old "
     "longings return and can be understood anew, with less pull in them. "
     "Let a dream you set aside speak again. It passes within a few days."),
]


def wrap(text):
    return textwrap.wrap(text, WIDTH, break_long_words=False, break_on_hyphens=False)


def cap(s):
    return s[0].upper() + s[1:]


def possessive(name):
    return name + "'s"


# Sentences end at ".", "!" or "?" followed by a blank or the end.
SENTENCE_END = re.compile(r"(?<=[.!?])\s+")


def sentences(text):
    return [s for s in SENTENCE_END.split(" ".join(text.split())) if s]


OPENINGS = [
    "The transiting {T} is {A} your natal {N}, and it {does} {matter}.",
    "{span}, the transiting {T} stands {A} your natal {N} and {does} {matter}.",
    "With the transiting {T} {A} your natal {N}, {tn} {does} {matter}.",
    "Now that the transiting {T} is {A} your natal {N}, {tn} {does} {matter}.",
]
# Shorter openings for the few keys whose paragraph would not fit otherwise.
SHORT_OPENINGS = [
    "The transiting {T} is {A} your natal {N}, touching {matter}.",
    "The transiting {T} is {A} your natal {N}, the point of {matter}.",
]

ADVICE = [
    "While {tn} holds this {an}, {adv}.",
    "Under {tnp} {an}, {adv}.",
    "With {tn} {A} this point, {adv}.",
    "The best use of {tnp} {an}: {adv}.",
]

DURATION = [
    "{Tn} takes {dur} to cross the orb of this {an} to your {N}{note}.",
    "Expect {tnp} {an} to your {N} to last {dur}{note}.",
    "{Tnp} {an} to your {N} holds for {dur}{note}.",
    "From the moment it comes into orb, {tnp} {an} to your {N} lasts {dur}{note}.",
]

WINDOW = {"major": 0, "sextile": 1, "minor": 2}

# The transiting nodes stand opposite each other, so each aspect of the
# South Node comes on the same days as one of the North Node's (its trine
# with the North Node's sextile, its square with the square, ...). The South
# Node's advice is taken from another kind than its partner's, so that the
# two paragraphs of one day do not give the same advice.
SOUTH_NODE_ADVICE = {"sextile": "adjust", "trine": "adjust", "square": "opp", "s.square": "adjust",
                     "ses.square": "adjust", "quincunx": "hard", "s.sextile": "easy"}


def transit_paragraph(t, a, n):
    key = f"{t['key']} {a[0]} {n['key']}"
    if key in RETURNS:
        return key, wrap(RETURNS[key])
    h = zlib.crc32(key.encode("latin-1"))
    ai = ASPECT_KEYS.index(a[0])
    does = t["does"][(h >> 12) % len(t["does"])]
    fill = dict(T=t["name"], N=n["name"], A=a[1], an=a[2], tn=t["tn"], Tn=cap(t["tn"]),
                tnp=possessive(t["tn"]), Tnp=cap(possessive(t["tn"])), does=does,
                matter=n["matter"], span=t["span"],
                dur=t["dur"][WINDOW[a[4]]], x=n["x"], y=n["y"])
    lines = t["lines"]
    if t["key"] in ALT_LINES and (h >> 14) & 1:
        lines = ALT_LINES[t["key"]]
    middle = CYCLES.get(key) or lines[ai].format(**fill)
    advice_kind = a[3]
    if t["key"] == "S. NODE":
        advice_kind = SOUTH_NODE_ADVICE.get(a[0], a[3])
    if t["key"] in TRANSIT_ADVICE:
        # The part of the natal matter that the sentence before did not name.
        z = n["x"] if n["y"] in middle else n["y"]
        advice = TRANSIT_ADVICE[t["key"]][advice_kind].format(z=z)
    elif ADVICE_SET[t["key"]] == 2:
        advice = ADVICE2[n["key"]][advice_kind]
    else:
        advice = n["advice"][advice_kind]
    fill["adv"] = advice
    matters = [n["matter"], MATTER2[n["key"]]]
    if (h >> 18) & 1:
        matters.reverse()
    for matter in matters:
        fill["matter"] = matter
        # The first shapes that keep the paragraph within 6 lines, tried from
        # the ones this key's checksum picks.
        for step in range(len(OPENINGS) * len(ADVICE) * len(DURATION) * 2):
            o = (h + step) % len(OPENINGS)
            v = ((h >> 3) + step // 4) % len(ADVICE)
            d = ((h >> 6) + step // 16) % len(DURATION)
            with_note = ((h >> 10) + step // 64) % 2 == 0
            fill["note"] = ", " + t["note"] if with_note else ""
            opening = OPENINGS[o].format(**fill)
            advice = ADVICE[v].format(**fill)
            duration = DURATION[d].format(**fill)
            parts = [opening, middle, advice, duration]
            if (h >> 9) & 1:
                parts = [opening, middle, duration, advice]
            body = wrap(" ".join(parts))
            if len(body) <= 6:
                return key, body
        for opening in SHORT_OPENINGS:
            for d in range(len(DURATION)):
                fill["note"] = ""
                parts = [opening.format(**fill), middle, ADVICE[(h >> 3) % len(ADVICE)].format(**fill),
                         DURATION[(h + d) % len(DURATION)].format(**fill)]
                body = wrap(" ".join(parts))
                if len(body) <= 6:
                    return key, body
    raise AssertionError(("too long", key))


def retro_paragraph(r):
    return f"{r[0]} Retrograde", wrap(r[1])


def check(name, lines, paragraphs, ten_rule):
    keys = {k.lower() for k, _ in paragraphs}
    seen = set()
    empty_run = 0
    for line in lines:
        assert len(line) <= WIDTH, (name, line)
        if line == "":
            empty_run += 1
            assert not (ten_rule and empty_run >= 10), name
            continue
        empty_run = 0
        folded = line.lstrip(" ").lower()
        if folded in keys:
            assert folded not in seen, (name, line)
            seen.add(folded)
    assert seen == keys, name
    for key, body in paragraphs:
        assert 3 <= len(body) <= 6, (name, key, len(body))


def check_sentences(owners, name, paragraphs):
    """No sentence may stand in the paragraphs of two keys of any file."""
    for key, body in paragraphs:
        for s in sentences(" ".join(body)):
            other = owners.setdefault(s, (name, key))
            assert other == (name, key), ("repeated sentence", s, other, (name, key))


def file_lines(paragraphs):
    lines = []
    for key, body in paragraphs:
        lines.append(key)
        lines.extend(body)
        lines.append("")
    return lines


def write(name, lines):
    data = "".join(line + "\r\n" for line in lines).encode("latin-1")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    owners = {}
    for t in TRANSITING:
        paragraphs = [transit_paragraph(t, a, n) for a in ASPECTS for n in NATAL]
        assert len(paragraphs) == 144
        lines = file_lines(paragraphs)
        check(t["file"], lines, paragraphs, True)
        check_sentences(owners, t["file"], paragraphs)
        write(t["file"], lines)
    paragraphs = [retro_paragraph(r) for r in RETROGRADE]
    lines = file_lines(paragraphs)
    check("RETRO.TXT", lines, paragraphs, False)
    check_sentences(owners, "RETRO.TXT", paragraphs)
    write("RETRO.TXT", lines)


if __name__ == "__main__":
    main()
