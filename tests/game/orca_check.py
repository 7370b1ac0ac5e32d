# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game by keys while Orca listens, and holds what Orca speaks and brailles, as its
debug log records each SPEECH OUTPUT and BRAILLE LINE, to what a blind player is promised: every
announcement spoken once, shown on the braille line and handed on by speech-dispatcher to the
module that would say it; the layer said once on a change of layer; words and commas only; a word
at the edge and on a taken cell; the keys for the last announcement, the position and the status
line; Orca's own keys for the title and the status bar. The player knows only what Orca says: the
computer's replies and a puzzle's position are read from the announcements.

  coached  a whole game with the coach, a weaker mark first, then the analyser's best to the end
  puzzle   a puzzle: its start, a wrong mark, take-back, the solution to the end, the next puzzle

usage: orca_check.py CASE ORCA_LOG SPOKEN_FILE ANALYSER
"""

import re
import subprocess
import sys
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")
BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'\s*$")
CELL = r"laag ([123]), (?:groot|middel|klein), rij ([123]), kolom ([123])"
# Spoken as words at Orca's usual punctuation level, or the coach's signs it drops.
UNSPOKEN = re.compile(r"[():;!?\"]")


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


class Orca:
    def __init__(self, log, spoken):
        self.log = log
        self.spoken = spoken
        self.seen = 0  # speech lines already matched by an expectation

    def lines(self, pattern):
        found = []
        with open(self.log, errors="replace") as log:
            for line in log:
                match = pattern.search(line)
                if match:
                    found.append(match.group(1))
        return found

    def speech(self):
        return self.lines(SPEECH)

    def braille(self):
        return self.lines(BRAILLE)

    def hear(self, pattern, seconds=20, what=None):
        """The first speech since the last one heard that matches, awaited with a deadline."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + seconds
        while True:
            spoken = self.speech()
            for i in range(self.seen, len(spoken)):
                if regex.search(spoken[i]):
                    self.seen = i + 1
                    return spoken[i]
            check(time.monotonic() < deadline,
                  f"Orca did not speak {what or pattern!r} within {seconds} s; it last spoke "
                  f"{spoken[self.seen:][-8:]}")
            time.sleep(0.1)

    def dispatched(self, text, seconds=10):
        """Awaits the text in what speech-dispatcher's module wrote, after Orca logged it. The
        module takes a sentence at a time, on a line of its own: the white space is left out of
        the comparison."""
        wanted = "".join(text.split())
        deadline = time.monotonic() + seconds
        while True:
            with open(self.spoken, errors="replace") as spoken:
                lines = spoken.read().splitlines()
            if wanted in "".join("".join(lines).split()):
                return
            check(time.monotonic() < deadline,
                  f"{text!r} never reached speech-dispatcher's module; it last wrote {lines[-6:]}")
            time.sleep(0.1)

    def brailled(self, text, seconds=10):
        deadline = time.monotonic() + seconds
        while text not in self.braille():
            check(time.monotonic() < deadline,
                  f"{text!r} never on the braille line; it showed {self.braille()[-6:]}")
            time.sleep(0.1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "200", *names], check=True)


def number(match):
    layer, row, column = (int(g) for g in match)
    return column + 3 * (row - 1) + 9 * (layer - 1)


def cell_named(text):
    return number(re.search(CELL, text).groups())


