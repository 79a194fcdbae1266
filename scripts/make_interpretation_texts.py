#!/usr/bin/env python3
"""Writes the interpretation texts of the natal report into data/.

Run from the top of the tree:  python3 scripts/make_interpretation_texts.py

The texts are built from the tables below, which are our own writing: the
rising signs whole; for every planet its principle, its way in each element
and in each kind of house; for every sign its manner, gift and shadow; for
every house its field, scenes and lesson; for every chart point a short
name, a field and a piece of advice; several sentence shapes for every
aspect word; and texts of their own for the node axis, the aspects to the
Ascendant and the Midheaven, and the Ascendant-Midheaven pair. The script
writes:

  ASCSIGN.TXT SIGN.TXT HOUSE.TXT ASPECT.TXT CLOSING.TXT  whole texts
  RISING.TXT                    "ARIES rising" .. "PISCES rising"
  SIGN_ARI.TXT .. SIGN_PIS.TXT  "SUN in" .. "MOON in" for the ten planets
  SIGN_Cap.TXT                  the same bytes as SIGN_CPR.TXT
  HOUSE_1.TXT .. HOUSE_12.TXT   "SUN in" .. "MOON in"
  Sun.TXT .. Asc.TXT            "<first> <words> <second>" for every later
                                grid point up to M_Heaven and every word form

A section is its key line, a few plain sentences and a line holding "*".
Lines end in CR LF. The output depends on nothing but this file, so every
run writes the same bytes. The script checks that no line but a key line
begins with a key of its file, and that no sentence stands in two sections
that can meet in one report.
"""
import os
import re
import sys
import textwrap

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
WIDTH = 74

# ---------------------------------------------------------------- points
# Grid order: 1 Sun, 2 Moon, 3 Mercury .. 10 Pluto, 11 N_Node, 12 S_Node,
# 13 P_of_F, 14 Asc, 15 M_Heaven. Each: the file and key name, the name as
# it reads in a sentence, a short name ("your drive"), the part of life it
# speaks for, and what it asks of the person, said as a verb phrase.
GRID = [
    None,
    ("Sun", "the Sun", "your sense of purpose", "the direction of your life",
     "decide what you want"),
    ("Moon", "the Moon", "your emotional life", "your need for comfort",
     "look after your own needs"),
    ("Mercury", "Mercury", "your thinking", "the way you learn and speak",
     "put what you think into words"),
    ("Venus", "Venus", "your capacity for love", "your love life",
     "make room for pleasure and for the people you love"),
    ("Mars", "Mars", "your drive", "your ambition",
     "go after your goals"),
    ("Jupiter", "Jupiter", "your optimism", "your faith in the future",
     "aim a little higher"),
    ("Saturn", "Saturn", "your sense of duty", "the work you take on",
     "take your time and build properly"),
    ("Uranus", "Uranus", "your need for freedom", "your independence",
     "leave room for the unexpected"),
    ("Neptune", "Neptune", "your imagination", "your sense of the ideal",
     "give your imagination a real outlet"),
    ("Pluto", "Pluto", "your power to change", "your hidden strength",
     "go to the root of the matter"),
    ("N_Node", "the North Node", "the direction of your growth", "the new ground you are here to break",
     "move toward what is unfamiliar"),
    ("S_Node", "the South Node", "your store of inborn skills", "the comfort of old habits",
     "draw on what you already know"),
    ("P_of_F", "the Part of Fortune", "your natural well-being", "your contentment",
     "follow what makes you feel at ease"),
    ("Asc", "the Ascendant", "the way you come across", "your first impression",
     "show yourself as you are"),
    ("M_Heaven", "the Midheaven", "your calling", "your career",
     "aim for work you can be proud of"),
]

# The names by which the key lines spell the second point: the Ascendant is
# written out, so "Sun trine Asc" (the report) and "Sun harmonizing with
# Ascendant" (the meanings window) find the same section.
def key_partner(e):
    name = GRID[e][0]
    return "Ascendant" if name == "Asc" else name

# A short remark after the key line for the points whose file names are
# abbreviations.
KEY_REMARK = {"N_Node": " (North Node)", "S_Node": " (South Node)", "P_of_F": " (Part of Fortune)",
              "M_Heaven": " (Midheaven)"}

# ---------------------------------------------------------------- planets
# Points 1 to 10 in the order of the report's sign and house texts. Each:
# PointName, the name in a sentence, what it stands for, the matters it
# rules, when its weak side shows, its need, and what it does in a house.
PLANETS = [
    ("SUN", "the Sun", "your sense of who you are", "identity, purpose and self-expression",
     "when you feel overlooked", "the need to live by a purpose of your own",
     "you come into your own"),
    ("MOON", "the Moon", "your emotional life", "feelings, comfort and home",
     "when you are tired or unsettled", "the need to feel safe and at home",
     "your moods show most"),
    ("MERCURY", "Mercury", "your mind", "thinking, learning and speech",
     "when you are rushed or anxious", "the need to understand and to be understood",
     "your mind is busiest"),
    ("VENUS", "Venus", "your way of loving", "love, taste and money",
     "when you feel unloved", "the need for affection and for beauty",
     "you find pleasure and affection"),
    ("MARS", "Mars", "your drive", "ambition, desire and conflict",
     "when something blocks your way", "the need to act and to win",
     "you push hardest"),
    ("JUPITER", "Jupiter", "your appetite for growth and meaning", "growth, learning and good fortune",
     "when things have gone well for a while", "the need for meaning and for room to grow",
     "luck and growth tend to come"),
    ("SATURN", "Saturn", "your sense of responsibility", "duty, limits and long work",
     "when you feel you must prove yourself", "the need to build something that lasts",
     "responsibility gathers and patience is asked of you"),
    ("URANUS", "Uranus", "the urge for freedom", "change, independence and invention",
     "when you feel hemmed in", "the need to be free and to be yourself",
     "sudden changes and new ideas arrive"),
    ("NEPTUNE", "Neptune", "your longing for an ideal", "ideals, dreams and compassion",
     "when reality disappoints you", "the need for something to believe in",
     "your ideals, and now and then your illusions, gather"),
    ("PLUTO", "Pluto", "the power to transform", "power, depth and renewal",
     "when you feel out of control", "the need to get to the heart of things",
     "the deepest changes of your life tend to happen"),
]
GENERATIONAL = {"URANUS", "NEPTUNE", "PLUTO"}

