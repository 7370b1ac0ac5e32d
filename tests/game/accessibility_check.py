# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads and plays the game's window through the accessibility bus alone, as a screen reader
does: the cells, buttons and status line in the tree, the events the game sends, the buttons'
actions; keys go to the window through xdotool, and no mouse event is made. One case a run:

  tree      27 cells in three layers, with distinct names saying where they are and that they
            are empty; four named, focusable push buttons; the status line with its text
  extents   each cell's extents lie on its filled area on the screen, at any scale and shrunk
  mark      the computer's mark changes its cell's name, and taking it back changes it again
  reply     the computer's reply is told on the status line, naming the cell it took
  analysis  an analysis puts each free cell's value, as the analyser gives it, into its name
  buttons   each picture's press action does what its click does
  menus     the game menu and the help, Qt's own, read and used on the bus, the menu's keys told
  drawn     the coach's sign and outlines, the computer's frame and the winning line are in the
            cells' descriptions, each change told
  keys      the arrow keys move the focus from cell to cell, each move told as a focus event
  game      a whole game against the computer, played with keys and read from the bus, the end
            told with its line
  coached   with the coach: a weaker mark's announcement, the reply, and the keys that tell the
            last announcement again, the position and the status line; the edge and a taken cell
  puzzle    a puzzle's start, a wrong mark, its take-back and the solution to the end, as told
  english   the window in English, as the locale names it: the status line, a cell, a picture,
            the menu's first item and the help's caption and first heading, read on the bus
  dutch     the same in Dutch

