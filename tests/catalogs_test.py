#!/usr/bin/python3
"""tests/catalogs_test.py CATALOGS  runs tools/catalogs on small trees, each
with one fault in its catalogs or none: the build must fail on a catalog
that lacks a text of the code, leaves one untranslated, holds one the code
no longer uses, names other places than the Czech, has the wrong number of
plural forms or a plural rule that is not n alone, and on a Czech catalog
without the three forms of a text that changes with a number."""
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

CATALOGS = sys.argv.pop(1)

CODE = '''namespace roulettes {
constexpr const char* kName = Marked("čeština");
std::string Said(int n, std::string who) {
  return Tr("Ahoj, {who}!", {{"who", who}}) + TrPlural("{count} hrot", "{count} hrotů", n, {{"count", "1"}});
}
}
'''
HEADER = '''msgid ""
msgstr ""
"Language: {locale}\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Plural-Forms: nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;\\n"

'''
CZECH = HEADER.format(locale="cs_CZ") + '''msgid "{count} hrot"
msgid_plural "{count} hrotů"
msgstr[0] "{count} hrot"
msgstr[1] "{count} hroty"
msgstr[2] "{count} hrotů"
'''
NAME = 'msgid "čeština"\nmsgstr "slovenčina"\n\n'
GREETING = 'msgid "Ahoj, {who}!"\nmsgstr "Ahoj, {who}!"\n\n'
CUSPS = '''msgid "{count} hrot"
msgid_plural "{count} hrotů"
msgstr[0] "{count} hrot"
msgstr[1] "{count} hroty"
msgstr[2] "{count} hrotov"

'''
SLOVAK = HEADER.format(locale="sk_SK") + NAME + GREETING + CUSPS

# (case, {file: text} over the clean tree, the fault's words or None)
CASES = [
    ("whole", {}, None),
    ("a text missing", {"texts/sk.po": HEADER.format(locale="sk_SK") + NAME + CUSPS},
     'texts/sk.po has no translation of "Ahoj, {who}!"'),
    ("a text untranslated", {"texts/sk.po": SLOVAK.replace('msgstr "Ahoj, {who}!"', 'msgstr ""')},
     'texts/sk.po has no translation of "Ahoj, {who}!"'),
    ("a text the code no longer uses", {"texts/sk.po": SLOVAK + 'msgid "Nazdar"\nmsgstr "Nazdar"\n'},
     'texts/sk.po translates "Nazdar", which the code does not use'),
    ("a new text in the code", {"shell/core/B.cpp": 'void f() { Tr("Nový text"); }\n'},
     'has no translation of "Nový text"'),
    ("a place renamed", {"texts/sk.po": SLOVAK.replace('msgstr "Ahoj, {who}!"', 'msgstr "Ahoj, {kto}!"')},
     "names ['kto'] where \"Ahoj, {who}!\" names ['who']"),
    ("a place of a plural form renamed", {"texts/sk.po": SLOVAK.replace('"{count} hrotov"', '"{pocet} hrotov"')},
     "names ['pocet'] where"),
    ("a plural form too few", {"texts/sk.po": SLOVAK.replace('msgstr[2] "{count} hrotov"\n', '')},
     "msgfmt --check"),
    ("a plural rule of more than n", {"texts/sk.po": SLOVAK.replace("plural=(n==1) ? 0", "plural=abort(n==1) ? 0")},
     "invalid plural expression"),
    ("a Language without a country", {"texts/sk.po": SLOVAK.replace("Language: sk_SK", "Language: sk")},
     'its Language is not sk_ and a country'),
    ("Czech without its plural forms", {"texts/cs.po": HEADER.format(locale="cs_CZ")},
     'texts/cs.po has no translation of "{count} hrot"'),
    ("no Czech catalog", {"texts/cs.po": None}, "texts/cs.po, the source's plural forms, is missing"),
]


def tree(root, changes):
    files = {"shell/core/A.cpp": CODE, "texts/cs.po": CZECH, "texts/sk.po": SLOVAK, **changes}
    for path, text in files.items():
        if text is None:
            continue
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text(text, encoding="utf-8")


class Catalogs(unittest.TestCase):
    def test_cases(self):
        for case, changes, fault in CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                tree(root, changes)
                out = root / "out" / "Catalogs.cpp"
                out.parent.mkdir()
                run = subprocess.run([sys.executable, CATALOGS, str(root), str(out), "--built-in", "cs",
                                      "--files", str(root / "out")], capture_output=True, text=True)
                if fault is None:
                    self.assertEqual(run.returncode, 0, run.stderr)
                    made = out.read_text(encoding="utf-8")
                    # Slovak not built in: its catalog beside, its rule and own name in the table.
                    self.assertTrue((root / "out" / "sk.mo").exists())
                    self.assertIn("int Plural_sk(unsigned long long n)", made)
                    self.assertRegex(made, r'\{"sk", "[\\0-7]+", "sk_SK", 3, Plural_sk, \{\}\}')
                else:
                    self.assertEqual(run.returncode, 1, run.stderr)
                    self.assertIn(fault, run.stderr)
                    self.assertFalse(out.exists(), "nothing made of a catalog that is not whole")


if __name__ == "__main__":
    unittest.main()
