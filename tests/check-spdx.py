#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The licence's SPDX line at the top of every source file.

Each file of ours that is source (C++, CMake, shell, Python, the manual
pages) starts with "SPDX-License-Identifier: GPL-3.0-or-later" as a comment
in its own syntax; a script keeps its "#!" line first, a manual page its
"'\\\"" preprocessor line. Data (.n_p files, the fuzz corpus, the .ts, the
desktop entry, the metainfo, which is CC0, the pictures) is left as it is.

    check-spdx.py ROOT        checks the files of the tree at ROOT (after
                              checking itself); exits 1 and names each file
                              without the line
    check-spdx.py --add ROOT  puts the line into each file without it; a file
                              that has it is not touched (scripts/add-spdx.sh)

The files are those git tracks at ROOT; a tree without git is walked,
leaving out build folders and hidden ones.
"""
import fnmatch
import os
import subprocess
import sys
import tempfile

IDENTIFIER = "SPDX-License-Identifier: GPL-3.0-or-later"

# (name patterns, comment start), the first that matches a file's name.
KINDS = [
    (("*.cpp", "*.h", "*.h.in"), "// "),
    (("CMakeLists.txt", "*.cmake", "*.sh", "*.py"), "# "),
    (("*.1.in",), '.\\" '),
]
# Lines that must stay first: a script's interpreter, a manual page's
# preprocessor list for man.
KEEP_FIRST = (b"#!", b"'\\\"")


def comment_of(name):
    for patterns, start in KINDS:
        if any(fnmatch.fnmatchcase(name, p) for p in patterns):
            return start
    return None


def tree_files(root):
    """Paths relative to root: git's tracked files, else a walk."""
    if os.path.exists(os.path.join(root, ".git")):
        out = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                             capture_output=True).stdout
        return [p for p in out.decode("utf-8").split("\0") if p]
    found = []
    for dirpath, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build")]
        found += [os.path.relpath(os.path.join(dirpath, f), root) for f in files]
    return found


def split_head(data):
    """(the line kept first, the rest) of a file's bytes."""
    if data.startswith(KEEP_FIRST):
        end = data.find(b"\n")
        if end < 0:
            return data + b"\n", b""
        return data[:end + 1], data[end + 1:]
    return b"", data


def has_line(data, start):
    _, rest = split_head(data)
    return rest.split(b"\n", 1)[0].rstrip(b"\r") == (start + IDENTIFIER).encode()


def with_line(data, start):
    head, rest = split_head(data)
    newline = b"\r\n" if data.split(b"\n", 1)[0].endswith(b"\r") else b"\n"
    return head + (start + IDENTIFIER).encode() + newline + rest


def sources(root):
    """(path, comment start) of each source file under root."""
    for rel in sorted(tree_files(root)):
        start = comment_of(os.path.basename(rel))
        path = os.path.join(root, rel)
        if start is not None and os.path.isfile(path) and not os.path.islink(path):
            yield rel, start


def missing(root):
    found = []
    for rel, start in sources(root):
        with open(os.path.join(root, rel), "rb") as f:
            if not has_line(f.read(), start):
                found.append(rel)
    return found


def add(root):
    """Adds the line where it is missing; returns the files changed."""
    changed = []
    for rel in missing(root):
        path = os.path.join(root, rel)
        with open(path, "rb") as f:
            data = f.read()
        with open(path, "wb") as f:  # in place: the file keeps its mode
            f.write(with_line(data, comment_of(os.path.basename(rel))))
        changed.append(rel)
    return changed


def self_test():
    """A check that passed everything, or an add that broke a script or
    touched data, would go unnoticed: each kind on a scratch tree."""
    line = IDENTIFIER.encode()
    cases = {  # file: (before, after --add)
        "core/a.cpp": (b"#include <a>\n", b"// " + line + b"\n#include <a>\n"),
        "core/b.h": (b"#pragma once\n", b"// " + line + b"\n#pragma once\n"),
        "core/Version.h.in": (b"", b"// " + line + b"\n"),
        "CMakeLists.txt": (b"project(x)\n", b"# " + line + b"\nproject(x)\n"),
        "cmake/P.cmake": (b"set(a)", b"# " + line + b"\nset(a)"),
        "s.sh": (b"#!/bin/sh\necho\n", b"#!/bin/sh\n# " + line + b"\necho\n"),
        "t.py": (b"#!/usr/bin/env python3\n", b"#!/usr/bin/env python3\n# " + line + b"\n"),
        "plain.py": (b"x = 1\r\n", b"# " + line + b"\r\nx = 1\r\n"),
        "man/p.1.in": (b".TH P 1\n", b'.\\" ' + line + b"\n.TH P 1\n"),
        "man/t.1.in": (b"'\\\" t\n.TH T 1\n", b"'\\\" t\n.\\\" " + line + b"\n.TH T 1\n"),
        # Already there: untouched.
        "ok.cpp": (b"// " + line + b"\nint x;\n",) * 2,
        "ok.sh": (b"#!/bin/sh\n# " + line + b"\n",) * 2,
        # Not ours to mark, or not source.
        "data/a.n_p": (b"x\r\n",) * 2,
        "translations/en.ts": (b"<TS/>\n",) * 2,
        "data/m.metainfo.xml": (b"<component/>\n",) * 2,
        "build/generated/V.h": (b"int v;\n",) * 2,
        "a.cpp.orig": (b"int x;\n",) * 2,
    }
    with tempfile.TemporaryDirectory() as tmp:
        for rel, (before, _) in cases.items():
            os.makedirs(os.path.join(tmp, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(tmp, rel), "wb") as f:
                f.write(before)
        flagged = set(missing(tmp))
        expected = {rel for rel, (before, after) in cases.items() if before != after}
        if flagged != expected:
            print("SPDX check self-test failed: flagged", sorted(flagged), "expected", sorted(expected))
            return False
        changed = set(add(tmp))
        again = add(tmp)
        for rel, (_, after) in cases.items():
            with open(os.path.join(tmp, rel), "rb") as f:
                got = f.read()
            if got != after:
                print(f"SPDX check self-test failed: {rel} became {got!r}, expected {after!r}")
                return False
        if changed != expected or again:
            print("SPDX check self-test failed: added to", sorted(changed), "then", again)
            return False
    return True


def main():
    args = sys.argv[1:]
    adding = args[:1] == ["--add"]
    if adding:
        args = args[1:]
    if len(args) != 1:
        print(__doc__)
        return 2
    if not self_test():
        return 1
    root = args[0]
    if adding:
        for rel in add(root):
            print(rel)
        return 0
    found = missing(root)
    for rel in found:
        print(f"{rel}: does not start with the line {IDENTIFIER}")
    if found:
        return 1
    print("every source file names its licence")
    return 0


if __name__ == "__main__":
    sys.exit(main())