usage: accessibility_check.py CASE GAME_PID [ANALYSER MOVE... | WINDOW]
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CELLS = 27
BUTTONS = ["nieuw spel", "zet terug", "analyseren", "naar website"]
CELL_NAME = re.compile(r"^laag ([123]), (groot|middel|klein), rij ([123]), kolom ([123]), (.*)$")
# What a screen reader speaks as punctuation at its usual level, and the coach's signs it drops.
UNSPOKEN = re.compile(r"[():;!?]")
BACKGROUND = (0xFF, 0xFF, 0xFE)  # the board's, one step off white


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def pump(seconds, until=None):
    """Serves the bus for the seconds given, or until the condition holds; says whether it did."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if until is not None and until():
            return True
        time.sleep(0.02)
    return until is None or until()


def find_application(pid):
    for _ in range(150):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    raise CheckFailed(f"no application of process {pid} on the accessibility bus")


def descendants(node):
    """The tree below the node; a part that goes away while it is walked, as a closing dialog
    does, is left out."""
    try:
        children = [child for child in node if child is not None]
    except Exception:
        return
    for child in children:
        yield child
        yield from descendants(child)


def role_of(node):
    try:
        return node.getRoleName()
    except Exception:
        return None


class Window:
    def __init__(self, pid):
        self.app = find_application(pid)
        self.events = []
        self.sources = []  # each event's object, by the same index
        self.listening = []

    def nodes(self, role):
        return [n for n in descendants(self.app) if role_of(n) == role]

    def board(self):
        boards = [n for n in self.nodes("panel") if n.name == "speelbord"]
        check(len(boards) == 1, f"{len(boards)} boards named 'speelbord' in the tree")
        return boards[0]

    def cells(self):
        return self.nodes("table cell")

    def cell_names(self):
        return [c.name for c in self.cells()]

    def cell(self, number):
        """Cell 1..27 as the game counts them: 1 + column-1 + 3 (row-1) + 9 (layer-1)."""
        for c in self.cells():
            match = CELL_NAME.match(c.name)
            if match:
                layer, _, row, column, _ = match.groups()
                if 1 + int(column) - 1 + 3 * (int(row) - 1) + 9 * (int(layer) - 1) == number:
                    return c
        raise CheckFailed(f"no cell {number} in the tree")

    def button(self, name):
        found = [b for b in self.nodes("push button") if b.name == name]
        check(len(found) == 1, f"{len(found)} push buttons named {name!r}")
        return found[0]

    def status(self):
        bars = self.nodes("status bar")
        check(len(bars) == 1, f"{len(bars)} status bars, not the one status line")
        return bars[0]

    def status_text(self):
        text = self.status().queryText()
        return text.getText(0, text.characterCount)

    def press(self, name):
        press(self.button(name))

    def listen(self, *types):
        def record(event):
            try:
                source = event.source
                name = source.name
                # A notification's news is the label inside it, as the braille line shows it.
                if source.getRoleName() == "notification" and source.childCount:
                    name = source[0].name
                self.events.append((event.type, source.getRoleName(), name,
                                    source.description, event.detail1))
                self.sources.append(source)
            except Exception as error:
                self.events.append((event.type, "?", str(error), "", 0))
                self.sources.append(None)
        self.listening.append(record)
        pyatspi.Registry.registerEventListener(record, *types)
        # The game asks the registry which events are wanted when one is registered.
        pump(2.0)

    def await_status(self, pattern, seconds=30):
        check(pump(seconds, lambda: re.search(pattern, self.status_text())),
              f"the status line says {self.status_text()!r}, not {pattern!r}, "
              f"after {seconds} s")


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{node.name!r} has no Press action, only {names}")
    action.doAction(names.index("Press"))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


def screenshot_pixels():
    """The whole screen: its width, height and its pixels as r, g, b bytes, row by row."""
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    # The header is "P6", the width, the height and the maximum, each ended by one whitespace.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    check(header, "the screenshot is no PPM image")
    return int(header.group(1)), int(header.group(2)), ppm[header.end():]


def case_tree(window):
    frames = [child for child in window.app if role_of(child) == "frame"]
    check([f.name for f in frames] == ["Terlino (3D)"],
          f"the application's frames are {[f.name for f in frames]}")
    board = window.board()
    layers = [child for child in board]
    # Unnamed, so that the layer is said once, in the cell's name, on the way into it.
    check([(l.name, l.description) for l in layers] ==
          [("", "laag 1, groot"), ("", "laag 2, middel"), ("", "laag 3, klein")],
          f"the board's groups are {[(l.name, l.description) for l in layers]}")
    names = window.cell_names()
    check(len(names) == CELLS, f"{len(names)} cells in the tree, not {CELLS}")
    check(len(set(names)) == CELLS, f"only {len(set(names))} distinct names among the cells")
    for layer in layers:
        check(layer.childCount == 9, f"{layer.name!r} holds {layer.childCount} cells")
        for cell in layer:
            match = CELL_NAME.match(cell.name)
            check(match and cell.name.startswith(layer.description) and match.group(5) == "leeg",
                  f"cell named {cell.name!r} in {layer.name!r}")
            check(cell.getState().contains(pyatspi.STATE_FOCUSABLE),
                  f"{cell.name!r} is not focusable")
    for name in BUTTONS:
        button = window.button(name)
        check(button.getState().contains(pyatspi.STATE_FOCUSABLE), f"{name!r} is not focusable")
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("Press" in names, f"{name!r} offers {names}, no Press")
    check(window.status_text() == "O  aan zet", f"the status line's text is "
          f"{window.status_text()!r}")


def case_extents(window):
    """On an empty board each cell's extents cover only the cell's own background, and a few
    pixels beyond their left and bottom edges, a twenty-fifth of the cell at most, lie its bars:
    so they are neither larger nor much smaller than the cell, at any scale."""
    width, height, pixels = screenshot_pixels()

    def pixel(x, y):
        i = 3 * (y * width + x)
        return tuple(pixels[i:i + 3])

    for number in range(1, CELLS + 1):
        cell = window.cell(number)
        box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(box.width > 10 and box.height > 10, f"cell {number}'s extents are {box}")
        check(0 <= box.x and box.x + box.width <= width and 0 <= box.y and
              box.y + box.height <= height, f"cell {number}'s extents {box} leave the screen")
        off = sum(1 for x in range(box.x, box.x + box.width)
                  for y in range(box.y, box.y + box.height) if pixel(x, y) != BACKGROUND)
        check(off == 0, f"cell {number}'s extents {box} hold {off} pixels not of the cell")
        reach = max(2, -(-box.width // 25))
        ring = [pixel(box.x - reach, y) for y in range(box.y, box.y + box.height)] + \
               [pixel(x, box.y + box.height - 1 + reach) for x in range(box.x, box.x + box.width)]
        check(sum(1 for p in ring if p != BACKGROUND) > len(ring) // 2,
              f"cell {number}'s extents {box} stop short of its bars")


def case_mark(window):
    """Started as X against the computer, which opened: a new game clears its mark and lets it
    open again, each change told on its cell."""
    window.listen("object:property-change:accessible-name")
    opening = [n for n in window.cell_names() if not n.endswith(", leeg")]
    check(len(opening) == 1 and opening[0].endswith(", O"), f"the cells read {opening}")
    window.press("nieuw spel")
    window.await_status(r"^X \(u\)  aan zet")
    check(pump(10, lambda: sum(e[2].endswith(", O") for e in window.events) == 1),
          f"the computer's new mark was not told: {window.events}")
    marked = [n for n in window.cell_names() if not n.endswith(", leeg")]
    check(len(marked) == 1 and marked[0].endswith(", O"), f"the cells read {marked}")
    told = [e[2] for e in window.events if e[1] == "table cell"]
    cleared = opening[0].replace(", O", ", leeg")
    check(told == [cleared, marked[0]], f"told {told}, not {[cleared, marked[0]]}")


def news_told(window):
    """What was told as news since the events were last cleared: notifications that showed."""
    return [e[2] for e in window.events
            if e[0] == "object:state-changed:showing" and e[1] == "notification" and e[4] == 1]


def case_reply(window):
    """Started as X against the computer, which opened: a new game pressed is told, that the
    computer thinks with it, then its reply, as news beneath the status line, which keeps its
    text; the news is the text of the label in the notification, which is what Orca brailles."""
    window.listen("object:state-changed:showing")
    # The start's news waits for the window to have shown; the new game's comes after it.
    check(pump(10, lambda: [n for n in descendants(window.status())
                            if role_of(n) == "notification"]), "the start was not told")
    window.events.clear()
    window.press("nieuw spel")
    window.await_status(r"^X \(u\)  aan zet")
    check(pump(10, lambda: len(news_told(window)) >= 2), f"told as news: {news_told(window)}")
    news = news_told(window)
    check(len(news) == 2 and news[0] == "Nieuw spel tegen de computer, u speelt X. O denkt na",
          f"told {news}, not the new game and the one reply")
    match = re.match(r"^O zet op (laag ., \w+, rij ., kolom .)$", news[1])
    check(match, f"told {news[1]!r}")
    marked = [n for n in window.cell_names() if n.startswith(match.group(1) + ",")]
    check(marked == [match.group(1) + ", O"], f"told {news[1]!r}, the cell reads {marked}")
    check(window.status_text() == "X (u)  aan zet",
          f"the status line shows {window.status_text()!r}")
    notes = [n for n in descendants(window.status()) if n.getRoleName() == "notification"]
    check(len(notes) == 1 and notes[0].name == "" and [c.name for c in notes[0]] == news[1:],
          f"beneath the status line: {[(n.name, [c.name for c in n]) for n in notes]}")


def case_analysis(window, analyser, moves):
    window.listen("object:property-change:accessible-name", "object:state-changed:showing")
    report = subprocess.run([analyser, *moves], check=True, capture_output=True, text=True)
    values = dict(re.findall(r"^(\d+): (\S+)$", report.stdout, re.MULTILINE))
    check(len(values) == CELLS - len(moves), f"the analyser gave {len(values)} values")
    window.press("analyseren")
    window.await_status("aan zet$", 60)
    for number in range(1, CELLS + 1):
        name = window.cell(number).name
        if str(number) in values:
            check(name.endswith(", leeg, " + values[str(number)]),
                  f"cell {number} reads {name!r}, the analyser says {values[str(number)]}")
        else:
            check(re.search(r", [OX]$", name), f"taken cell {number} reads {name!r}")
    told = {e[2] for e in window.events if e[1] == "table cell"}
    check(len(told) == len(values), f"{len(told)} name changes told for {len(values)} values")
    # Without the cursor shown there is no cell of the keyboard's to tell the value of.
    check(pump(10, lambda: news_told(window)[-1:] == ["Analyse klaar"]),
          f"the analysis was told as {news_told(window)}")


def case_buttons(window):
    """Started from two marks: take-back, new game and analysis act through their presses."""
    window.press("zet terug")
    check(pump(10, lambda: sum(n.endswith("leeg") for n in window.cell_names()) == CELLS - 1),
          f"after 'zet terug' the cells read {window.cell_names()}")
    window.press("analyseren")
    check(pump(30, lambda: any(", W" in n or ", V" in n for n in window.cell_names())),
          "after 'analyseren' no cell shows a value")
    window.await_status("aan zet$", 60)
    window.press("nieuw spel")
    check(pump(10, lambda: all(n.endswith(", leeg") for n in window.cell_names())),
          f"after 'nieuw spel' the cells read {window.cell_names()}")


def number_of(name):
    match = CELL_NAME.match(name)
    check(match, f"no cell is named {name!r}")
    layer, _, row, column, _ = match.groups()
    return int(column) + 3 * (int(row) - 1) + 9 * (int(layer) - 1)


def focused_cells(window):
    return [c.name for c in window.cells() if c.getState().contains(pyatspi.STATE_FOCUSED)]


def focus_told(window):
    """The cells told as focused since the events were last cleared, in order."""
    return [e[2] for e in window.events if e[0] == "focus:" and e[1] == "table cell"]


def steps_to(cell, target):
    """The keys that move the cursor from one cell to another: arrows within a layer, Page Up
    to the smaller layer behind, Page Down to the larger one in front."""
    (x, y, z), (tx, ty, tz) = [((c - 1) % 3, (c - 1) // 3 % 3, (c - 1) // 9) for c in (cell, target)]
    return (["Right"] * (tx - x) + ["Left"] * (x - tx) + ["Down"] * (ty - y) + ["Up"] * (y - ty) +
            ["Prior"] * (tz - z) + ["Next"] * (z - tz))


def show_cursor(window, xid):
    """The keyboard on the window and its first key, which shows the cursor where it stands."""
    subprocess.run(["xdotool", "windowfocus", "--sync", xid], check=True)
    keys("Home")
    check(pump(10, lambda: len(focused_cells(window)) == 1),
          f"focused cells after the first key: {focused_cells(window)}")
    return number_of(focused_cells(window)[0])


def case_keys(window, xid):
    """Each step of the cursor is told as the focus on the cell it reaches, and that cell alone
    is focused."""
    window.listen("focus:")
    at = show_cursor(window, xid)
    check(at == 14, f"the cursor starts on {at}, not the centre")
    window.events.clear()
    route = [("Right", 15), ("Down", 18), ("Prior", 27), ("Left", 26), ("Next", 17), ("Home", 14)]
    for key, cell in route:
        keys(key)
        check(pump(10, lambda: focus_told(window) and number_of(focus_told(window)[-1]) == cell),
              f"after {key} the focus was told on {focus_told(window)}, not on cell {cell}")
        check([number_of(n) for n in focused_cells(window)] == [cell],
              f"after {key} the focused cells are {focused_cells(window)}")
    told = [number_of(n) for n in focus_told(window)]
    check(told == [cell for _, cell in route], f"the focus was told on cells {told}")


def case_game(window, xid):
    """As O against the computer, with the keys alone: the cursor to the lowest free cell, Enter,
    the mark and the reply told; until the game ends. Every mark is read from the bus."""
    window.listen("focus:", "object:state-changed:showing")
    at = show_cursor(window, xid)
    marks = 0
    while re.match(r"^O \(u\)  aan zet", window.status_text()):
        free = [number_of(n) for n in window.cell_names() if n.endswith(", leeg")]
        target = min(free)
        window.events.clear()
        keys(*steps_to(at, target))
        check(pump(10, lambda: [number_of(n) for n in focused_cells(window)] == [target]),
              f"the cursor went to {focused_cells(window)}, not to cell {target}")
        at = target
        window.events.clear()
        keys("Return")
        check(pump(10, lambda: window.cell(target).name.endswith(", O")),
              f"Enter left {window.cell(target).name!r}")
        # The person's own mark is told too, as Orca reads no change of a cell.
        own = "O zet op " + window.cell(target).name[:-len(", O")]
        check(pump(10, lambda: any(n.split(". ")[0] == own for n in news_told(window))),
              f"told {news_told(window)}, not {own!r}")
        marks += 1
        check(pump(10, lambda: not window.status_text().startswith("X (computer) denkt na")),
              "the computer did not reply")
        # The news went out before the status line changed; it may still wait to be read.
        pump(3, lambda: news_told(window))
        news = news_told(window)
        replies = [n for n in news if n.startswith("X zet op ")]
        ended = re.search(r"wint|Einde spel", window.status_text())
        if ended:
            # Whoever won, with the line's three cells, which read the winner's mark.
            line = [n for n, d in descriptions(window).items() if "winnende lijn" in d]
            winner = "U" if "(u)" in window.status_text() else "De computer"
            end = f"{winner} wint met " + " en ".join(
                window.cell(n).name.rsplit(", ", 1)[0] for n in sorted(line))
            check(len(line) == 3 and news and news[-1].endswith(end),
                  f"the end was told as {news}, not as {end!r}")
            if not replies:
                break
        check(len(replies) == 1, f"the computer's reply was told as {news}: {window.events}")
        place = replies[0][len("X zet op "):].split(". ")[0]
        check(window.cell(number_of(place + ", X")).name == place + ", X", f"told {replies[0]!r}")
    check(re.search(r"wint|Einde spel", window.status_text()),
          f"the game stopped at {window.status_text()!r}")
    # No line is complete before its third mark.
    check(marks >= 3, f"the game ended after {marks} marks of O's")
    print(f"game: {marks} marks of O's, then {window.status_text()!r}")


def value_rank(text):
    """Higher is better for the mover: a win sooner, a loss later."""
    kind, count = text[0], int(text[1:])
    return 100 - count if kind == "W" else count - 100


def descriptions(window):
    return {number_of(c.name): c.description for c in window.cells()}


def case_drawn(window, xid, analyser, moves):
    """With the coach, against the computer that replied at once: what is drawn on the cells
    besides the marks is in their descriptions, each change told on its cell. The computer's
    frame; after a weaker mark of the person's, the sign, the lesson and the refutation; at the
    end the winning line."""
    framed = [n for n, d in descriptions(window).items() if d == "laatste zet van de computer"]
    taken = [number_of(n) for n in window.cell_names() if n.endswith(", X")]
    check(len(framed) == 1 and framed[0] in taken, f"framed {framed}, X on {taken}")
    report = subprocess.run([analyser, *moves, str(framed[0])], check=True, capture_output=True,
                            text=True).stdout
    values = {int(c): v for c, v in re.findall(r"^(\d+): (\S+)$", report, re.MULTILINE)}
    best = max(value_rank(v) for v in values.values())
    better = sorted(c for c, v in values.items() if value_rank(v) == best)
    weaker = min(c for c, v in values.items() if value_rank(v) < best)
    window.listen("object:property-change:accessible-description")
    at = show_cursor(window, xid)
    window.events.clear()
    keys(*steps_to(at, weaker), "Return")
    check(pump(10, lambda: descriptions(window)[weaker] in ("coach, minder goed", "coach, fout")),
          f"cell {weaker} after the weaker mark: {descriptions(window)[weaker]!r}")
    check(sorted(n for n, d in descriptions(window).items() if "omlijnd, betere zet" in d) == better,
          f"outlined as better: {descriptions(window)}, the analyser's best: {better}")
    told = {number_of(e[2]) for e in window.events if e[1] == "table cell"}
    check({weaker, *better} <= told, f"changes told on cells {sorted(told)}")
    window.await_status("wint|aan zet")
    check(pump(10, lambda: [n for n, d in descriptions(window).items()
                           if "laatste zet van de computer" in d] not in ([], framed)),
          f"the frame did not move with the reply: {descriptions(window)}")
    if re.search("wint", window.status_text()):
        line = [n for n, d in descriptions(window).items() if "winnende lijn" in d]
        check(len(line) == 3, f"the winning line is told on cells {line}")


def place_name(window, number):
    """A cell's name without what is on it, as the news names the cell."""
    return window.cell(number).name.rsplit(", ", 2 if ", leeg, " in window.cell(number).name
                                           else 1)[0]


