#!/usr/bin/env python3
"""Writes a zip of the named files of a folder, in the order given, with fixed times and
modes, so that one commit always gives the same bytes: write_zip.py OUTPUT FOLDER NAME..."""
import sys
import zipfile

# The earliest time a zip can hold.
FIXED_TIME = (1980, 1, 1, 0, 0, 0)


def main(output, folder, names):
    with zipfile.ZipFile(output, "w", zipfile.ZIP_DEFLATED) as archive:
        for name in names:
            entry = zipfile.ZipInfo(name, FIXED_TIME)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            with open(f"{folder}/{name}", "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