# How each planet works in each element: fire, earth, air, water.
ELEMENT_TEXT = {
    "SUN": ["Your vitality rises when there is something to go after, and a life without a challenge soon feels flat to you.",
            "You come into your own by making something real, and you trust what you can see and build more than promises.",
            "You find yourself through ideas and people, and you shine most when you have someone to think aloud with.",
            "Your sense of self is bound up with feeling: you know who you are by what moves you and by whom you care for."],
    "MOON": ["Your moods flare and pass quickly, and you get over an upset by doing something rather than brooding.",
             "You feel safe when life has a rhythm: regular meals, familiar things and money in the bank settle you.",
             "You need to talk a feeling through before you can trust it, and a good conversation comforts you as much as a hug.",
             "You take in the atmosphere around you like a sponge, and you need a quiet corner of your own to wring it out again."],
    "MERCURY": ["You think fast and speak your mind, often reaching the answer before you can say how you got there.",
                "Your thinking is practical: you learn by handling things and you like facts that can be checked.",
                "Ideas are your natural element, and you enjoy juggling several of them at once, in talk or on paper.",
                "You think with your feelings, hear what is not said, and remember how something was said long after the words."],
    "VENUS": ["You love openly and with enthusiasm, and you are drawn to people with spirit and a touch of daring.",
              "Affection for you is shown in deeds and comforts: a good meal, a gift chosen with care, time given freely.",
              "You are drawn to minds before bodies, and a friendship of ideas is often where love begins for you.",
              "You love deeply and loyally, and you need to feel emotionally safe before you open your heart fully."],
    "MARS": ["Your energy comes in strong bursts; you act on impulse and do best when you can go at a task head-on.",
             "You work steadily and can keep going long after others stop, especially when the goal is concrete.",
             "You fight with words and ideas, and a plan or a lively debate gives you more energy than brute effort.",
             "Your drive runs on feeling: when your heart is in something you are tireless, and when it is not you stall."],
    "JUPITER": ["Your faith in life is bold and catching, and you grow by taking chances that others would not take.",
                "You grow by building: your luck tends to come through patience, sound judgement and practical work.",
                "You grow through learning and contact, and many of your best chances come from people you meet and ideas you share.",
                "Your generosity is emotional: you grow by caring for others, and your faith is felt more than argued."],
    "SATURN": ["You learn discipline by holding your own impatience in check, and you earn authority by keeping your nerve under pressure.",
               "You take on responsibility naturally and will work a long time for a result that will stand.",
               "You take ideas and promises seriously, and your lessons come through study, fair dealing and keeping your word.",
               "Your lessons are emotional ones: learning to protect your feelings without closing yourself off from others."],
    "URANUS": ["Your generation breaks new ground by daring, and its changes tend to come suddenly and in the open.",
               "Your generation changes the practical world: money, work, the land and the body are where its inventions land.",
               "Your generation changes how people think and keep in touch, and its new ideas spread quickly.",
               "Your generation changes how people feel and care, and brings into the open what families used to keep quiet."],
    "NEPTUNE": ["Your generation dreams of heroes and causes and is stirred by courage and vision.",
                "Your generation dreams of a better material world and tries to make its ideals work in practice.",
                "Your generation dreams through ideas, art and new ways for people to reach one another.",
                "Your generation is deeply sensitive and looks for the sacred in feeling, compassion and imagination."],
    "PLUTO": ["Your generation's deep changes come through will and conviction, at times forcefully.",
              "Your generation remakes structures: institutions, economies and the way the earth is used.",
              "Your generation remakes ideas and relationships and questions how people should live together.",
              "Your generation remakes the emotional depths: family, intimacy, loss and healing."],
}

# What the slow planets' sign says for a whole age group, and where it
# becomes personal.
GENERATION_TEXT = {
    "URANUS": "Uranus stays about seven years in {sign}, so you share this placement with everyone born around "
              "your time; in your own chart it speaks loudest where it touches the Sun, the Moon or an angle.",
    "NEPTUNE": "Neptune spends some fourteen years in {sign}, and the hopes it stirs here, with their {gift} and "
               "their risk of {caution}, are shared by your whole generation.",
    "PLUTO": "Pluto lingers for many years in {sign}; in your own life the {gift} of this placement show mainly "
             "through the house Pluto stands in and the planets it touches.",
}

# ---------------------------------------------------------------- signs
# Name, code of SignAbbrevText, element (0 fire .. 3 water), manner, gift,
# caution, and two remedies for the caution.
SIGNS = [
    ("Aries", "ARI", 0, "directly, quickly and with courage", "initiative and honesty", "impatience",
     ["counting to ten before you charge helps more than you might expect",
      "finishing one thing before starting the next keeps the fire useful"]),
    ("Taurus", "TAU", 1, "steadily, patiently and with an eye to what lasts", "constancy and practical sense",
     "stubbornness", ["asking yourself whether you hold on from love or from habit loosens it",
                      "trying one small change at a time keeps you from digging in"]),
    ("Gemini", "GEM", 2, "with curiosity, wit and a love of variety", "versatility and quickness",
     "restlessness", ["choosing two or three interests and going deep in them steadies you",
                      "writing things down gives the quick mind a place to land"]),
    ("Cancer", "CAN", 3, "protectively, with feeling and with a long memory", "care and loyalty",
     "moodiness", ["naming the feeling out loud usually takes away half its weight",
                   "a regular time for yourself keeps the shell from closing too tight"]),
    ("Leo", "LEO", 0, "warmly, generously and with a wish to be seen", "warmth and confidence",
     "pride", ["praising others freely turns out to feed your own heart as well",
               "remembering that you need no audience to be worth something sets you free"]),
    ("Virgo", "VIR", 1, "carefully, modestly and with an eye for detail", "discernment and skill",
     "worry", ["settling for good enough now and then is a skill worth learning",
               "turning the worry into a list of things to do drains it of its power"]),
    ("Libra", "LIB", 2, "with tact, fairness and a wish for harmony", "balance and grace",
     "indecision", ["making a small decision quickly, and living with it, builds confidence",
                    "saying what you want before asking what others want keeps you honest"]),
    ("Scorpio", "SCO", 3, "intensely, privately and with great persistence", "depth and resolve",
     "suspicion", ["telling one trusted person what you really feel eases the pressure",
                   "letting an old hurt go is strength, not surrender"]),
    ("Sagittarius", "SAG", 0, "openly, hopefully and with a wish to explore", "breadth of view and good humour",
     "carelessness", ["checking the small print before you leap saves a great deal of trouble",
                      "keeping the promises you make lightly is what earns trust"]),
    ("Capricorn", "CPR", 1, "prudently, patiently and with ambition", "discipline and staying power",
     "coldness", ["showing people that you care, not only that you cope, draws them close",
                  "making time for rest is part of the plan, not a break from it"]),
    ("Aquarius", "AQU", 2, "independently, with some detachment and a concern for the group",
     "originality and fairness", "aloofness",
     ["letting people close to you see your feelings as well as your views helps",
      "remembering that one friend can matter as much as a cause keeps you warm"]),
    ("Pisces", "PIS", 3, "gently, intuitively and with compassion", "sympathy and imagination",
     "escapism", ["a daily routine, however simple, keeps your feet on the ground",
                  "saying no kindly protects the kindness you have to give"]),
]