def analysed(analyser, moves):
    report = subprocess.run([analyser, *map(str, moves)], check=True, capture_output=True,
                            text=True).stdout
    return {int(c): v for c, v in re.findall(r"^(\d+): (\S+)$", report, re.MULTILINE)}


def moves_of(window):
    """The position read from the cells, as moves: O's and X's cells in turn, O first."""
    marks = {mark: [number_of(n) for n in window.cell_names() if n.endswith(", " + mark)]
             for mark in "OX"}
    moves = []
    for i in range(max(len(marks["O"]), len(marks["X"]))):
        moves += marks["O"][i:i + 1] + marks["X"][i:i + 1]
    return moves


def await_news(window, count, seconds=15):
    check(pump(seconds, lambda: len(news_told(window)) >= count),
          f"{count} announcements awaited, told {news_told(window)}")
    return news_told(window)


def check_speakable(news):
    for text in news:
        check(not UNSPOKEN.search(text), f"told {text!r}, with signs a screen reader stumbles on")


def better_words(window, values, mover_best):
    better = sorted(c for c, v in values.items() if v == mover_best)
    others = len(better) - 1
    tail = "" if others == 0 else f" en {others} " + ("ander vakje" if others == 1
                                                       else "andere vakjes")
    return f"beter was {mover_best} op {place_name(window, better[0])}{tail}"


