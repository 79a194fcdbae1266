#!/usr/bin/env python3
"""The text checker's length, orb and years checks on hand-made sections."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import check_texts as ct  # noqa: E402


def words(n):
    """A body of n words spread over lines of at most ten words."""
    w = ["word"] * n
    return [" ".join(w[i:i + 10]) for i in range(0, n, 10)]


class YearsTest(unittest.TestCase):
    def test_years_decades_centuries_and_the_present_are_found(self):
        for text in ["most recently from 2010-11 to 2018-19",
                     "from the 1860s into the 1870s",
                     "the square of the mid-1950s",
                     "children of the sixties",
                     "born in the '60s",
                     "only in the later decades of this century",
                     "the certainties of the nineteenth century",
                     "a 19th-century passage",
                     "no one now living carries it",
                     "a birth in 2500 BC",
                     "the old century's certainties",
                     "neither will form for decades to come",
                     "as the internet spread"]:
            with self.subTest(text=text):
                self.assertTrue(ct.era_words(text))

    def test_durations_and_angles_pass(self):
        for text in ["they meet about once in 171 years",
                     "about seven years in each sign",
                     "a cycle of nearly five hundred years",
                     "Mercury keeps within 28 degrees of the Sun",
                     "Pluto takes about two and a half centuries to circle the zodiac",
                     "friendships that go back many years",
                     "an age group shares the angle for years"]:
            with self.subTest(text=text):
                self.assertEqual(ct.era_words(text), [])

    def test_only_outer_planets_in_signs_and_with_one_another(self):
        cases = [("SIGN_TAU.TXT", "PLUTO in Taurus", True),
                 ("SIGN_TAU.TXT", "SATURN in Taurus", False),
                 ("Uranus.TXT", "Uranus square Pluto", True),
                 ("Uranus.TXT", "Uranus blending with Neptune", True),
                 ("Neptune.TXT", "Neptune trine Pluto", True),
                 ("Uranus.TXT", "Uranus square Ascendant", False),
                 ("Neptune.TXT", "Neptune opposite N_Node (North Node)", False),
                 ("Saturn.TXT", "Saturn square Uranus", False)]
        for name, key, outer in cases:
            with self.subTest(key=key):
                self.assertEqual(ct.is_outer_section(name, key), outer)


class LengthFamilyTest(unittest.TestCase):
    def test_families(self):
        # Mercury keeps within 28 degrees of the Sun and Venus within 48, so
        # with orbs of 6 to 8 degrees only their conjunctions with the Sun
        # form; Mercury and Venus, at most 76 apart, reach a sextile
        # (54 to 66) but no square (83 and up), trine or opposition.
        cases = [("SIGN_ARI.TXT", "SUN in Aries", "sign"),
                 ("SIGN_PIS.TXT", "SATURN in Pisces", "sign"),
                 ("SIGN_ARI.TXT", "URANUS in Aries", None),
                 ("HOUSE_7.TXT", "MOON in the 7th house", "house"),
                 ("HOUSE_7.TXT", "PLUTO in the 7th house", None),
                 ("RISING.TXT", "LEO rising", "rising"),
                 ("Sun.TXT", "Sun blending with Mercury", "aspect"),
                 ("Sun.TXT", "Sun sextile Mercury", "cannot form"),
                 ("Sun.TXT", "Sun discordant to Mercury", "cannot form"),
                 ("Sun.TXT", "Sun blending with Venus", "aspect"),
                 ("Sun.TXT", "Sun harmonizing with Venus", "cannot form"),
                 ("Sun.TXT", "Sun opposite Venus", "cannot form"),
                 ("Mercury.TXT", "Mercury sextile Venus", "aspect"),
                 ("Mercury.TXT", "Mercury harmonizing with Venus", "aspect"),
                 ("Mercury.TXT", "Mercury square Venus", "cannot form"),
                 ("Mercury.TXT", "Mercury discordant to Venus", "cannot form"),
                 ("Sun.TXT", "Sun square Moon", "aspect"),
                 ("Moon.TXT", "Moon square Ascendant", "aspect"),
                 ("Mars.TXT", "Mars trine M_Heaven (Midheaven)", "aspect"),
                 ("Saturn.TXT", "Saturn blending with Asc", "aspect"),
                 ("Sun.TXT", "Sun trine Uranus", None),
                 ("Jupiter.TXT", "Jupiter opposite N_Node (North Node)", None),
                 ("Uranus.TXT", "Uranus blending with Ascendant", None),
                 ("Asc.TXT", "Asc square M_Heaven (Midheaven)", None)]
        for name, key, family in cases:
            with self.subTest(key=key):
                self.assertEqual(ct.length_family(name, key), family)


class LengthTest(unittest.TestCase):
    def test_word_range_bounds(self):
        for n, ok in [(89, False), (90, True), (150, True), (151, False)]:
            with self.subTest(words=n):
                self.assertEqual(ct.length_problems("sign", words(n)) == [], ok)

    def test_an_aspect_the_orbs_cannot_form_names_the_orb_and_not_the_data(self):
        cases = [(["Only an orb set far wider than usual lets this aspect", "appear."], 0),
                 (["The two never stand this far apart.", "Check the birth data."], 2),
                 (["A wide orb shows it.", "Otherwise the data are wrong."], 1),
                 (["Mercury's orbit keeps it near the Sun.", "It cannot form."], 1)]
        for body, problems in cases:
            with self.subTest(body=body[0]):
                self.assertEqual(len(ct.length_problems("cannot form", body)), problems)


class RunTest(unittest.TestCase):
    """The checks as the whole script runs them on a data folder."""

    def run_on(self, files):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in files.items():
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(text.replace("\n", "\r\n").encode("ascii"))
            saved = ct.DATA, sys.argv
            ct.DATA, sys.argv = folder, ["check_texts.py"] + list(files)
            del ct.failures[:]
            out = io.StringIO()
            try:
                with contextlib.redirect_stdout(out):
                    status = ct.main()
            finally:
                ct.DATA, sys.argv = saved
                del ct.failures[:]
        return status, [l for l in out.getvalue().splitlines() if l.startswith("FAIL")]

    def test_years_in_an_outer_section_and_length_in_a_personal_one(self):
        sign = ("SATURN in Aries\nSaturn in Aries was in Aries in the 1920s too.\n" +
                "\n".join(words(90)) + "\n*\n\n"
                "URANUS in Aries\nUranus was in Aries in the 1920s. It gives a taste for\n"
                "sudden starts.\n*\n\n")
        status, fails = self.run_on({"SIGN_ARI.TXT": sign,
                                     "Ura.TXT": "URANUS\n\nUranus was found in 1781. It breaks patterns.\n"})
        self.assertEqual(status, 1)
        self.assertTrue(any("URANUS in Aries: years: '1920s'" in l for l in fails), fails)
        self.assertTrue(any("Ura.TXT: years: '1781'" in l for l in fails), fails)
        self.assertFalse(any("SATURN in Aries: years" in l for l in fails), fails)
        self.assertFalse(any("SATURN in Aries: length" in l for l in fails), fails)
        self.assertFalse(any("URANUS in Aries: length" in l for l in fails), fails)

    def test_short_personal_section_is_reported_with_family_and_key(self):
        sign = "MOON in Aries\nThe Moon in Aries reacts at once. It cools as fast.\n*\n\n"
        status, fails = self.run_on({"SIGN_ARI.TXT": sign})
        self.assertEqual(status, 1)
        self.assertIn("FAIL SIGN_ARI.TXT: MOON in Aries: length [sign]: 11 words (90 to 150)", fails)


class KeyLookupTest(unittest.TestCase):
    """The program takes the first line that begins with a key (case and
    leading blanks aside) as that key's section."""

    def test_a_text_line_that_begins_with_a_later_key_is_found(self):
        cases = [
            ("a sign section's line opening with the next planet",
             ["SUN in Aries", "The Sun burns here.", "Moon in a quiet sign would differ.", "*", "",
              "MOON in Aries", "The Moon hurries.", "*", ""], [("MOON in Aries", 3)]),
            ("an indented line, other case",
             ["Sun trine Moon", "Ease.", "  SUN SQUARE MOON is the harder tie.", "*", "",
              "Sun square Moon", "Strain.", "*", ""], [("Sun square Moon", 3)]),
            ("the key's own section first, a later mention harmless",
             ["SUN in the 1st house", "Bright.", "*", "", "MOON in the 1st house",
              "Sun in the 1st house differs from this.", "*", ""], []),
            ("a line that only begins with the key's first word",
             ["SUN in Leo", "Warm.", "Moonlight and sunlight both.", "*", "", "MOON in Leo", "Proud.", "*", ""],
             []),
        ]
        for what, lines, found in cases:
            with self.subTest(what):
                self.assertEqual(ct.shadowed_keys(lines), found)


if __name__ == "__main__":
    unittest.main()