# The rising signs, written for each sign.
RISING = {
    "Aries": ["With Aries rising you meet the world head-on: people see someone quick, frank and ready to start.",
              "You tend to walk in first and ask questions afterwards, and your energy can lift a stale room.",
              "Others may read your speed as rudeness when it is only eagerness, so a moment's pause before you answer helps your Ascendant show its warmth."],
    "Taurus": ["With Taurus rising, your Ascendant has a calm, solid presence, and people sense that you will not be hurried.",
               "You take in a new situation slowly, through the senses, and you like to know where you stand before you move.",
               "Once you have made up your mind you are hard to shift; letting others see the reasons behind your steadiness keeps it from looking like obstinacy."],
    "Gemini": ["With Gemini on the Ascendant you come across as lively, curious and easy to talk to.",
               "You make contact through words and questions, and you adapt quickly to whoever is in front of you.",
               "People sometimes wonder which of your many sides is the real one, so showing that you can stay with one subject earns you their trust."],
    "Cancer": ["With Cancer rising, your Ascendant shows a gentle, watchful first manner, friendly but a little guarded.",
               "You feel out a place and its people before you open up, and you notice at once who needs looking after.",
               "Your moods show on your face more than you think, and a few familiar things around you make any new setting easier."],
    "Leo": ["With Leo on your Ascendant you bring warmth and a sense of occasion wherever you go, and people notice when you arrive.",
            "You present yourself with some style, and you want to be liked for who you really are.",
            "If the welcome is cool you may feel it keenly; remember that the generosity you show is what people remember about you."],
    "Virgo": ["Virgo on the Ascendant makes your manner modest, alert and capable, and people soon ask you to help.",
              "You notice details others miss and you meet new things by sorting out what is useful in them.",
              "You can be harder on yourself than anyone else would be, so letting a first attempt be imperfect takes a weight off your shoulders."],
    "Libra": ["With Libra on the Ascendant you come across as pleasant, courteous and easy to be with.",
              "You meet people halfway by instinct, and you care about how things look and how people feel.",
              "Keeping the peace can cost you your own opinion, and saying plainly what you think shows that your charm has a spine."],
    "Scorpio": ["With Scorpio rising, your Ascendant carries a quiet intensity, and people sense that there is more to you than you show.",
                "You watch before you speak and you trust slowly, but once you commit you stay the course.",
                "Your reserve can seem forbidding to strangers; a little openness early on spares you being misread."],
    "Sagittarius": ["With Sagittarius on the Ascendant you meet life with a grin and a plan for the next adventure.",
                    "You come across as open, frank and restless, someone who would rather travel than sit still.",
                    "Your honesty is a gift, but tact does not always keep pace with it, and a softer word now and then opens more doors."],
    "Capricorn": ["Capricorn on the Ascendant makes your first impression composed, serious and reliable.",
                  "You size up a situation before you take part, and people soon see that you mean what you say.",
                  "You may seem older or stricter than you feel inside; your dry humour, once shown, warms people to you."],
    "Aquarius": ["With Aquarius on the Ascendant you come across as friendly, original and a little hard to place.",
                 "You treat everyone as an equal and you like to meet people as individuals rather than through their roles.",
                 "Your independence can read as distance, so showing that a person matters to you, not only the idea, brings them closer."],
    "Pisces": ["With Pisces rising, your Ascendant has a soft, receptive manner, and people feel they can confide in you.",
               "You pick up the mood of a place before anything is said, and you adapt to it almost without noticing.",
               "Because you take in so much, you need clear edges: time alone and a firm no now and then keep your openness a strength."],
}

# ---------------------------------------------------------------- houses
# Field of life, three scenes where it is met, a lesson, and the kind of
# house (angular, succedent, cadent).
HOUSES = [
    None,
    ("the self, the body and the way you meet the world",
     ["in the way you walk into a room", "in your looks, health and bearing", "in the first impression you leave"],
     "being yourself without apology", 0),
    ("money, possessions and personal values",
     ["in how you earn and what you buy", "in the things you own and take care of", "in your sense of your own worth"],
     "knowing what you are worth", 1),
    ("communication, learning and the near surroundings",
     ["in conversations, letters and messages", "with brothers, sisters and neighbours",
      "on short journeys and in everyday study"], "saying what you mean", 2),
    ("home, family and roots",
     ["at home and within your family", "in your roots and your private life",
      "in the place you come back to at the end of the day"], "making a home that fits you", 0),
    ("creativity, pleasure, romance and children",
     ["in love affairs and in play", "with children and in creative work", "in hobbies, sport and the risks you enjoy"],
     "enjoying what you create", 1),
    ("daily work, service, habits and health",
     ["in your daily work and routines", "in matters of health and habit",
      "among colleagues and in the service you give"], "doing good work well", 2),
    ("partnership, marriage and open dealings with others",
     ["in marriage and close partnerships", "in contracts and open dealings",
      "with the people you choose to stand beside"], "meeting others as equals", 0),
    ("shared resources, intimacy, crisis and renewal",
     ["in shared money, debts and inheritance", "in intimacy and trust", "in times of crisis and renewal"],
     "trusting and letting go", 1),
    ("higher learning, long journeys and beliefs",
     ["in study, travel and foreign places", "in your beliefs and your philosophy of life",
      "in teaching, law and publishing"], "finding out what you believe", 2),
    ("career, reputation and standing in the world",
     ["in your career and your public role", "in your reputation and your dealings with authority",
      "in the work you set out to do in life"], "standing in the open", 0),
    ("friends, groups, hopes and wishes",
     ["among friends and in groups", "in shared causes and clubs", "in your hopes and plans for the future"],
     "belonging without losing yourself", 1),
    ("solitude, hidden matters, retreat and quiet service",
     ["in solitude and quiet places", "behind the scenes and in hidden work",
      "in dreams, retreat and help given without notice"], "making peace with what cannot be seen", 2),
]
ORDINALS = [None, "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th", "11th", "12th"]