def case_coached(window, xid, analyser, moves):
    """With the coach, against the computer that replied at once: a weaker mark is told with its
    verdict in words, the better cells named and that the computer thinks; the reply follows, with
    the refutation when it is one. L tells the last announcement again, P the position, S the
    status line in words; a step past the edge says so, and Enter on a taken cell."""
    window.listen("object:state-changed:showing")
    values = analysed(analyser, moves_of(window))
    best = max(values.values(), key=value_rank)
    # The weaker mark that loses least soon, so that the game goes on after the reply.
    second = max((v for v in values.values() if value_rank(v) < value_rank(best)), key=value_rank)
    weaker = min(c for c, v in values.items() if v == second)
    verdict = "fout" if best[0] == "W" and values[weaker][0] == "V" else "minder goed"
    at = show_cursor(window, xid)
    first = len(news_told(window))
    keys(*steps_to(at, weaker), "Return")
    news = await_news(window, first + 2)[first:]
    want = (f"O zet op {place_name(window, weaker)}, {verdict}, "
            f"{better_words(window, values, best)}. X denkt na")
    check(news[0] == want, f"the weaker mark was told as {news[0]!r}, not {want!r}")
    check(news[1].startswith("X zet op "), f"the reply was told as {news[1]!r}")
    window.await_status("aan zet|wint")
    if " wint: " in window.status_text():
        check(". X wint, " in news[1], f"the refutation on the line {window.status_text()!r} "
              f"was told as {news[1]!r}")
    told = len(news_told(window))
    keys("l")
    check(await_news(window, told + 1)[told] == news[1], f"L told {news_told(window)[told:]}")
    keys("p")
    position = await_news(window, told + 2)[told + 1]
    check(re.match(r"^O( \(u\))?  aan zet", window.status_text()),
          f"the game went on to {window.status_text()!r}")
    check(position.startswith("O op ") and ". X op " in position and
          position.endswith("O aan zet"), f"P told {position!r}")
    keys("s")
    status = await_news(window, told + 3)[told + 2]
    check(status.startswith("O aan zet. O, " + better_words(window, values, best)),
          f"S told {status!r}")
    keys("Left", "Left", "Left")
    check(await_news(window, told + 4)[told + 3] == "rand", f"at the edge: {news_told(window)}")
    keys(*steps_to(weaker - (weaker - 1) % 3, weaker), "Return")
    check(await_news(window, told + 5)[-1] == "bezet", f"on a taken cell: {news_told(window)}")
    check_speakable(news_told(window))
    print("coached: " + " | ".join(news_told(window)))


