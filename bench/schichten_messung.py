#!/usr/bin/env python3
"""Measures `telidor-calc schichten` on generated 24/7 requirements.

  schichten_messung.py bedarf RASTER TAGE SEED DATEI   one requirement (TAGE 1, 7 or 28)
  schichten_messung.py regeln SEED DATEI [AB]          a rule set (8 h / 30 min, 6 h / 15 min,
                                                       4 h starting 06:00-20:00; AB: every start
                                                       on the grid of AB minutes, default 15, and
                                                       the 6-hour break at least AB minutes)
  schichten_messung.py luecke PROGRAMM ANZAHL SEK      the gap after SEK s on ANZAHL quarter-hour weeks
  schichten_messung.py tabelle PROGRAMM SEK...         wall time, peak memory and gap per grid and horizon
  schichten_messung.py abbruch PROGRAMM                Ctrl+C latency at 0.5, 2 and 5 s into a week

Requirements follow a call centre's week: a morning and an afternoon peak,
quiet nights, Saturday at 60 % and Sunday at 40 %, with noise; each seed
draws its own peaks, levels and rule costs (the longest shift cheapest per hour).
"""
import json
import math
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

TAGE = ["Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"]


def label(minute, tage):
    if tage == 1:
        return "%02d:%02d" % (minute // 60 % 24, minute % 60)
    woche, rest = divmod(minute, 7 * 1440)
    tag = TAGE[rest // 1440] + (str(woche + 1) if woche else "")
    return "%s %02d:%02d" % (tag, rest % 1440 // 60, rest % 60)


def bedarf(raster, tage, seed, datei):
    r = random.Random(seed)
    spitze = r.uniform(30, 80)
    frueh, spaet = r.uniform(9.5, 11.5), r.uniform(14, 16.5)
    with open(datei, "w", encoding="utf-8") as f:
        f.write("Intervall;Köpfe\n")
        for m in range(0, tage * 1440, raster):
            h = m % 1440 / 60
            tag = m // 1440 % 7
            last = 0.08 + math.exp(-((h - frueh) / 2.2) ** 2) + 0.85 * math.exp(-((spaet - h) / 2.6) ** 2)
            last *= (1.0, 1.0, 0.95, 1.0, 0.9, 0.6, 0.4)[tag]
            f.write("%s;%d\n" % (label(m, tage), max(1, round(spitze * last * r.uniform(0.9, 1.1)))))


def regeln(seed, datei, ab=15):
    r = random.Random(seed + 1000)
    lang = r.uniform(18, 20)
    mittel, kurz = lang + r.uniform(0.5, 2), lang + r.uniform(2.5, 4.5)
    bis = "%02d:%02d" % divmod(1440 - ab, 60)
    with open(datei, "w", encoding="utf-8") as f:
        f.write("Schicht;Beginn_ab;Beginn_bis;Dauer;Pause;Pause_ab;Pause_bis;Kosten;Pause_bezahlt\n")
        f.write("Lang;00:00;%s;08:00;30;03:00;05:00;%.2f;nein\n" % (bis, lang))
        f.write("Mittel;00:00;%s;06:00;%d;02:00;04:00;%.2f;nein\n" % (bis, max(15, ab), mittel))
        f.write("Kurz;06:00;20:00;04:00;;;;%.2f;nein\n" % kurz)


def lauf(programm, args):
    """Runs one child and returns wall seconds, its peak memory in MB, stdout."""
    start = time.monotonic()
    p = subprocess.Popen([programm] + args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = p.stdout.read()
    _, status, nutzung = os.wait4(p.pid, 0)
    return time.monotonic() - start, nutzung.ru_maxrss / 1024, out, status


def luecke(programm, anzahl, sek):
    werte = []
    last = os.getloadavg()[0]
    with tempfile.TemporaryDirectory() as d:
        for s in range(anzahl):
            b, g = os.path.join(d, "b.csv"), os.path.join(d, "r.csv")
            bedarf(15, 7, s, b)
            regeln(s, g)
            wand, mb, out, _ = lauf(programm, ["schichten", "--json", "--umlaufend", "--bedarf", b, "--regeln", g,
                                               "--zeitlimit", str(sek)])
            o = json.loads(out)
            werte.append(o["luecke_prozent"])
            print("Woche %2d: %.3f %% (%s), %.1f s, %.0f MB" % (s, o["luecke_prozent"], o["status"], wand, mb),
                  flush=True)
    werte.sort()
    print("Lücke nach %s s: kleinste %.3f %%, Median %.3f %%, größte %.3f %% (Last %.1f zu Beginn, %.1f am Ende)" %
          (sek, werte[0], werte[len(werte) // 2], werte[-1], last, os.getloadavg()[0]))


def tabelle(programm, sekunden):
    faelle = [("Tag", 1, r) for r in (1, 5, 15, 30)] + [("Woche", 7, r) for r in (1, 5, 15, 30)] + \
             [("4 Wochen", 28, r) for r in (1, 15)]
    print("| Horizont | Raster | Zeitlimit | Wand | Spitze Speicher | Lücke | Status |")
    print("|---|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory() as d:
        for name, tage, raster in faelle:
            b, g = os.path.join(d, "b.csv"), os.path.join(d, "r.csv")
            bedarf(raster, tage, 1, b)
            regeln(1, g, raster)
            for sek in sekunden:
                wand, mb, out, status = lauf(programm, ["schichten", "--json", "--umlaufend", "--bedarf", b,
                                                        "--regeln", g, "--zeitlimit", str(sek)])
                try:
                    o = json.loads(out)
                    luecke_text, st = "%.2f %%" % o["luecke_prozent"], o["status"]
                except (ValueError, KeyError, TypeError):
                    luecke_text, st = "–", "Exit %d" % status
                print("| %s | %d min | %s s | %.1f s | %.0f MB | %s | %s |" %
                      (name, raster, sek, wand, mb, luecke_text, st), flush=True)


def abbruch(programm):
    with tempfile.TemporaryDirectory() as d:
        b, g = os.path.join(d, "b.csv"), os.path.join(d, "r.csv")
        for raster in (15, 5):
            bedarf(raster, 7, 3, b)
            regeln(3, g, raster)
            for nach in (0.5, 2, 5):
                start = time.monotonic()
                p = subprocess.Popen([programm, "schichten", "--json", "--umlaufend", "--bedarf", b, "--regeln", g,
                                      "--zeitlimit", "600"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
                time.sleep(nach)
                gesendet = time.monotonic()
                p.send_signal(signal.SIGINT)
                out = p.stdout.read()
                p.wait()
                ende = time.monotonic()
                try:
                    o = json.loads(out)
                    text = "%s, %.2f %%" % (o["status"], o["luecke_prozent"])
                except (ValueError, KeyError, TypeError):
                    text = "kein Plan, Exit %d" % p.returncode
                print("| %d min | %.1f s | %.2f s | %s |" % (raster, nach, ende - gesendet, text), flush=True)


def main():
    a = sys.argv[1:]
    if a and a[0] == "bedarf" and len(a) == 5:
        bedarf(int(a[1]), int(a[2]), int(a[3]), a[4])
    elif a and a[0] == "regeln" and len(a) in (3, 4):
        regeln(int(a[1]), a[2], int(a[3]) if len(a) == 4 else 15)
    elif a and a[0] == "luecke" and len(a) == 4:
        luecke(a[1], int(a[2]), float(a[3]))
    elif a and a[0] == "tabelle" and len(a) >= 3:
        tabelle(a[1], a[2:])
    elif a and a[0] == "abbruch" and len(a) == 2:
        abbruch(a[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