# What each planet asks in an angular, a succedent and a cadent house.
HOUSE_KIND_TEXT = {
    "SUN": ["An angular house gives your Sun strength, and what happens in this part of life shapes much of the rest.",
            "Here the Sun works by accumulation: what you build up slowly becomes the proof of who you are.",
            "The Sun shines here through what you learn and pass on, rather than through show."],
    "MOON": ["In an angular house the Moon ties your moods closely to what happens in this part of your life.",
             "The Moon here wants something to hold on to, and your security grows with what you keep and tend.",
             "The Moon in this house keeps your feelings on the move; learning and useful tasks calm it down."],
    "MERCURY": ["Mercury in an angular house makes your words count: what you say tends to have consequences.",
                "Mercury here turns thought into something durable, such as plans, agreements and skills you can sell.",
                "Mercury is at home in this kind of house, where study, talk and small tasks keep it happily occupied."],
    "VENUS": ["Venus on an angle gives warmth a strong place in your life, and people respond readily to it.",
              "Venus here gathers what it loves, and your affections tend to last and grow in value.",
              "Venus in this house finds beauty in ideas and in small kindnesses, and gives quietly."],
    "MARS": ["Mars in an angular house acts with force, and the battles of this part of life are hard for you to avoid.",
             "Mars here works with staying power, and your effort builds up over time into real results.",
             "Mars in this house spends itself on tasks and arguments; giving it a clear job keeps it from fretting."],
    "JUPITER": ["Jupiter on an angle opens doors, and others often lend a hand when you need one.",
                "Jupiter here multiplies what you invest in, whether money, love or friendship.",
                "Jupiter in this house grows through study and service, and wisdom is its richest gain."],
    "SATURN": ["Saturn in an angular house gives you duties that cannot be put aside, and the respect you earn is lasting.",
               "Saturn here teaches you to build slowly and to value what you have earned by your own effort.",
               "Saturn in this house asks for method and practice, and your skill ripens with the years."],
    "URANUS": ["Uranus on an angle brings abrupt turns, and you are known for going your own way.",
               "Uranus here unsettles what you try to keep, until you learn to hold things more loosely.",
               "Uranus in this house makes your mind original and your routines changeable."],
    "NEPTUNE": ["Neptune on an angle blurs the edges of this part of your life, which can be magical or confusing.",
                "Neptune here softens your grip on what you own or share, so clear records and honest terms protect you.",
                "Neptune in this house lets imagination seep into study, work or retreat, often to your benefit."],
    "PLUTO": ["Pluto in an angular house gives you a presence that others feel, and your life turns on a few decisive events.",
              "Pluto here concentrates your power in what you hold and share, and asks you to use it fairly.",
              "Pluto in this house works through the mind and through quiet effort, changing you from within."],
}

