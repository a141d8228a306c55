#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layer rule: core < runner < widgets < ui < app, each a top-level folder.

A file may include only its own layer and the layers below it; core includes
no Qt at all and runner no Qt module but Qt Core; the batch command (cli)
never includes ui or app. Exits 1 and names every offending include.

    check-layers.py ROOT     checks the tree at ROOT (after checking itself)
"""
import os
import re
import sys
import tempfile

# What each folder may include of ours.
ALLOWED = {
    "core": {"core"},
    "runner": {"core", "runner"},
    "widgets": {"core", "runner", "widgets"},
    "ui": {"core", "runner", "widgets", "ui"},
    "app": {"core", "runner", "widgets", "ui", "app"},
    "cli": {"core", "runner", "widgets", "cli"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9]+|Qt[A-Za-z]*/.*|qcustomplot\.h|q[a-z0-9_]+\.h)$")


def qt_core_headers():
    """Names of Qt Core's headers, or None when Qt is not installed here."""
    for base in ("/usr/include/x86_64-linux-gnu/qt6", "/usr/include/qt6",
                 "/usr/include/aarch64-linux-gnu/qt6"):
        core = os.path.join(base, "QtCore")
        if os.path.isdir(core):
            return set(os.listdir(core))
    return None


def problems(root, core_headers):
    found = []
    for folder, allowed in ALLOWED.items():
        top = os.path.join(root, folder)
        for dirpath, _, files in os.walk(top):
            for name in files:
                if not SOURCE.search(name):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for kind, target in INCLUDE.findall(text):
                    first = target.split("/")[0]
                    if kind == '"' and "/" in target:
                        owner = first if first in ALLOWED else None
                        if owner and owner not in allowed:
                            found.append(f"{rel}: includes {target} from a higher layer")
                    elif kind == "<" and QT_HEADER.match(target):
                        if folder == "core":
                            found.append(f"{rel}: includes <{target}>: the core uses no Qt")
                        elif folder == "runner" and core_headers is not None:
                            header = target.split("/")[-1]
                            if target.startswith("Qt") and "/" in target:
                                ok = target.startswith("QtCore/")
                            else:
                                ok = header in core_headers
                            if not ok:
                                found.append(f"{rel}: includes <{target}>: the runner uses Qt Core only")
    return found


def self_test():
    """The checker must see each kind of breach; a checker that passes
    everything would hide them all."""
    cases = {
        "core/a.h": '#include "runner/b.h"\n',
        "core/q.h": "#include <QString>\n",
        "runner/w.cpp": '#include "widgets/x.h"\n',
        "widgets/u.h": '#include "ui/MainWindow.h"\n',
        "ui/m.cpp": '#include "app/y.h"\n',
        "cli/c.cpp": '#include "ui/MainWindow.h"\n',
        "ui/ok.cpp": '#include "core/physics/Model.h"\n#include "widgets/Fonts.h"\n#include <QWidget>\n',
        "runner/ok.cpp": '#include "core/sweep/Sweep.h"\n#include <QObject>\n',
    }
    core_headers = qt_core_headers()
    if core_headers is not None:
        cases["runner/gui.cpp"] = "#include <QWidget>\n"
    with tempfile.TemporaryDirectory() as tmp:
        for rel, text in cases.items():
            os.makedirs(os.path.join(tmp, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(tmp, rel), "w") as f:
                f.write(text)
        seen = {p.split(":")[0] for p in problems(tmp, core_headers)}
    expected = {rel for rel in cases if "/ok." not in rel}
    if seen != expected:
        print("layer check self-test failed: flagged", sorted(seen), "expected", sorted(expected))
        return False
    return True


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not self_test():
        return 1
    found = problems(sys.argv[1], qt_core_headers())
    for p in found:
        print(p)
    if found:
        return 1
    print("layer rule holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
