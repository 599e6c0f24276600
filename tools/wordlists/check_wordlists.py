#!/usr/bin/env python3
"""Checks the curated word lists in src/Detection/WordLists/ and helps choose new entries.

Without arguments it re-checks every fact the lists must keep (sizes, length ranges, counts of entries
with ё, hyphens, spaces and digits, the named entries, the short lists in full and the two training
unions), then prints what a person should review: spellings the system dictionaries do not know,
entries that may be missing their ё, and entries whose key-for-key conversion into the other layout is
itself a word of the other language. It exits with status 1 when a fact does not hold.

With --candidates FILE it looks at proposed words instead (one a line) and says for each whether the
dictionaries know it, whether a list already holds it, and what its conversion collides with.

Authoring aid only: the build and the tests never run it. It needs python3 and, for the dictionary
checks, the Debian packages hunspell, hunspell-ru, hunspell-en-us and wamerican.
"""

import argparse
import pathlib
import shutil
import subprocess
import sys
import unicodedata

LIST_DIR = pathlib.Path(__file__).resolve().parents[2] / "src" / "Detection" / "WordLists"
AMERICAN_ENGLISH = pathlib.Path("/usr/share/dict/american-english")

ENGLISH_LISTS = ["englishCommonWords", "acronyms", "englishBusinessWords", "developerTools", "developerJargon",
                 "englishSlang", "mixedCaseBrands", "englishWords"]
RUSSIAN_LISTS = ["russianCommonWords", "russianWords", "russianBusinessWords", "russianColloquialWords",
                 "russianDeveloperSlang"]
UNIONS = {
    "english n-gram training": (["englishCommonWords", "englishSlang", "englishBusinessWords", "acronyms"], 1201),
    "russian n-gram training": (["russianCommonWords", "russianColloquialWords", "russianBusinessWords"], 1508),
}

# name: (size, shortest, longest, with ё, with hyphen, with space, with digit, named entries, whole list?)
# Named entries are separated by spaces; "|" stands for a space inside an entry.
FACTS = {
    "englishCommonWords": (607, 1, 11, 0, 0, 0, 0, "about because code data edit january tuesday window yellow", False),
    "russianCommonWords": (504, 1, 11, 4, 0, 0, 0, "не на что как все хочет наверное январь моё ёж", False),
    "russianWords": (2527, 3, 14, 125, 0, 0, 0,
                     "захотел могут идёшь шёл подождёшь забудь задачи задачей последнюю моём кстати поздравляю "
                     "например", False),
    "englishWords": (2237, 3, 13, 0, 0, 0, 0,
                     "bike bikes walks walking walked onions kitchen villages hockey patience hungrier "
                     "unfortunately objects deploys cmd", False),
    "acronyms": (168, 2, 5, 0, 0, 0, 11, "api ceo cdn cli roi svg ui vpn yaml yoy", False),
    "englishBusinessWords": (333, 3, 12, 0, 0, 0, 0,
                             "account analytics backend billing budget deploy frontend retention sidebar website",
                             False),
    "developerTools": (17, 2, 12, 0, 0, 0, 0,
                       "bun cargo cloudflare curl dockerfile fastlane info.plist jq kubectl package.json pnpm "
                       "pytest readme sentry testflight wrangler yarn", True),
    "developerJargon": (12, 3, 10, 0, 0, 0, 0,
                        "debugged debugging lgtm nit nits rfc shipit shipped unblock unblocked yakshave yakshaving",
                        True),
    "mixedCaseBrands": (4, 6, 7, 0, 0, 0, 0, "ChatGPT NextJS OpenAI SwiftUI", True),
    "russianColloquialWords": (914, 2, 17, 32, 38, 9, 0,
                               "ну хм ага щас норм круто коммент созвон неделька по-моему что-то ой-ой эх- тут|же "
                               "по|сути в|общем то|есть как|бы", False),
    "russianDeveloperSlang": (22, 5, 10, 0, 0, 0, 0,
                              "апрувнул дебаг дебажить дебажу деплою задеплоил задеплою запушил запушу заребейзил "
                              "зашипил линтить мержу откатил пофиксил пушнул ребейзнул ревьюнул релизнул смержил "
                              "фиксанул шипнул", True),
    "russianBusinessWords": (137, 4, 12, 1, 0, 0, 0,
                             "анализ бюджет дашборд данные задача запуск когорта стартап отчёт", False),
    "englishSlang": (101, 3, 12, 0, 3, 0, 0, "yep nope lol btw imo tbh fyi afaik ttyl merge diff howdy", False),
}