# ---------------------------------------------------------------- aspects
# The aspect families of the key words, each with sentence shapes: an
# opening (names a, b; short names sa, sb), a meeting of the two fields
# (da, db) and a piece of advice (va, vb). A shape is chosen per key.
FAMILIES = {
    "blending with": (
        ["{A} and {b} stand together in your chart, so {sa} and {sb} work as one.",
         "{A} is joined to {b} in your chart, and {sa} cannot stir without {sb} joining in.",
         "Your chart places {a} right beside {b}, fusing {sa} with {sb}.",
         "In your chart {a} and {b} are conjunct, which binds {sa} closely to {sb}.",
         "{A} meets {b} at almost the same degree, so {sa} and {sb} speak with one voice."],
        ["Whatever you do about {da} touches {db} as well, and the other way round.",
         "Questions of {da} and of {db} are hard for you to pull apart.",
         "You rarely meet {da} without {db} coming along.",
         "For you, {da} and {db} are two faces of one concern."],
        ["The union works best when you {va} and {vb} in one movement.",
         "Use the pair on purpose: {va}, and let that be the way you {vb}.",
         "If the blend feels crowded, {va} first, then {vb}, and notice how each feeds the other.",
         "Strength comes from this when you {va} while taking care to {vb}.",
         "Once you learn to {va} and to {vb} together, this conjunction becomes a source of real confidence."]),
    "harmonizing with": (
        ["{A} and {b} are on good terms in your chart, so {sa} and {sb} help each other along.",
         "An easy link runs between {a} and {b}, and {sa} finds a willing partner in {sb}.",
         "{A} harmonizes with {b}, so {sb} tends to support {sa} rather than compete with it.",
         "Your chart lets {a} and {b} cooperate, which gives {sa} and {sb} a friendly understanding.",
         "Between {a} and {b} there is goodwill, and {sa} and {sb} rarely get in each other's way."],
        ["Progress in {da} tends to lift {db} as well.",
         "When things go well with {da}, you usually feel the benefit in {db} too.",
         "You can draw on {db} to help with {da}, and it rarely lets you down.",
         "{Da} and {db} sit comfortably together in your life."],
        ["Because it comes easily, use it deliberately: {va}, and let that help you {vb}.",
         "A gift like this grows when it is exercised, so {va} and {vb} whenever the chance arises.",
         "Do not wait for a crisis to call on it; {va} and {vb} as a habit.",
         "Let the ease work for you: {va}, and you will find it simpler to {vb}.",
         "Ease is not the same as use; set yourself a real aim, {va} and {vb} in its service."]),
    "discordant to": (
        ["{A} and {b} are at odds in your chart, so {sa} and {sb} want different things.",
         "A tense aspect links {a} and {b}, and {sa} keeps running into {sb}.",
         "{A} stands in a hard aspect to {b}, and {sa} and {sb} seldom settle for a quiet truce.",
         "Your chart sets {a} against {b}, so {sa} and {sb} often compete for the same moment.",
         "There is friction between {a} and {b}, and {sa} does not always agree with {sb}."],
        ["Choices about {da} can seem to cost you something in {db}.",
         "You may feel torn between {da} and {db}, as if you could only serve one at a time.",
         "Trouble with {db} often shows up just when you are busiest with {da}.",
         "{Da} and {db} pull you in different directions, especially under stress."],
        ["Rather than choosing a side, {va} and then {vb}; taking turns is often the answer.",
         "The tension becomes useful once you {va} without giving up the wish to {vb}.",
         "Give each its due: {va} at one time, {vb} at another, and the quarrel softens.",
         "It helps to admit both wishes openly, to {va} and to {vb}, instead of letting one ambush the other.",
         "Each side has a point, so {va} where it matters most and {vb} where that matters more."]),
    "sextile": (
        ["{A} is sextile {b}, a friendly angle that gives {sa} and {sb} chances to cooperate.",
         "The sextile between {a} and {b} opens doors between {sa} and {sb}, if you walk through them.",
         "{A} forms a sextile to {b}, so {sa} and {sb} can work together when you ask them to.",
         "Your chart has {a} sextile {b}: an opening rather than a certainty between {sa} and {sb}.",
         "A sextile joins {a} to {b}, lending {sa} a useful ally in {sb}."],
        ["Small steps in {da} open chances in {db}.",
         "Opportunities tend to appear where {da} and {db} meet.",
         "A little effort with {db} makes things easier in {da}, and the other way round.",
         "The people and situations that involve {da} often lead you to {db}."],
        ["Take the opening when it comes: {va}, and the chance to {vb} follows.",
         "The sextile rewards initiative, so {va} and {vb} rather than waiting.",
         "Left alone it stays a possibility; {va}, and you will find it easier to {vb}.",
         "Say yes to the invitation: {va} and {vb}, and the link grows stronger.",
         "Practice makes this aspect: each time you {va} and {vb}, the next chance comes sooner."]),
    "trine": (
        ["{A} is trine {b}, one of the easiest links a chart can hold, and {sa} flows into {sb}.",
         "With {a} trine {b}, {sa} and {sb} move in step, as if they had always known each other.",
         "The trine from {a} to {b} gives {sa} and {sb} a natural harmony.",
         "Your chart holds {a} in trine to {b}, so {sa} and {sb} work together with little friction.",
         "A trine links {a} and {b}, and {sb} lends {sa} a quiet, steady support."],
        ["{Da} and {db} seem to support each other without being asked.",
         "Talent in {da} spills over into {db} almost by itself.",
         "You may not even notice how much {db} helps with {da}, because it feels so natural.",
         "Good fortune often arrives at the meeting point of {da} and {db}."],
        ["The only danger is complacency, so give the trine a task: {va} and {vb} with a clear aim.",
         "Treat it as a talent to train: {va}, and make a point to {vb}.",
         "Because it costs so little, it is easy to waste; {va} and {vb} on purpose.",
         "Lean on it when life is hard: {va}, and you will find you can {vb}.",
         "People may envy the ease of it; your part is to {va} and to {vb} with some ambition."]),
    "square": (
        ["{A} squares {b}, so {sa} and {sb} cut across each other at right angles.",
         "The square from {a} to {b} sets {sa} against {sb} and asks for a working arrangement.",
         "{A} is square {b} in your chart, and {sa} and {sb} keep testing each other.",
         "Your chart has a square between {a} and {b}, a point of friction between {sa} and {sb}.",
         "With {a} square {b}, {sa} and {sb} seldom move at the same pace."],
        ["Pressure builds at the point where {da} and {db} meet, and it usually wants action.",
         "Whenever you push ahead with {da}, you meet resistance from {db}.",
         "Problems with {db} often come to a head through {da}.",
         "You feel the strain most when {da} and {db} make demands at the same time."],
        ["The friction turns into strength when you {va} without forgetting to {vb}.",
         "Meet it with effort rather than worry: {va}, then {vb}, one step at a time.",
         "Over the years this square builds real skill, as long as you {va} and also {vb}.",
         "Use the pressure as fuel: {va} deliberately, and find a way to {vb}.",
         "Many of your achievements grow from this square, each time you {va} and still {vb}."]),
    "opposite": (
        ["{A} stands opposite {b}, and {sa} and {sb} face each other like the two ends of a see-saw.",
         "With {a} opposite {b}, {sa} and {sb} pull from opposite sides of your life.",
         "{A} opposes {b} in your chart, so {sa} and {sb} look at each other across the circle.",
         "Your chart sets {a} opposite {b}, a polarity between {sa} and {sb}.",
         "Across your chart {a} faces {b}, and {sa} and {sb} keep each other honest."],
        ["Other people often bring out the pull between {da} and {db}.",
         "You may swing from {da} to {db} and back before you find the middle.",
         "Partners and rivals tend to act out one side, {da} or {db}, while you carry the other.",
         "The more you lean toward {da}, the harder it becomes to ignore {db}."],
        ["Balance comes when you can {va} and still {vb}, instead of swinging between them.",
         "Try to hold both ends at once: {va}, and remember to {vb}.",
         "What you see in others is partly your own, so {va} and {vb} yourself.",
         "The opposition matures into perspective once you {va} and {vb} by turns, with intent.",
         "A good partner or friend can help you {va} without forgetting to {vb}."]),
}

