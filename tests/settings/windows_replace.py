#!/usr/bin/python3
"""Runs replace_probe.exe (tools/profile_probe) under Wine in a fresh folder: a save of the
settings file while another process holds it open. Exit 0 when its checks hold, 1 when not,
77 when skipped (DRAVELINK_SKIP_WINE=1). The Wine prefix is <work>/wineprefix, shared with the
conformance test and made on first use."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def ensure_prefix(wine, prefix):
    if os.path.exists(os.path.join(prefix, "system.reg")):
        return
    os.makedirs(prefix, exist_ok=True)
    wineboot = shutil.which("wineboot") or os.path.join(os.path.dirname(wine), "wineboot")
    print("initialising Wine prefix %s (first time only) ..." % prefix, flush=True)
    subprocess.run([wineboot, "-i"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=600)
    server = shutil.which("wineserver")
    if server:
        subprocess.run([server, "-w"], timeout=600)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--probe", default="", help="replace_probe.exe")
    ap.add_argument("--work", required=True, help="folder of the Wine prefix")
    args = ap.parse_args()
    if os.environ.get("DRAVELINK_SKIP_WINE") == "1":
        print("SKIPPED: DRAVELINK_SKIP_WINE=1")
        return SKIP
    wine = shutil.which("wine") or shutil.which("wine64")
    if not wine:
        print("FAILED: wine is not installed")
        return 1
    if not args.probe or not os.path.exists(args.probe):
        print("FAILED: replace_probe.exe is missing (%r): install mingw-w64 and rebuild" % args.probe)
        return 1
    os.environ.setdefault("WINEPREFIX", os.path.join(os.path.abspath(args.work), "wineprefix"))
    os.environ["WINEDEBUG"] = "-all"
    os.environ.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
    os.environ.pop("DISPLAY", None)
    ensure_prefix(wine, os.environ["WINEPREFIX"])
    with tempfile.TemporaryDirectory(prefix="dravelink-replace-") as folder:
        # Wine shows the Unix root as drive Z:.
        windows_folder = "Z:" + folder.replace("/", "\\")
        started = time.time()
        run = subprocess.run([wine, os.path.abspath(args.probe), windows_folder],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
        sys.stdout.write(run.stdout.decode("utf-8", "replace"))
        print("(%.1f s under Wine)" % (time.time() - started))
        return 0 if run.returncode == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