def missed_words(value):
    """What a puzzle's wrong mark is told to be, by its value: a slower win, or none."""
    if value.startswith("W"):
        return "Niet de snelste winst"
    return "Deze zet wint niet" if value == "=" else "Deze zet verliest"


def case_puzzle(window, xid, analyser):
    """A puzzle told at its start: its number, each player's marks and the goal. A wrong mark is
    told with its verdict and what to do; take-back is confirmed with the goal and the invitation
    to try again; then the fastest win, counted down with each reply, to the end with its line and
    the help the wrong mark was."""
    window.listen("object:state-changed:showing")
    start = await_news(window, 1)[0]
    person = re.match(r"^Puzzel 1 voor ([OX])", window.status_text())
    check(person, f"the status line says {window.status_text()!r}")
    person = person.group(1)
    goal = re.search(r"win in (\d+ zet(ten)?)", window.status_text())
    check(goal, f"the status line says {window.status_text()!r}")
    check(start.startswith("Puzzel 1. ") and " op laag " in start and
          start.endswith(f"{person} aan zet. Win in {goal.group(1)}"), f"the start told {start!r}")
    values = analysed(analyser, moves_of(window))
    best = max(values.values(), key=value_rank)
    wrong = min(c for c, v in values.items() if v != best)
    at = show_cursor(window, xid)
    keys(*steps_to(at, wrong), "Return")
    at = wrong
    told = await_news(window, 2)[1]
    check(re.match(rf"^{person} zet op {re.escape(place_name(window, wrong))}, (minder goed|fout)\. "
                   rf"{missed_words(values[wrong])}, zet terug en probeer opnieuw$", told),
          f"the wrong mark was told as {told!r}")
    keys("ctrl+z")
    told = await_news(window, 3)[2]
    check(told == f"Zet teruggenomen. {person} aan zet. Win in {goal.group(1)}. Zoek een betere zet",
          f"the take-back was told as {told!r}")
    while re.match(rf"^Puzzel \d+ voor {person}", window.status_text()):
        values = analysed(analyser, moves_of(window))
        best = max(values.values(), key=value_rank)
        cell = min(c for c, v in values.items() if v == best)
        count = len(news_told(window))
        keys(*steps_to(at, cell), "Return")
        at = cell
        news = await_news(window, count + 1)
        check(news[count].startswith(f"{person} zet op {place_name(window, cell)}, beste zet"),
              f"the solution's mark was told as {news[count]!r}")
        window.await_status("win in|wint")
        if "wint" not in window.status_text():
            news = await_news(window, count + 2)
            left = re.search(r"win in (\d+ zet(ten)?)", window.status_text()).group(1)
            check(news[-1].endswith(f"Win in {left}"), f"the countdown was told as {news[-1]!r}")
    check(pump(10, lambda: news_told(window)[-1].endswith("Puzzel opgelost na 1 teruggenomen zet")),
          f"the end was told as {news_told(window)[-1]!r}")
    check(" wint met laag " in news_told(window)[-1], f"told {news_told(window)[-1]!r}")
    check_speakable(news_told(window))
    print("puzzle: " + " | ".join(news_told(window)))