# The aspects to an angle: for the Ascendant (14) and the Midheaven (15),
# the three sentences of each aspect word, which speak of the axis.
ANGLE_TEXTS = {
    14: {
        "blending with": [
            "{A} stands close to your Ascendant, so {sa} is part of the first impression you make.",
            "Others sense {da} in you almost before you have said a word.",
            "Rather than playing it down, {va}; rising in your chart, it is one of your strongest assets."],
        "harmonizing with": [
            "{A} makes an easy angle to your Ascendant, so {sa} helps the way you come across.",
            "People tend to respond well to {da} in you when they first meet you.",
            "Lean on that goodwill: {va}, and let it be seen."],
        "discordant to": [
            "{A} makes a hard angle to the horizon of your chart, the axis from the Ascendant to the Descendant, "
            "so {sa} pulls at the way you meet others.",
            "Whether it squares the axis or stands opposite the Ascendant, it asks you to reckon with {da} in "
            "your dealings with other people.",
            "It helps to {va} consciously, so that it does not take you by surprise in your relationships."],
        "sextile": [
            "{A} is sextile your Ascendant, a light, helpful link between {sa} and the way you come across.",
            "Chances that involve {da} tend to come through people you meet.",
            "Take them up: {va}, and the people around you respond."],
        "trine": [
            "{A} is trine your Ascendant, so {sa} flows easily into your manner.",
            "Others take {da} as a natural part of you, and it rarely has to be forced.",
            "Because it comes so easily, {va} with some purpose rather than leaving it to charm alone."],
        "square": [
            "{A} squares the horizon of your chart, the axis from your Ascendant to your Descendant, so {sa} "
            "cuts across both your manner and your partnerships.",
            "You may feel that {da} and the way you come across keep getting in each other's way.",
            "The friction eases when you {va} deliberately and give it a place of its own in your relationships."],
        "opposite": [
            "{A} stands opposite your Ascendant and so lies on the Descendant, the point of partners and open "
            "dealings.",
            "You tend to meet {sa} through partners and close associates, and you may look for it in another "
            "person before you see it in yourself.",
            "When it is hard to {va}, look at the people closest to you: they may be showing you the way."],
    },
    15: {
        "blending with": [
            "{A} stands close to your Midheaven, at the top of the chart, so {sa} is bound up with your career "
            "and reputation.",
            "People who know you only by your work still meet {da} in you.",
            "Build it into your working life: {va}, and let your public role carry it."],
        "harmonizing with": [
            "{A} makes an easy angle to your Midheaven, so {sa} supports your aims in the world.",
            "{Da} tends to help your career along, often in ways you did not plan.",
            "Make use of it at work: {va}, and your reputation benefits."],
        "discordant to": [
            "{A} makes a hard angle to the meridian of your chart, the axis from the Midheaven down to the IC, so "
            "{sa} pulls between your career and your home.",
            "Whether it squares the axis or stands opposite the Midheaven, {da} has to be balanced against both "
            "ambition and private life.",
            "Making time to {va} on purpose keeps it from upsetting your working life or your family."],
        "sextile": [
            "{A} is sextile your Midheaven, a helpful link between {sa} and your career.",
            "Openings at work often come through {da}.",
            "Follow them up: {va}, and the step forward in your career follows."],
        "trine": [
            "{A} is trine your Midheaven, so {sa} fits naturally with your calling.",
            "Your reputation grows out of {da} without much pushing.",
            "Give it direction: {va}, and your work will show it."],
        "square": [
            "{A} squares the meridian of your chart, the axis from your Midheaven down to the IC, so {sa} rubs "
            "against both your career and your home life.",
            "Ambition and private life may both seem to make claims on {da}.",
            "Take it step by step: {va}, and set clear limits between work and home."],
        "opposite": [
            "{A} stands opposite your Midheaven and so lies on the IC, the foot of the chart that stands for "
            "home and origins.",
            "{Sa} is rooted in your early home and family, and it shapes your private life more than your "
            "public one.",
            "Your career steadies once you {va} in private life first."],
    },
}

# A point opposite one lunar node stands on the other: its opposition is
# read as a conjunction with the far node (11 North Node, 12 South Node).
NODE_OPPOSITE_TEXTS = {
    11: ["{A} stands opposite the North Node, which puts it beside the South Node.",
         "{Sa} is bound up with what comes to you by second nature, a strength you bring with you that can also "
         "keep you in familiar ruts.",
         "Use it to {va}, but do not let it hold you back from the unfamiliar."],
    12: ["{A} stands opposite the South Node, which puts it right beside the North Node.",
         "{Sa} is therefore tied to the direction of your growth and pulls you toward new ground rather than "
         "back to old habits.",
         "Trust it when it asks you to {va}; it points forward."],
}

# The pairs written for themselves: the node axis and the two angles.
SPECIAL = {
    (11, 12): {
        "discordant to": [
            "The North Node and the South Node always stand exactly opposite each other: together they form the nodal axis of your chart, not a tension between two planets.",
            "The South Node marks what you bring with you, the habits and skills that feel like second nature, while the North Node points to the new ground you are here to break.",
            "Growth rarely means throwing the old away; it means using the South Node's gifts in the service of the North Node's direction."],
        "opposite": [
            "Your North Node lies opposite your South Node, as the two nodes do in every chart, so this is the axis of your life's direction rather than an aspect between rivals.",
            "Read the signs and houses of the two ends together: the South Node's end describes what you lean on, the North Node's end what you are reaching for.",
            "When life feels stuck, a step toward the North Node's side usually moves things along, even if the South Node's side feels more comfortable."],
        "blending with": [
            "The North Node and the South Node are the two ends of one axis and always lie half a circle apart, so they cannot blend.",
            "If this paragraph appears, the conjunction orb in the natal orb file is wider than it should be and is worth checking."],
        "harmonizing with": [
            "The North Node and the South Node always face each other exactly, so there is no harmonizing aspect between them to describe.",
            "A paragraph of this kind points to an orb setting in the natal orb file that is far too wide."],
        "sextile": [
            "A sextile between the North Node and the South Node cannot occur, because the nodes are always exactly opposite.",
            "Should it be listed, look at the sextile orb in the natal orb file."],
        "trine": [
            "The North Node is never trine the South Node; the two are the ends of a single line through the chart.",
            "Seeing this paragraph means the trine orb in the natal orb file is set unusually wide."],
        "square": [
            "The lunar nodes cannot be square to each other, since the South Node is by definition the point opposite the North Node.",
            "If the report shows a square here, the square orb in the natal orb file has been set too wide."],
    },
    (14, 15): {
        "blending with": [
            "Your Ascendant and your Midheaven lie unusually close together, which only happens for births far from the equator.",
            "How you meet the world and what you want to be known for are then almost the same thing, and your public image follows your personal manner closely."],
        "harmonizing with": [
            "The angle between your Ascendant and your Midheaven is a comfortable one, so the way you come across fits the aims of your working life.",
            "Career and personality tend to support each other, and people find it easy to picture you in your chosen role."],
        "discordant to": [
            "Your Ascendant and your Midheaven stand close to a right angle, one of the most common relationships between the two axes of a chart.",
            "Personal style and public role each make their own demands, and you do well to let them both have their say rather than forcing one to fit the other."],
        "sextile": [
            "Your Ascendant is sextile your Midheaven, a fairly narrow angle between the two axes.",
            "Your personality tends to open doors in your career, and chances often come through people who simply like the way you deal with them."],
        "trine": [
            "Your Ascendant is trine your Midheaven, a wide angle between the two axes.",
            "The way you meet people and the way you go about your career feel of a piece, and your reputation tends to grow out of your natural manner."],
        "square": [
            "Your Ascendant squares your Midheaven, the classic relationship of the horizon and the meridian.",
            "You may find that your private manner and your public role ask for different things, and a little conscious effort to join them pays off in your working life."],
        "opposite": [
            "An opposition between the Ascendant and the Midheaven does not occur in ordinary house systems, since the two axes cross each other.",
            "If this paragraph appears, the opposition orb in the natal orb file is set wider than it should be."],
    },
}

