#!/usr/bin/python3
"""A stand-in for the desktop's settings portal (org.freedesktop.portal.Settings)
on the session bus: it answers ReadOne and Read for the settings it holds and
NotFound for the rest. Each line on standard input, "NAMESPACE KEY VALUE"
with VALUE in GVariant text ("false", "uint32 1", "'0'"), sets a setting and
sends SettingChanged. Prints "ready" once it owns the portal's name, then a
line for each call it answers ("answered KEY") and each change it sends
("changed KEY").
    portal_stub.py [NAMESPACE KEY VALUE]..."""
import sys

from gi.repository import Gio, GLib

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
INTERFACE = "org.freedesktop.portal.Settings"
XML = f"""<node><interface name="{INTERFACE}">
  <method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="v" direction="out"/></method>
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="v" direction="out"/></method>
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
</interface></node>"""

settings = {}
connection = None


def parse(words):
    return (words[0], words[1]), GLib.Variant.parse(None, " ".join(words[2:]), None, None)


def on_call(_conn, _sender, _path, _interface, method, parameters, invocation):
    key = tuple(parameters.unpack())
    value = settings.get(key)
    if value is None:
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "Requested setting not found")
    elif method == "ReadOne":
        invocation.return_value(GLib.Variant("(v)", (value,)))
    else:  # Read wraps the value in one more variant
        invocation.return_value(GLib.Variant("(v)", (GLib.Variant("v", value),)))
    print("answered", key[1], flush=True)


def on_line(channel, _condition):
    line = channel.readline()
    if not line:
        loop.quit()
        return False
    key, value = parse(line.split())
    settings[key] = value
    connection.emit_signal(None, PATH, INTERFACE, "SettingChanged", GLib.Variant("(ssv)", (*key, value)))
    connection.flush_sync(None)
    print("changed", key[1], flush=True)
    return True


def on_bus(conn, _name):
    global connection
    connection = conn
    info = Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0]
    conn.register_object(PATH, info, on_call, None, None)


def on_name(_conn, _name):
    print("ready", flush=True)


words = sys.argv[1:]
for i in range(0, len(words), 3):
    key, value = parse(words[i:i + 3])
    settings[key] = value
loop = GLib.MainLoop()
Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, on_bus, on_name,
                 lambda *_: loop.quit())
GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP, on_line)
loop.run()