def texts_in(dialog):
    """The texts of a dialog's parts that have any, as a screen reader reads them."""
    texts = []
    for node in descendants(dialog):
        try:
            text = node.queryText()
            texts.append(text.getText(0, text.characterCount))
        except NotImplementedError:
            pass
    return texts


def case_menus(window, xid):
    """The game menu and the help are Qt's own menu and dialog on the bus: F10 opens the menu,
    whose items are told as the focus moves down them, help and close with their keys as their
    key bindings, and the one read, pressed through its action, starts a game in which the
    computer opens; F1 opens the help, read as text, whose button
    closes it."""
    window.listen("focus:", "object:state-changed:showing")
    subprocess.run(["xdotool", "windowfocus", "--sync", xid], check=True)
    keys("F10")
    item = "Tegen de computer, u speelt X"

    def focused_item():
        found = [window.sources[i] for i, e in enumerate(window.events)
                 if e[0] == "focus:" and e[1] == "menu item" and e[2] == item]
        return found[-1] if found else None

    for _ in range(10):
        if pump(2, focused_item):
            break
        keys("Down")
    told = [e[2] for e in window.events if e[0] == "focus:" and e[1] == "menu item"]
    check(focused_item(), f"the menu's items told as the focus: {told}")
    # The menu is a popup window of its own, reached from the item that has the focus.
    items = {n.name: n for n in descendants(focused_item().parent)}
    for name, key in (("Help", "F1"), ("Sluiten", "Ctrl+Q")):
        check(name in items, f"no menu item {name!r} among {sorted(items)}")
        action = items[name].queryAction()
        bindings = [action.getKeyBinding(i) for i in range(action.nActions)]
        check(key in bindings, f"the item {name!r} tells the keys {bindings}, not {key!r}")
    press(focused_item())
    check(pump(10, lambda: any(n.startswith("O zet op ") for n in news_told(window))),
          f"after {item!r} the computer did not open: {news_told(window)}")
    keys("F1")
    check(pump(10, lambda: [d for d in window.nodes("dialog") if d.name == "Hulp bij Terlino (3D)"]),
          f"no help dialog: {[d.name for d in window.nodes('dialog')]}")
    dialog = [d for d in window.nodes("dialog") if d.name == "Hulp bij Terlino (3D)"][0]
    texts = texts_in(dialog)
    check(any("Page Up" in t for t in texts), f"the help reads {[t[:60] for t in texts]}")
    check(any("Met een schermlezer" in t for t in texts), "the help tells nothing of screen readers")
    # A caret, which the arrow keys move line by line, each move told.
    window.listen("object:text-caret-moved")
    window.events.clear()
    keys("Down", "Down")
    check(pump(10, lambda: len([e for e in window.events if e[0] == "object:text-caret-moved"])
               >= 2), f"the help's caret did not move: {window.events}")
    close = [b for b in descendants(dialog) if b.getRoleName() == "push button" and
             b.name == "Sluiten"]
    check(len(close) == 1, f"the help's buttons: {[b.name for b in descendants(dialog)]}")
    press(close[0])
    check(pump(10, lambda: not window.nodes("dialog")), "the help stays open")


