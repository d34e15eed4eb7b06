# SPDX-License-Identifier: MIT
"""The lines of the C and C++ sources in some top folders of a tree, in a
fixed order: what the layout checks read."""
import os

SOURCE_ENDINGS = ('.h', '.hpp', '.c', '.cc', '.cpp', '.inl')


def source_lines(root, folders):
    """(folder, directory, path, number, line) for every line of every source
    file below root/FOLDER for each of `folders`, the line without its end."""
    for folder in folders:
        for directory, subdirs, files in os.walk(os.path.join(root, folder)):
            subdirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        yield folder, directory, path, number, line.rstrip('\n')
