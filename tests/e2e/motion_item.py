#!/usr/bin/python3
"""Waits until the game's menu item "Reduced Motion", as a screen reader finds
it on the accessibility bus, is checked or unchecked as expected; with
--press, presses it first, as a screen reader's user does; with --steady,
the item must also stay so for a second.
    motion_item.py PID checked|unchecked [--press] [--steady]"""
import sys
import time

import pyatspi

from menu_names import application


def find_item(node):
    if node.name == "Reduced Motion" and node.getRole() in (pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_MENU_ITEM):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = find_item(child) if child is not None else None
        if found is not None:
            return found
    return None


def press(item):
    action = item.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "toggle", "click"):
            action.doAction(i)
            return
    raise SystemExit(f"no press action among {[action.getName(i) for i in range(action.nActions)]}")


def main():
    pid, expected = int(sys.argv[1]), sys.argv[2] == "checked"
    app = application(pid)
    if app is None:
        print("the game's menu bar is not on the accessibility bus", file=sys.stderr)
        return 1
    item = find_item(app)
    if item is None:
        print("no item Reduced Motion in the game's menus", file=sys.stderr)
        return 1
    if "--press" in sys.argv:
        press(item)
    def as_expected():
        return item.getState().contains(pyatspi.STATE_CHECKED) == expected

    deadline = time.monotonic() + 10
    while not as_expected():
        if time.monotonic() > deadline:
            print(f"Reduced Motion is not {sys.argv[2]}", file=sys.stderr)
            return 1
        time.sleep(0.1)
    if "--steady" in sys.argv:
        until = time.monotonic() + 1
        while time.monotonic() < until:
            if not as_expected():
                print(f"Reduced Motion did not stay {sys.argv[2]}", file=sys.stderr)
                return 1
            time.sleep(0.05)
    return 0


if __name__ == "__main__":
    sys.exit(main())