# What the window says in each language the desktop may name: its status line, a cell, a picture,
# the menu's first item and the help's first heading.
LANGUAGES = {
    "english": ("O to move", "layer 1, large, row 1, column 1, empty", "new game", "New Game",
                "Terlino (3D) Help", "The game"),
    "dutch": ("O  aan zet", "laag 1, groot, rij 1, kolom 1, leeg", "nieuw spel", "Nieuw spel",
              "Hulp bij Terlino (3D)", "Het spel"),
}


def case_language(window, xid, language):
    """The window in the language the locale names, as a screen reader meets it."""
    status, cell, picture, item, caption, heading = LANGUAGES[language]
    check(window.status_text() == status, f"the status line reads {window.status_text()!r}")
    names = window.cell_names()
    check(cell in names, f"no cell named {cell!r} among {names[:3]}")
    check(window.button(picture) is not None, f"no picture named {picture!r}")
    window.listen("focus:", "object:state-changed:showing")
    subprocess.run(["xdotool", "windowfocus", "--sync", xid], check=True)
    # A menu opened by a key gives its first item the focus with the first Down, once it shows: a
    # Down before that goes to the board.
    keys("F10")
    check(pump(10, lambda: any(e[0] == "object:state-changed:showing" and e[1] == "popup menu"
                               and e[4] for e in window.events)), "F10 showed no menu")
    keys("Down")
    check(pump(10, lambda: any(e[0] == "focus:" and e[1] == "menu item" for e in window.events)),
          "the menu told no item as the focus")
    first = [e[2] for e in window.events if e[0] == "focus:" and e[1] == "menu item"][0]
    check(first == item, f"the menu's first item is {first!r}, not {item!r}")
    keys("Escape", "F1")
    check(pump(10, lambda: [d for d in window.nodes("dialog") if d.name == caption]),
          f"no help dialog {caption!r}: {[d.name for d in window.nodes('dialog')]}")
    dialog = [d for d in window.nodes("dialog") if d.name == caption][0]
    texts = texts_in(dialog)
    check(any(t.startswith(heading) for t in texts), f"the help begins {[t[:30] for t in texts]}")
    keys("Escape")
    check(pump(10, lambda: not window.nodes("dialog")), "the help stays open")


def main():
    case, pid = sys.argv[1], int(sys.argv[2])
    window = Window(pid)
    cases = {
        "tree": lambda: case_tree(window),
        "extents": lambda: case_extents(window),
        "mark": lambda: case_mark(window),
        "reply": lambda: case_reply(window),
        "analysis": lambda: case_analysis(window, sys.argv[3], sys.argv[4:]),
        "buttons": lambda: case_buttons(window),
        "keys": lambda: case_keys(window, sys.argv[3]),
        "menus": lambda: case_menus(window, sys.argv[3]),
        "drawn": lambda: case_drawn(window, sys.argv[3], sys.argv[4], sys.argv[5:]),
        "game": lambda: case_game(window, sys.argv[3]),
        "coached": lambda: case_coached(window, sys.argv[3], sys.argv[4], sys.argv[5:]),
        "puzzle": lambda: case_puzzle(window, sys.argv[3], sys.argv[4]),
        "english": lambda: case_language(window, sys.argv[3], "english"),
        "dutch": lambda: case_language(window, sys.argv[3], "dutch"),
    }
    try:
        cases[case]()
    except CheckFailed as failure:
        print(f"{case}: {failure}", file=sys.stderr)
        return 1
    print(f"{case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
