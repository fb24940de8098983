"""The AppStream file as the build writes it: appstreamcli's pedantic check has
nothing to say but the note that the id holds capitals (the desktop's reverse
domain name, kept as it is); the releases are the changelog's entries, newest
first, with their dates; every catalogue of the program is listed as a language
of it; every content rating attribute of OARS 1.1 is answered.

    check_metainfo.py METAINFO CHANGELOG TRANSLATIONS_DIR
"""
import datetime
import email.utils
import glob
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

OARS_1_1 = """violence-cartoon violence-fantasy violence-realistic violence-bloodshed violence-sexual
violence-desecration violence-slavery violence-worship drugs-alcohol drugs-narcotics drugs-tobacco
sex-nudity sex-themes sex-homosexuality sex-prostitution sex-adultery sex-appearance
language-profanity language-humor language-discrimination social-chat social-info social-audio
social-location social-contacts money-purchasing money-gambling""".split()


def changelog_releases(path):
    """(version, date) of each entry, newest first."""
    releases, version = [], None
    for line in open(path, encoding="utf-8"):
        m = re.match(r"^tolvex \(([^)]+)\)", line)
        if m:
            version = m.group(1)
        m = re.match(r"^ -- .*>  (.+)$", line)
        if m and version:
            when = email.utils.parsedate_to_datetime(m.group(1))
            releases.append((version, when.astimezone(datetime.timezone.utc).date().isoformat()))
            version = None
    return releases


def main(metainfo, changelog, translations):
    problems = []
    run = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", "--no-color", metainfo],
                         capture_output=True, text=True)
    notes = [line for line in run.stdout.splitlines() if re.match(r"^[EWIP]: ", line)]
    unexpected = [n for n in notes if "cid-contains-uppercase-letter" not in n]
    if run.returncode != 0 or unexpected or len(notes) != 1:
        problems.append("appstreamcli validate --pedantic:\n" + run.stdout + run.stderr)

    root = ET.parse(metainfo).getroot()
    listed = [(r.get("version"), r.get("date")) for r in root.findall("releases/release")]
    if listed != changelog_releases(changelog):
        problems.append(f"releases {listed} are not the changelog's {changelog_releases(changelog)}")
    for release in root.findall("releases/release"):
        if not "".join(release.itertext()).strip():
            problems.append(f"release {release.get('version')} has no notes")

    languages = sorted(lang.text for lang in root.findall("languages/lang"))
    catalogues = sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(translations, "*.po")))
    if languages != catalogues:
        problems.append(f"languages listed {languages}, catalogues {catalogues}")
    translation = root.find("translation")
    if translation is None or translation.get("type") != "qt" or translation.text != "tolvex":
        problems.append("no <translation type=\"qt\">tolvex</translation>")

    rating = root.find("content_rating")
    answered = {a.get("id") for a in rating.findall("content_attribute")} if rating is not None else set()
    if rating is None or rating.get("type") != "oars-1.1" or set(OARS_1_1) - answered:
        problems.append(f"content rating leaves unanswered: {sorted(set(OARS_1_1) - answered)}")
    for needed in ("developer_name", "provides/binary", "provides/mediatype", "keywords/keyword",
                   "categories/category", "branding/color", "launchable"):
        if root.find(needed) is None:
            problems.append(f"no <{needed}>")
    if root.findtext("project_license") is None:
        problems.append("no licence")

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
