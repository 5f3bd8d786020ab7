#!/usr/bin/env python3
"""Writes OUTPUT: PAGE_DIR/index.html with its style sheet and the page's scripts written into
it, so that the page starts without waiting for another file (the module's files load once its
cover is up). Each run of script tags in the page becomes one script of their files in order:
the cover's run first, then the rest of the page's.

  inline_page.py PAGE_DIR OUTPUT --policy FILE
      the served page; FILE gets the strict content security policy it runs under, which
      allows its own scripts and style by their hashes.
  inline_page.py PAGE_DIR OUTPUT --module MODULE_JS [--notice FILE]...
      the one-file page, which opens from a folder: the module's script (a single-file build)
      goes in before the last run, which starts it; each notice goes in a comment at the top
      (the font's acknowledgement and the check-up data's licence, which ask to travel with
      what the file carries) and the icon in a data address; it has no files beside it to
      install or keep offline, so no manifest.
"""
import argparse
import base64
import hashlib
import re
import sys

SCRIPT_RUN = re.compile(r'(?:<script src="[^"]+"></script>\n)+')
SCRIPT_NAME = re.compile(r'<script src="([^"]+)"></script>')
STYLE_LINK = '<link rel="stylesheet" href="lesson.css">'
ICON_LINK = 'href="favicon.svg"'
MANIFEST_LINK = '<link rel="manifest" href="lesson.webmanifest">\n'


def read(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def script_text(name, code):
    # An inline script ends at the first "</script" in it, whatever it stands in, and "<!--"
    # changes how the browser looks for that end.
    for breaker in ("</script", "<!--"):
        if breaker in code:
            sys.exit(f"{name} holds \"{breaker}\" and cannot be written into the page")
    return code


def csp_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page_dir")
    parser.add_argument("output")
    parser.add_argument("--policy")
    parser.add_argument("--module")
    parser.add_argument("--notice", action="append", default=[])
    options = parser.parse_args()

    page = read(f"{options.page_dir}/index.html")
    runs = SCRIPT_RUN.findall(page)
    if not runs or STYLE_LINK not in page:
        sys.exit("index.html names no scripts or no lesson.css")
    scripts = ["\n" + "".join(script_text(name, read(f"{options.page_dir}/{name}")) for name in SCRIPT_NAME.findall(run))
               for run in runs]
    for run, script in zip(runs, scripts):
        module = ""
        if options.module and run == runs[-1]:
            module = f"<script>\n{script_text('the module', read(options.module))}\n</script>\n"
        page = page.replace(run, f"{module}<script>{script}</script>\n", 1)
    style = "\n" + read(f"{options.page_dir}/lesson.css")
    page = page.replace(STYLE_LINK, f"<style>{style}</style>")

    if options.module:
        notices = ""
        for notice in options.notice:
            text = read(notice)
            if "--" in text:
                sys.exit(f"{notice} holds \"--\" and cannot be a comment in the page")
            notices += f"<!--\n{text}-->\n"
        page = page.replace("<!DOCTYPE html>\n", f"<!DOCTYPE html>\n{notices}", 1)
        icon = read(f"{options.page_dir}/favicon.svg").replace("\n", "")
        for character in '%#"<>':
            icon = icon.replace(character, f"%{ord(character):02X}")
        page = page.replace(ICON_LINK, f'href="data:image/svg+xml,{icon}"')
        page = page.replace(MANIFEST_LINK, "")

    with open(options.output, "w", encoding="utf-8") as output:
        output.write(page)
    if options.policy:
        with open(options.policy, "w", encoding="utf-8") as policy:
            script_hashes = " ".join(csp_hash(script) for script in scripts)
            policy.write(f"default-src 'self'; script-src 'self' 'wasm-unsafe-eval' {script_hashes}; "
                         f"style-src 'self' {csp_hash(style)}\n")


if __name__ == "__main__":
    main()
