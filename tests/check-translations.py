#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The English translation is complete and fits its sources.

    check-translations.py LUPDATE SOURCE_LIST TS_FILE [LUPDATE_OPTION...]

Runs lupdate with the build's options over the sources named in SOURCE_LIST
(one a line) into a scratch file, then checks TS_FILE against it:
  - every text the sources mark stands in TS_FILE with a finished English
    translation that is not empty;
  - TS_FILE holds no text that the sources no longer mark;
  - every text is in the one context "Olvasti", which the program looks up;
  - a translation has the placeholders %1, %2, ... of its source, a file type
    ("text|patterns|...") the same patterns, no "&" (a caption's shortcut
    mark) the source lacks, and no Japanese but the language menu's own name.
Exits 1 naming every problem; `cmake --build build --target update_translations`
brings new texts into TS_FILE for translation.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CONTEXT = "Olvasti"
PLACEHOLDER = re.compile(r"%[1-9]")
# Kana, kanji and Japanese punctuation (U+3000 to U+30FF), half-width kana.
JAPANESE = re.compile("[\u3000-\u30ff\u4e00-\u9fff\uff61-\uff9f]")
# Named in its own words in every language.
LANGUAGE_MENU = "言語 / Language"


def messages(path):
    """{(context, source): (translation, type)} of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (
                translation.text or "" if translation is not None else "",
                translation.get("type", "") if translation is not None else "missing",
            )
    return found


def patterns(text):
    """The patterns of a file type "text|*.ext|..."; none for other texts."""
    parts = text.split("|")
    kept = parts[1::2]
    if "\n" in text or not kept or not all(p.startswith("*.") for p in kept):
        return []
    return kept


def problems(marked, translated):
    found = []
    for key in sorted(marked):
        context, source = key
        short = source.splitlines()[0][:60] if source else source
        if context != CONTEXT:
            found.append(f"context {context!r} is not {CONTEXT!r}: {short!r}")
        if key not in translated:
            found.append(f"no English: {short!r}")
            continue
        text, kind = translated[key]
        if kind or not text:
            found.append(f"English {kind or 'empty'}: {short!r}")
            continue
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
            found.append(f"placeholders differ: {short!r} -> {text!r}")
        if patterns(text) != patterns(source):
            found.append(f"file patterns differ: {short!r} -> {text!r}")
        # On a button or a menu item Qt takes "&" for the next letter's shortcut.
        if text.count("&") != source.count("&"):
            found.append(f"an & the source does not have: {text!r}")
        if JAPANESE.search(text.replace(LANGUAGE_MENU, "")):
            found.append(f"Japanese left in the English: {text!r}")
    for key in sorted(set(translated) - set(marked)):
        found.append(f"no longer in the sources: {key[1].splitlines()[0][:60]!r}")
    return found


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, source_list, ts_file, options = argv[1], argv[2], argv[3], argv[4:]
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "olvasti_en.ts")
        run = subprocess.run([lupdate, *options, "@" + source_list, "-ts", fresh],
                             capture_output=True, text=True)
        if run.returncode != 0 or not os.path.exists(fresh):
            print(run.stdout + run.stderr, file=sys.stderr)
            return 1
        marked = messages(fresh)
    if not marked:
        print("lupdate found no marked text", file=sys.stderr)
        return 1
    found = problems(marked, messages(ts_file))
    for p in found:
        print(p)
    print(f"{len(marked)} texts, {len(found)} problems")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