# ---------------------------------------------------------------- whole texts
WHOLE = {
    "ASCSIGN.TXT": [
        "THE RISING SIGN",
        "",
        "The rising sign, or Ascendant, is the sign of the zodiac that was coming up over the eastern horizon "
        "at the moment of birth. It changes about every two hours, so it depends on the exact time and place "
        "of birth more than any other factor in the chart.",
        "",
        "The Ascendant describes the outward manner: the way a person meets new situations, the first "
        "impression given to others and, to some degree, the style of the body and its movements. It is the "
        "doorway through which the rest of the chart is expressed.",
    ],
    "SIGN.TXT": [
        "THE PLANETS IN THE SIGNS",
        "",
        "Each planet stands for one part of the personality, and the sign it occupies describes the manner in "
        "which that part tends to work. The Sun shows the sense of self, the Moon the feelings, Mercury the "
        "mind, Venus affection and taste, Mars the drive to act. Jupiter and Saturn describe growth and "
        "limits, and the outer planets Uranus, Neptune and Pluto stay in one sign for years, so they speak "
        "more of a generation than of a single person.",
        "",
        "Read the paragraphs that follow as descriptions of tendencies. Other factors in the chart may "
        "strengthen, soften or contradict any one of them.",
    ],
    "HOUSE.TXT": [
        "THE PLANETS IN THE HOUSES",
        "",
        "The twelve houses divide the sky of the birth place into fields of everyday life: the self, money, "
        "communication, home, creativity, work, partnership, shared resources, beliefs, career, friendship "
        "and the hidden life. A planet in a house shows where its energy is most likely to be used and "
        "noticed.",
        "",
        "The houses depend on the time and place of birth and on the house system chosen in the Houses menu, "
        "so a planet near the border of two houses may belong to either.",
    ],
    "ASPECT.TXT": [
        "THE ASPECTS",
        "",
        "Aspects are the angles that the planets form with one another. They show how the different parts "
        "of the personality get along. A conjunction blends two principles into one; the sextile and the "
        "trine let them work together with ease; the square and the opposition bring tension, which can be "
        "uncomfortable but is often the source of drive and achievement.",
        "",
        "Only the aspects found within the orbs of the natal orb file are described here. An aspect that is "
        "close to exact tends to be felt more strongly than a wide one.",
        "",
        "A planet in aspect to the Ascendant or the Midheaven touches one of the two axes of the chart: the "
        "horizon, which runs from the Ascendant to the Descendant, or the meridian, which runs from the "
        "Midheaven down to the IC. When the report includes the lunar nodes, it describes the North Node and "
        "the South Node together, as the one axis they form in every chart.",
    ],
    "CLOSING.TXT": [
        "CLOSING WORDS",
        "",
        "This report has described the chart one factor at a time. A real person is more than the sum of "
        "these paragraphs: the factors mix, and some of them will fit better than others. Keep what rings "
        "true, question what does not, and remember that a chart describes possibilities, not a fixed fate.",
        "",
        "Thank you for using Kestrune.",
    ],
}


# ---------------------------------------------------------------- building


def wrap(text, width=WIDTH):
    return textwrap.wrap(text, width, break_long_words=False, break_on_hyphens=False) or [""]


def cap(s):
    return s[0].upper() + s[1:]


def sentences_of(text):
    """The sentences of a text: split after . ! or ? that a blank or the end
    follows."""
    return [s for s in re.split(r"(?<=[.!?])\s+", " ".join(text.split())) if s]


def turn(n, choices):
    """The shapes of the sign and house texts go round with the planet and
    the sign or house, so planets that share a sign or house differ."""
    return choices[n % len(choices)]


class Section:
    def __init__(self, key_line, sentences, slot):
        self.key_line = key_line
        self.text = " ".join(cap(s) for s in sentences)
        self.slot = slot   # sections of one slot never stand in one report


def lines_of(sections, keys):
    """The file's lines: each section's key line, its text wrapped so that
    no line but the key line begins with a key of the file, and a "*"."""
    lowered = [k.lower() for k in keys]
    out = []
    for s in sections:
        for width in range(WIDTH, WIDTH - 12, -1):
            body = wrap(s.text, width)
            if not any(line.lstrip(" ").lower().startswith(k) for line in body for k in lowered):
                break
        else:
            sys.exit(f"{s.key_line}: every wrapping starts a line with a key")
        out += [s.key_line] + body + ["*", ""]
    return out


SEEN = {}   # sentence -> (slot, key line) of the first section holding it


def check_sentences(name, sections):
    """No sentence stands in two sections that can meet in one report, and
    none stands twice in one section."""
    for s in sections:
        own = sentences_of(s.text)
        if len(own) != len(set(own)):
            sys.exit(f"{name}, {s.key_line}: a sentence stands twice")
        for sentence in own:
            first = SEEN.setdefault(sentence, (s.slot, s.key_line))
            if first[0] != s.slot:
                sys.exit(f"{name}, {s.key_line}: {sentence!r} also stands under {first[1]!r}")


def rising_sections():
    return [Section(f"{name.upper()} rising", RISING[name], "rising") for name, *_rest in SIGNS]


SIGN_OPENINGS = [
    "with {name} in {sign}, {principle} works {manner}.",
    "{sign} sets the tone for {principle}: with {name} here, you go about things {manner}.",
    "your {bare} is in {sign}, so {principle} takes on that sign's colour and moves {manner}.",
    "placed in {sign}, {name} means that {principle} is expressed {manner}.",
    "in {sign}, {name} shapes {principle} so that it acts {manner}.",
]
SIGN_GIFTS = [
    "in matters of {field} you can rely on {gift}.",
    "this placement brings {gift} to {field}.",
    "where {field} are concerned, others come to count on your {gift}.",
    "at its best it gives {gift} to everything that touches {field}.",
]
SIGN_CAUTIONS = [
    "{strain}, {caution} can get the upper hand; {remedy}.",
    "the thing to watch is {caution}, above all {strain}, and {remedy}.",
    "{caution} is the shadow side of this placement and shows mostly {strain}; {remedy}.",
]


def bare(said):
    return said[4:] if said.startswith("the ") else said


def sign_sections(sign_index):
    name, _code, element, manner, gift, caution, remedies = SIGNS[sign_index]
    out = []
    for p, (key, said, principle, field, strain, _need, _verb) in enumerate(PLANETS):
        k = f"{key} in {name}"
        v = dict(name=said, sign=name, bare=bare(said), principle=principle, manner=manner, field=field,
                 gift=gift, caution=caution, strain=strain, remedy=remedies[(p + sign_index) % 2])
        text = [turn(p + sign_index, SIGN_OPENINGS).format(**v), ELEMENT_TEXT[key][element],
                turn(p + 3 * sign_index + 1, SIGN_GIFTS).format(**v)]
        if key in GENERATIONAL:
            text.append(GENERATION_TEXT[key].format(**v))
        else:
            text.append(turn(p + 2 * sign_index, SIGN_CAUTIONS).format(**v))
        out.append(Section(k, text, ("sign", key)))
    return out