# Entries singled out by a rule, which must be exactly these.
SELECTIONS = [
    ("englishCommonWords", "one or two letters", lambda e: len(e) <= 2,
     "a i an as at so am ok oh ah be by do go he hi if in is it me my no of on or to up us we"),
    ("russianCommonWords", "one letter", lambda e: len(e) == 1, "б э ю я и в с а к у о ж"),
    ("acronyms", "with digits", lambda e: any(c.isdigit() for c in e), "a11y b2b b2c d2c e2e ec2 i18n k8s l10n p2p s3"),
    ("englishSlang", "not plain letters", lambda e: not (e.isascii() and e.isalpha()),
     "tl;dr feature-flag kpi-driven data-driven"),
    ("russianColloquialWords", "ending in a hyphen", lambda e: e.endswith("-"), "эх-"),
    ("russianBusinessWords", "with ё", lambda e: "ё" in e, "отчёт"),
]

# The key-for-key layout maps. Shifted keys win over unshifted ones, as in the converter.
EN_TO_RU_UNSHIFTED = dict(zip("qwertyuiop[]asdfghjkl;'zxcvbnm,./`", "йцукенгшщзхъфывапролджэячсмитьбю.ё"))
EN_TO_RU_SHIFTED = dict(zip('QWERTYUIOP{}ASDFGHJKL:"ZXCVBNM<>?~@#$^&', 'ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,Ё"№;:?'))
EN_TO_RU = {**EN_TO_RU_UNSHIFTED, **EN_TO_RU_SHIFTED}
RU_TO_EN = {**{v: k for k, v in EN_TO_RU_UNSHIFTED.items()}, **{v: k for k, v in EN_TO_RU_SHIFTED.items()}}


def convert(text, table):
    return "".join(table.get(c, c) for c in text)


def load(name):
    path = LIST_DIR / f"{name}.txt"
    raw = path.read_bytes()
    text = raw.decode("utf-8")
    problems = []
    if raw and not raw.endswith(b"\n"):
        problems.append("no final newline")
    entries = text.split("\n")
    if entries and entries[-1] == "":
        entries.pop()
    return entries, problems


class Report:
    def __init__(self):
        self.failures = 0

    def check(self, ok, what):
        if not ok:
            self.failures += 1
        print(f"  {'ok  ' if ok else 'FAIL'} {what}")


def hunspell_unknown(words, dictionary):
    """The words hunspell does not accept (affix rules included)."""
    if not shutil.which("hunspell") or not words:
        return set()
    result = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(words), capture_output=True,
                            text=True, check=False)
    return set(result.stdout.split())


def american_english():
    if not AMERICAN_ENGLISH.exists():
        return set()
    return {w for w in AMERICAN_ENGLISH.read_text(encoding="utf-8").split("\n") if w and w == w.lower()}


def fold_yo(word):
    return word.replace("ё", "е")


def check_facts(lists, report):
    for name, (size, shortest, longest, yo, hyphen, space, digit, named, whole) in FACTS.items():
        entries = lists[name]
        print(f"{name}:")
        distinct = set(entries)
        report.check(len(entries) == len(distinct), f"no repeats ({len(entries) - len(distinct)} repeated)")
        report.check(len(distinct) == size, f"size {len(distinct)} (wanted {size})")
        lengths = [len(e) for e in entries] or [0]
        report.check((min(lengths), max(lengths)) == (shortest, longest),
                     f"lengths {min(lengths)}..{max(lengths)} (wanted {shortest}..{longest})")
        for label, wanted, test in (("ё", yo, lambda e: "ё" in e), ("hyphen", hyphen, lambda e: "-" in e),
                                    ("space", space, lambda e: " " in e),
                                    ("digit", digit, lambda e: any(c.isdigit() for c in e))):
            got = sum(1 for e in distinct if test(e))
            report.check(got == wanted, f"with {label}: {got} (wanted {wanted})")
        named_set = {w.replace("|", " ") for w in named.split()}
        if whole:
            report.check(distinct == named_set, f"exactly the named entries (extra {sorted(distinct - named_set)}, "
                                                f"missing {sorted(named_set - distinct)})")
        else:
            missing = sorted(named_set - distinct)
            report.check(not missing, f"named entries present (missing {missing})")
        bad_form = [e for e in entries if not e or e != e.strip() or unicodedata.normalize("NFC", e) != e
                    or any(unicodedata.combining(c) for c in e)
                    or (name != "mixedCaseBrands" and e != e.lower())]
        report.check(not bad_form, f"clean lowercase NFC entries (bad: {bad_form[:10]})")
    print("selections:")
    for name, rule, picks, expected in SELECTIONS:
        got = {e for e in lists[name] if picks(e)}
        want = set(expected.split())
        report.check(got == want, f"{name}, {rule}: extra {sorted(got - want)}, missing {sorted(want - got)}")
    print("training unions:")
    for label, (names, size) in UNIONS.items():
        union = set().union(*(set(lists[n]) for n in names))
        total = sum(len(set(lists[n])) for n in names)
        report.check(len(union) == size, f"{label}: {len(union)} distinct (wanted {size}), {total - len(union)} shared")


