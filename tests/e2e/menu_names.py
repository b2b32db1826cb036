#!/usr/bin/python3
"""Prints the menus of the game's window as a screen reader finds them on the
accessibility bus, one line per menu of the bar: "Title: Item, Item, Submenu
(Item, Item)".
    menu_names.py PID"""
import sys
import time

import pyatspi


def application(pid, seconds=15):
    """The game's application on the bus, once its menu bar is there."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and menu_bar(app) is not None:
                    return app
            except Exception:  # an application leaving the bus as we look
                pass
        time.sleep(0.2)
    return None


def menu_bar(node):
    if node.getRole() == pyatspi.ROLE_MENU_BAR:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = menu_bar(child) if child is not None else None
        if found is not None:
            return found
    return None


def items(menu):
    """The items of a menu title or submenu item, through its popup."""
    names = []
    for popup in (menu.getChildAtIndex(i) for i in range(menu.childCount)):
        for item in (popup.getChildAtIndex(j) for j in range(popup.childCount)):
            inner = items(item)
            names.append(f"{item.name} ({', '.join(inner)})" if inner else item.name)
    return names


def main():
    app = application(int(sys.argv[1]))
    if app is None:
        print("no menu bar of the game on the accessibility bus", file=sys.stderr)
        return 1
    bar = menu_bar(app)
    for i in range(bar.childCount):
        title = bar.getChildAtIndex(i)
        print(f"{title.name}: {', '.join(items(title))}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
