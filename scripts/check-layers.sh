#!/usr/bin/env bash
# Fails when a file includes a file of a layer above its own, directly or
# through other headers, however the include is spelled. It reads what the
# compiler really opened for each file that the build compiled: Ninja keeps
# the dependency files that the compiler writes. Headers count as well, each
# compiled on its own (cmake/HeaderChecks.cmake). Run it after a build.
# Usage: bash scripts/check-layers.sh <build folder>...
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
(($#)) || { echo "usage: $0 <build folder>..." >&2; exit 2; }

for dir in "$@"; do
    ninja -C "$dir" -t deps
done | awk -v repo="$repo/" '
# What the files of each folder must not include. "windows-api": a header of
# the Windows API. "application": the application object, which only the
# application itself includes in classlib/ui.
BEGIN {
    # The subfolders of a folder come before it: a file belongs to the first
    # folder of the list that holds it.
    rooms = "folder_tool/rules folder_tool/actions folder_tool/explorer folder_tool/com_server folder_tool/window folder_tool/res"
    layers = "classlib/text classlib/system classlib/ui product desktop_util components " rooms " folder_tool setup_tool menu_handler"
    zolt = rooms " folder_tool"
    forbidden["classlib/text"] = "classlib/system classlib/ui product desktop_util components " zolt " setup_tool menu_handler windows-api"
    forbidden["classlib/system"] = "classlib/ui product desktop_util components " zolt " setup_tool menu_handler"
    forbidden["classlib/ui"] = "product desktop_util components " zolt " setup_tool menu_handler application"
    forbidden["product"] = "classlib/ui desktop_util components " zolt " setup_tool menu_handler"
    forbidden["desktop_util"] = "product components " zolt " setup_tool menu_handler"
    forbidden["components"] = "product desktop_util " zolt " setup_tool menu_handler application"
    forbidden["setup_tool"] = "desktop_util components " zolt " menu_handler"
    # The rooms of ZOLT, from the pure rules up to the window; main.cpp on top.
    forbidden["folder_tool/res"] = "folder_tool/rules folder_tool/actions folder_tool/explorer folder_tool/com_server folder_tool/window folder_tool setup_tool menu_handler windows-api"
    forbidden["folder_tool/rules"] = "classlib/ui product desktop_util components folder_tool/actions folder_tool/explorer folder_tool/com_server folder_tool/window folder_tool setup_tool menu_handler windows-api application"
    forbidden["folder_tool/actions"] = "folder_tool/explorer folder_tool/com_server folder_tool/window folder_tool setup_tool menu_handler application"
    forbidden["folder_tool/explorer"] = "folder_tool/actions folder_tool/com_server folder_tool/window folder_tool setup_tool menu_handler application"
    forbidden["folder_tool/com_server"] = "folder_tool/explorer folder_tool/window folder_tool setup_tool menu_handler application"
    forbidden["folder_tool/window"] = "folder_tool setup_tool menu_handler"
    forbidden["folder_tool"] = "setup_tool menu_handler"
    # It runs inside Explorer: no window layer, nothing of the programs.
    forbidden["menu_handler"] = "classlib/ui desktop_util components " zolt " setup_tool"
    records = 0
}

# The path without "." and ".." steps.
function normal(path,    parts, n, i, kept, m, out) {
    n = split(path, parts, "/")
    m = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "." || (parts[i] == "" && i > 1)) continue
        if (parts[i] == ".." && m > 1) { m--; continue }
        kept[++m] = parts[i]
    }
    out = kept[1]
    for (i = 2; i <= m; i++) out = out "/" kept[i]
    return out
}

# The path inside the repository, or "" for a file outside it.
function inRepo(path) {
    path = normal(path)
    return index(path, repo) == 1 ? substr(path, length(repo) + 1) : ""
}

function layerOf(file,    names, n, i) {
    n = split(layers, names, " ")
    for (i = 1; i <= n; i++)
        if (index(file, names[i] "/") == 1) return names[i]
    return ""
}

# What the included file is, in the terms of the forbidden lists.
function kindOf(path,    file, name) {
    file = inRepo(path)
    if (file == "classlib/ui/application.h") return "application"
    if (file != "") return layerOf(file)
    name = path
    sub(/.*\//, "", name)
    # winapifamily.h is the exception: the C runtime includes it too.
    if (name ~ /^(win|minwin)/ && name != "winapifamily.h") return "windows-api"
    return ""
}

function judge(subject, path,    layer, kind) {
    layer = layerOf(subject)
    if (layer == "") return
    kind = kindOf(path)
    if (kind == "" || kind == layer) return
    if (kind == "application" && subject ~ /^classlib\/ui\/application\.(cpp|h)$/) return
    # The first file of a kind is the one included directly, as a rule: the
    # compiler lists the files in the order it opens them.
    if ((" " forbidden[layer] " ") ~ (" " kind " ") && !((subject, kind) in told)) {
        told[subject, kind] = 1
        printf "%s includes %s (%s, not allowed in %s)\n", subject, (inRepo(path) != "" ? inRepo(path) : path), kind, layer
        bad = 1
    }
}

# A record: "<output>: #deps N, ...", then the files, the compiled one first.
/^[^ ].*: #deps/ { subject = ""; first = 1; records++; next }
/^    / {
    path = $1
    if (first) {
        first = 0
        subject = inRepo(path)
        # A header compiled on its own stands for that header.
        if (match(path, /\/header_checks\/.*\.cpp$/))
            subject = substr(path, RSTART + length("/header_checks/"), RLENGTH - length("/header_checks/") - 4)
        # A file that is gone (an old record) is no longer judged.
        if ((getline line < normal(path)) < 0) subject = ""
        close(normal(path))
        next
    }
    if (subject != "") judge(subject, path)
}
END {
    if (records == 0) { print "no dependency records: build first" > "/dev/stderr"; exit 1 }
    exit bad
}' | sort -u | awk '{ print } END { if (NR) { print "^ includes from a layer above" > "/dev/stderr"; exit 1 } }'