HOUSE_OPENINGS = [
    "with {name} in the {ord} house, {principle} turns toward {field}.",
    "the {ord} house is where {principle} finds its stage: {field}.",
    "your {bare} stands in the {ord} house, so {principle} is most alive in matters of {field}.",
    "placed in the {ord} house, {name} puts {principle} to work in {field}.",
]
HOUSE_LESSONS = [
    "here {need} becomes a lesson in {lesson}.",
    "over time, {need} grows into a talent for {lesson}.",
    "in this house {need} is answered through {lesson}.",
]


def house_sections(h):
    field, scenes, lesson, kind = HOUSES[h]
    out = []
    for p, (key, said, principle, _field, _strain, need, verb) in enumerate(PLANETS):
        k = f"{key} in the {ORDINALS[h]} house"
        v = dict(name=said, bare=bare(said), ord=ORDINALS[h], principle=principle, field=field, need=need,
                 lesson=lesson)
        text = [turn(p + h, HOUSE_OPENINGS).format(**v),
                f"{verb} {scenes[(p + h) % 3]}.",
                turn(p + 2 * h + 1, HOUSE_LESSONS).format(**v),
                HOUSE_KIND_TEXT[key][kind]]
        out.append(Section(k, text, ("house", key)))
    return out


WORDS = ["blending with", "harmonizing with", "discordant to", "sextile", "trine", "square", "opposite"]


def aspect_text(i, e, words):
    """The sentences of the key "<i> <words> <e>"."""
    if (i, e) in SPECIAL:
        return SPECIAL[(i, e)][words]
    a, b = GRID[i], GRID[e]
    if e in NODE_OPPOSITE_TEXTS and words == "opposite":
        v = dict(A=cap(a[1]), Sa=cap(a[2]), va=a[4])
        return [s.format(**v) for s in NODE_OPPOSITE_TEXTS[e]]
    if e in ANGLE_TEXTS:
        v = dict(A=cap(a[1]), sa=a[2], Sa=cap(a[2]), da=a[3], Da=cap(a[3]), va=a[4])
        return [s.format(**v) for s in ANGLE_TEXTS[e][words]]
    v = dict(A=cap(a[1]), a=a[1], b=b[1], sa=a[2], sb=b[2], da=a[3], Da=cap(a[3]), db=b[3], va=a[4], vb=b[4])
    openings, meetings, advice = FAMILIES[words]
    # The report lists a point's aspects by their second point, so the shapes
    # turn with it: neighbouring paragraphs never share an opening.
    return [turn(e + 2 * i, openings).format(**v), turn(3 * e + i, meetings).format(**v),
            turn(2 * e + 3 * i + 1, advice).format(**v)]


def aspect_sections(i):
    out = []
    for e in range(i + 1, 16):
        remark = KEY_REMARK.get(GRID[e][0], "")
        for words in WORDS:
            out.append(Section(f"{GRID[i][0]} {words} {key_partner(e)}{remark}", aspect_text(i, e, words),
                               ("aspect", i, e, words)))
    return out


def check(name, lines, keys):
    """Every key finds its own key line first, no other line begins with a
    key of the file, and no 10 empty lines stand in a row."""
    starts = {i for i, line in enumerate(lines) if line and (i == 0 or (lines[i - 1] == "" and lines[i - 2] == "*"))}
    for i, line in enumerate(lines):
        if i in starts:
            continue
        stripped = line.lstrip(" ").lower()
        for key in keys:
            if stripped.startswith(key.lower()):
                sys.exit(f"{name}, line {i + 1}: {line!r} begins with the key {key!r}")
    for key, own in keys.items():
        first = next(i for i, line in enumerate(lines) if line.lstrip(" ").lower().startswith(key.lower()))
        if lines[first] != own:
            sys.exit(f"{name}: the key {key!r} finds {lines[first]!r} before {own!r}")
    run = 0
    for line in lines:
        run = run + 1 if line == "" else 0
        if run >= 10:
            sys.exit(f"{name}: 10 empty lines in a row")


def write(name, lines):
    data = "".join(line + "\r\n" for line in lines).encode("ascii")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
    return data


def main():
    for name, paragraphs in WHOLE.items():
        lines = []
        for p in paragraphs:
            lines += wrap(p) if p else [""]
        write(name, lines)

    keys = {f"{s[0].upper()} rising": f"{s[0].upper()} rising" for s in SIGNS}
    sections = rising_sections()
    check_sentences("RISING.TXT", sections)
    lines = lines_of(sections, keys)
    check("RISING.TXT", lines, keys)
    write("RISING.TXT", lines)

    for n, sign in enumerate(SIGNS):
        keys = {f"{key} in": f"{key} in {sign[0]}" for key, *_rest in PLANETS}
        sections = sign_sections(n)
        check_sentences(f"SIGN_{sign[1]}", sections)
        lines = lines_of(sections, keys)
        check(f"SIGN_{sign[1]}", lines, keys)
        data = write(f"SIGN_{sign[1]}.TXT", lines)
        if sign[1] == "CPR":
            write("SIGN_Cap.TXT", lines)
            assert open(os.path.join(OUT, "SIGN_Cap.TXT"), "rb").read() == data

    for h in range(1, 13):
        keys = {f"{key} in": f"{key} in the {ORDINALS[h]} house" for key, *_rest in PLANETS}
        sections = house_sections(h)
        check_sentences(f"HOUSE_{h}", sections)
        lines = lines_of(sections, keys)
        check(f"HOUSE_{h}", lines, keys)
        write(f"HOUSE_{h}.TXT", lines)

    for i in range(1, 15):
        keys = {}
        for e in range(i + 1, 16):
            for words in WORDS:
                own = f"{GRID[i][0]} {words} {key_partner(e)}{KEY_REMARK.get(GRID[e][0], '')}"
                keys[f"{GRID[i][0]} {words} {GRID[e][0]}"] = own
                keys[f"{GRID[i][0]} {words} {key_partner(e)}"] = own
        sections = aspect_sections(i)
        check_sentences(f"{GRID[i][0]}.TXT", sections)
        lines = lines_of(sections, keys)
        check(f"{GRID[i][0]}.TXT", lines, keys)
        write(f"{GRID[i][0]}.TXT", lines)


if __name__ == "__main__":
    main()