def steps_to(cell, target):
    (x, y, z), (tx, ty, tz) = [((c - 1) % 3, (c - 1) // 3 % 3, (c - 1) // 9) for c in (cell, target)]
    return (["Right"] * (tx - x) + ["Left"] * (x - tx) + ["Down"] * (ty - y) + ["Up"] * (y - ty) +
            ["Prior"] * (tz - z) + ["Next"] * (z - tz))


def value_rank(text):
    kind, count = text[0], int(text[1:])
    return 100 - count if kind == "W" else count - 100


def analysed(analyser, board):
    """The analyser's value of each free cell, the position given as the cells of O and X."""
    moves = []
    for i in range(max(len(board["O"]), len(board["X"]))):
        moves += board["O"][i:i + 1] + board["X"][i:i + 1]
    report = subprocess.run([analyser, *map(str, moves)], check=True, capture_output=True,
                            text=True).stdout
    return {int(c): v for c, v in re.findall(r"^(\d+): (\S+)$", report, re.MULTILINE)}


def position_heard(text):
    """Each player's cells from the announcement of a position: 'O op laag 1, groot, rij 2 kolom
    1 en rij 1 kolom 2, laag 2, ...'."""
    board = {"O": [], "X": []}
    for mark, marks in re.findall(r"\b([OX]) op (.*?)(?=\. [A-Z]|$)", text):
        layer = 0
        for part in re.finditer(r"laag ([123])|rij ([123]) kolom ([123])", marks):
            if part.group(1):
                layer = int(part.group(1))
            else:
                board[mark].append(number((layer, part.group(2), part.group(3))))
    return board


def check_once_and_brailled(orca, text):
    spoken = [s for s in orca.speech() if s.rstrip(".") == text]
    check(len(spoken) == 1, f"{text!r} spoken {len(spoken)} times")
    orca.dispatched(text)
    orca.brailled(text)
    check(not UNSPOKEN.search(text), f"{text!r} holds signs Orca speaks or drops")


def play(orca, at, cell):
    keys(*steps_to(at, cell), "Return")
    return cell


def case_coached(orca, analyser):
    start = orca.hear(r"^Nieuw spel", what="the new game")
    check(start == "Nieuw spel tegen de computer, u speelt O, met de coach. O aan zet. Coach aan.",
          f"the start was spoken as {start!r}")
    check_once_and_brailled(orca, start.rstrip("."))
    keys("Home")
    orca.hear(r"^laag 2, middel, rij 2, kolom 2, leeg\.$")
    keys("h")
    analysed_here = orca.hear(r"^Analyse klaar")
    check(analysed_here == "Analyse klaar. Laag 2, middel, rij 2, kolom 2, leeg, W7.",
          f"after the analysis Orca spoke {analysed_here!r}")
    # Into the smaller layer: the layer said once, in the cell's name.
    keys("Prior")
    into = orca.hear(r"laag 3")
    check(into == "laag 3, klein, rij 2, kolom 2, leeg, V10." and into.count("laag") == 1,
          f"on the way into the layer Orca spoke {into!r}")
    keys("Right", "Right")
    orca.hear(r"^rand\.?$", what="the edge")
    at = 24
    board = {"O": [], "X": []}
    values = analysed(analyser, board)
    check(values[at] != "W7", f"cell {at} is worth {values[at]}, not a weaker mark")
    keys("Return")
    mark = orca.hear(r"^O zet op ")
    best = sorted(c for c, v in values.items() if v == "W7")
    want = ("O zet op laag 3, klein, rij 2, kolom 3, fout, beter was W7 op laag 2, middel, rij 2, "
            "kolom 2" + ("" if len(best) == 1 else f" en {len(best) - 1} andere vakjes") +
            ". X denkt na.")
    check(mark == want, f"the weaker mark was spoken as {mark!r}, not {want!r}")
    check_once_and_brailled(orca, mark.rstrip("."))
    board["O"].append(at)
    reply = orca.hear(r"^X zet op ")
    check_once_and_brailled(orca, reply.rstrip("."))
    board["X"].append(cell_named(reply))
    keys("Return")
    orca.hear(r"^bezet\.?$", what="a taken cell")
    keys("l")
    again = orca.hear(r"^X zet op ")
    check(again == reply, f"L spoke {again!r}, not the last announcement {reply!r}")
    keys("p")
    position = orca.hear(r"^O op ")
    check(position_heard(position) == board and position.endswith("O aan zet."),
          f"P spoke {position!r} for {board}")
    keys("s")
    status = orca.hear(r"^O aan zet\. O, beter was W")
    check(not UNSPOKEN.search(status), f"S spoke {status!r}")
    # Orca's own keys: Insert with Enter on the keypad, once for the title, twice for the status
    # bar.
    subprocess.run(["xdotool", "keydown", "KP_Insert", "key", "KP_Enter", "keyup", "KP_Insert"],
                   check=True)
    orca.hear(r"Terlino \(3D\)", what="the window's title")
    subprocess.run(["xdotool", "keydown", "KP_Insert", "key", "--delay", "100", "KP_Enter",
                    "KP_Enter", "keyup", "KP_Insert"], check=True)
    orca.hear(r"O \(u\)  aan zet   O: beter was W", what="the status bar")
    # The rest of the game, the analyser's best each time, heard mark by mark.
    while True:
        values = analysed(analyser, board)
        best = max(values.values(), key=value_rank)
        at = play(orca, at, min(c for c, v in values.items() if v == best))
        board["O"].append(at)
        mine = orca.hear(r"^O zet op ")
        check(cell_named(mine) == at and ", beste zet" in mine, f"the mark was spoken as {mine!r}")
        check_once_and_brailled(orca, mine.rstrip("."))
        if "wint met" in mine:
            end = mine
            break
        reply = orca.hear(r"^X zet op ")
        check_once_and_brailled(orca, reply.rstrip("."))
        board["X"].append(cell_named(reply))
        if "wint met" in reply:
            end = reply
            break
    line = re.search(r"wint met (.*?)\.", end)
    check(line and len(re.findall(CELL, line.group(1))) == 3, f"the end was spoken as {end!r}")
    check(re.search(r"O, beste zet \d+, minder goed \d+, fout \d+\.$", end),
          f"the end's count was spoken as {end!r}")
    keys("ctrl+n")
    again = orca.hear(r"^Nieuw spel")
    check(again == start, f"the new game was spoken as {again!r}")
    # The status line's own changes are never spoken beside the announcements.
    for text in ("X (computer) denkt na", "O (u)  aan zet"):
        check(text not in orca.speech(), f"Orca spoke the status line {text!r} by itself")


def case_puzzle(orca, analyser):
    start = orca.hear(r"^Puzzel 1\. ", what="the puzzle")
    goal = re.search(r"([OX]) aan zet\. Win in (\d+) zetten\.$", start)
    check(goal, f"the puzzle was spoken as {start!r}")
    check_once_and_brailled(orca, start.rstrip("."))
    person, computer = goal.group(1), "O" if goal.group(1) == "X" else "X"
    board = position_heard(start)
    check(len(board["O"]) + len(board["X"]) >= 3, f"the position heard is {board}")
    values = analysed(analyser, board)
    best = max(values.values(), key=value_rank)
    keys("Home")
    orca.hear(r"^laag 2, middel, rij 2, kolom 2, ")
    wrong_cell = min(c for c, v in values.items() if v != best)
    missed = "Niet de snelste winst" if values[wrong_cell].startswith("W") else "Deze zet verliest"
    at = play(orca, 14, wrong_cell)
    wrong = orca.hear(rf"^{person} zet op ")
    check(re.search(rf", (fout|minder goed)\. {missed}, zet terug en probeer "
                    r"opnieuw\.$", wrong), f"the wrong mark was spoken as {wrong!r}")
    check_once_and_brailled(orca, wrong.rstrip("."))
    keys("ctrl+z")
    back = orca.hear(r"^Zet teruggenomen")
    check(back == f"Zet teruggenomen. {person} aan zet. Win in {goal.group(2)} zetten. Zoek een "
                  "betere zet.", f"the take-back was spoken as {back!r}")
    while True:
        values = analysed(analyser, board)
        best = max(values.values(), key=value_rank)
        at = play(orca, at, min(c for c, v in values.items() if v == best))
        board[person].append(at)
        mine = orca.hear(rf"^{person} zet op ")
        check(", beste zet" in mine, f"the solution's mark was spoken as {mine!r}")
        check_once_and_brailled(orca, mine.rstrip("."))
        if "wint met" in mine:
            break
        reply = orca.hear(rf"^{computer} zet op ")
        # One mark takes the singular, any other count the plural.
        check(re.search(r"Win in (?:1 zet|(?!1 )\d+ zetten)\.$", reply),
              f"the countdown was spoken as {reply!r}")
        check_once_and_brailled(orca, reply.rstrip("."))
        board[computer].append(cell_named(reply))
    check(mine.endswith("Puzzel opgelost na 1 teruggenomen zet.") and "U wint met laag" in mine,
          f"the end was spoken as {mine!r}")
    keys("ctrl+n")
    orca.hear(r"^Puzzel 2\. .* aan zet\. Win in ", what="the next puzzle")


def main():
    case, log, spoken, analyser = sys.argv[1:5]
    orca = Orca(log, spoken)
    try:
        {"coached": case_coached, "puzzle": case_puzzle}[case](orca, analyser)
    except CheckFailed as failure:
        print(f"{case}: {failure}", file=sys.stderr)
        return 1
    heard = [s for s in orca.speech()]
    print(f"{case}: Orca spoke " + " | ".join(heard))
    print(f"{case}: braille " + " | ".join(orca.braille()))
    print(f"{case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