def dictionary_review(lists, english_words):
    print("\nreview: English entries that neither wamerican nor hunspell en_US knows")
    for name in ["englishCommonWords", "englishWords", "englishBusinessWords", "englishSlang", "developerJargon"]:
        plain = [e for e in lists[name] if e.isalpha()]
        unknown = hunspell_unknown([e for e in plain if e not in english_words], "en_US")
        print(f"  {name}: {' '.join(sorted(unknown)) or '-'}")
    print("\nreview: Russian words that hunspell ru_RU does not accept")
    for name in RUSSIAN_LISTS:
        words = sorted({part for e in lists[name] for part in e.replace("-", " ").split() if part})
        unknown = hunspell_unknown(words, "ru_RU")
        print(f"  {name}: {' '.join(sorted(unknown)) or '-'}")
    print("\nreview: entries written with е where the dictionary also has a spelling with ё")
    for name in RUSSIAN_LISTS:
        candidates = {}
        for e in lists[name]:
            if " " in e or "-" in e or "ё" in e:
                continue
            for i, c in enumerate(e):
                if c == "е":
                    candidates[e[:i] + "ё" + e[i + 1:]] = e
        known = set(candidates) - hunspell_unknown(sorted(candidates), "ru_RU")
        print(f"  {name}: {' '.join(sorted(f'{candidates[k]}>{k}' for k in known)) or '-'}")


def collisions(words, to_other, other_entries, other_dictionary_known):
    """(word, conversion, where) for each word whose conversion is a word of the other language."""
    found = []
    conversions = {w: convert(w.lower(), to_other) for w in words}
    known = other_dictionary_known(sorted(set(conversions.values())))
    for word, converted in conversions.items():
        where = [n for n, entries in other_entries.items() if converted in entries or fold_yo(converted) in entries]
        if converted in known:
            where.append("dictionary")
        if where:
            found.append((word, converted, where))
    return found


def collision_context(lists, english_words):
    russian_entries = {n: {fold_yo(e) for e in lists[n]} for n in RUSSIAN_LISTS}
    english_entries = {n: {e.lower() for e in lists[n]} for n in ENGLISH_LISTS}

    def russian_known(words):
        cyrillic = [w for w in words if w and all("а" <= c <= "я" or c == "ё" for c in w)]
        return set(cyrillic) - hunspell_unknown(cyrillic, "ru_RU")

    def english_known(words):
        return {w for w in words if w in english_words and len(w) > 1}

    return russian_entries, english_entries, russian_known, english_known


def collision_review(lists, english_words):
    russian_entries, english_entries, russian_known, english_known = collision_context(lists, english_words)
    print("\nlayout collisions: English entries whose Russian-layout conversion is Russian")
    for name in ENGLISH_LISTS:
        for word, converted, where in collisions(lists[name], EN_TO_RU, russian_entries, russian_known):
            print(f"  {name}: {word} -> {converted} ({', '.join(where)})")
    print("\nlayout collisions: Russian entries whose English-layout conversion is English")
    for name in RUSSIAN_LISTS:
        for word, converted, where in collisions(lists[name], RU_TO_EN, english_entries, english_known):
            print(f"  {name}: {word} -> {converted} ({', '.join(where)})")


def review_candidates(path, lists, english_words):
    russian_entries, english_entries, russian_known, english_known = collision_context(lists, english_words)
    words = [w.strip() for w in pathlib.Path(path).read_text(encoding="utf-8").split("\n") if w.strip()]
    russian = [w for w in words if any("а" <= c <= "я" or c == "ё" for c in w)]
    english = [w for w in words if w not in russian]
    unknown = hunspell_unknown(russian, "ru_RU") | hunspell_unknown([w for w in english if w not in english_words],
                                                                    "en_US")
    clashes = {w: (c, where) for w, c, where in collisions(english, EN_TO_RU, russian_entries, russian_known)}
    clashes.update({w: (c, where) for w, c, where in collisions(russian, RU_TO_EN, english_entries, english_known)})
    for word in words:
        held = [n for n, entries in lists.items() if word in entries]
        notes = []
        if word in unknown:
            notes.append("not in dictionary")
        if held:
            notes.append("in " + ", ".join(held))
        if word in clashes:
            notes.append(f"converts to {clashes[word][0]} ({', '.join(clashes[word][1])})")
        print(f"{word}: {'; '.join(notes) or 'ok'}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--candidates", metavar="FILE", help="review proposed words instead of the lists")
    parser.add_argument("--facts-only", action="store_true", help="check the facts, skip the review")
    args = parser.parse_args()

    lists = {}
    for name in FACTS:
        lists[name], problems = load(name)
        for problem in problems:
            print(f"{name}.txt: {problem}")
    english_words = american_english()
    if args.candidates:
        review_candidates(args.candidates, lists, english_words)
        return 0

    report = Report()
    check_facts(lists, report)
    if not args.facts_only:
        dictionary_review(lists, english_words)
        collision_review(lists, english_words)
    print(f"\n{report.failures} fact(s) failed" if report.failures else "\nall facts hold")
    return 1 if report.failures else 0


if __name__ == "__main__":
    sys.exit(main())
